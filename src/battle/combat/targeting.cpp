// Who uses which skill on whom. The order of the random draws here decides how a seeded battle plays out.

#include "battle/combat/character_action.h"
#include "battle/combat/ingame_controller.h"
#include "battle/setup/battle_model.h"

namespace lk {
namespace {

constexpr float kBasicAttackInterval = 0.5f;
// A stun also empties the victim's points, so it is saved until someone has this many to lose.
constexpr float kPointsWorthAStun = 50;

template <class Test>
CharacterIdentity* FirstAlive(const FighterList& fighters, Test test) {
  for (const auto& fighter : fighters) {
    if (fighter->IsAlive() && test(*fighter)) return fighter;
  }
  return nullptr;
}

CharacterIdentity* FirstAlive(const FighterList& fighters) {
  return FirstAlive(fighters, [](const CharacterIdentity&) { return true; });
}

// The living fighters by rising key; equal keys keep their order.
template <class Key>
FighterList AliveInOrder(FighterList fighters, Key key) {
  // The list is a copy, so the caller's order survives the removal and the sort.
  std::erase_if(fighters, [](const auto& fighter) { return !fighter->IsAlive(); });
  std::ranges::stable_sort(fighters, {}, [&](const auto& fighter) { return key(*fighter); });
  return fighters;
}

// Negated because AliveInOrder sorts upwards: 80 points become -80 and come before 30.
float RichestFirst(const CharacterIdentity& fighter) { return -fighter.characterAction->skillPoint; }

}  // namespace

FighterList ListExtensions::IngameShuffle(const FighterList& list) {
  return IngameController::Instance()->RandomForShuffle.Shuffled(list);
}

bool IngameController::ChooseSkillTarget(CharacterIdentity& actingCharacter, int skillIndex) {
  CharacterAction& action = *actingCharacter.characterAction;
  const int range = action.GetSkillTargetCount(skillIndex);
  const bool friendly = action.GetSkillTargetSameTeam(skillIndex);
  // Side(true) is the allies. A friendly skill gets the user's own side and any other the opposite
  // one: for an enemy's hostile skill, false == false picks the allies.
  const FighterList& side = Side(actingCharacter.IsAlly() == friendly);
  const bool reachesProp = !friendly && actingCharacter.IsAlly() && HandedOver().IsGuildKind();

  // A friendly range of 0 means the user itself; a hostile 0 falls through to the group branch.
  if (friendly && range == 0) {
    action.SetFighterTarget(&actingCharacter);
    return true;
  }
  // A group skill stores no single target, but still needs a living fighter or a reachable prop.
  if (range != 1) {
    if (!FirstAlive(side) && !reachesProp) return false;
    action.SetFighterTarget(nullptr);
    return true;
  }

  // The whole side is shuffled, the fallen included, and the first living fighter taken. A null
  // from ChooseFoe sends the skill to the first prop if props can be reached, and otherwise the
  // choice fails.
  CharacterIdentity* target =
      friendly ? FirstAlive(ListExtensions::IngameShuffle(side)) : ChooseFoe(action, skillIndex, side, reachesProp);
  if (target) {
    action.SetFighterTarget(target);
  } else if (reachesProp && !enemyPropList.empty()) {
    action.CurrentTargetProp = enemyPropList.front();
  } else {
    return false;
  }
  return true;
}

CharacterIdentity* IngameController::ChooseFoe(const CharacterAction& action, int slot, const FighterList& foes,
                                               bool reachesProp) {
  // Tested before taunts, so a taunt does not draw this skill away. Where props can be reached,
  // null passes the skill on to the prop; elsewhere it hits the living foe with the highest
  // SlotIndex.
  if (action.GetSkillTarget(slot) == "Rearmost") {
    if (reachesProp) return nullptr;
    return FirstAlive(AliveInOrder(foes, [](const CharacterIdentity& foe) { return -foe.SlotIndex(); }));
  }
  if (std::ranges::any_of(foes, &CharacterIdentity::IsTaunt)) {
    return FirstAlive(foes, std::mem_fn(&CharacterIdentity::IsTaunt));
  }
  // Melee takes the first living foe in list order and draws no number.
  if (action.GetSkillUseMelee(slot)) return FirstAlive(foes);
  // A draw of 6 or more prefers the prop to a foe. The number is drawn only if a prop can be
  // reached, so other battles do not advance RandomForTarget here.
  if (reachesProp && RandomForTarget.Range(0, 10) > 5) return nullptr;
  return FirstAlive(ListExtensions::IngameShuffle(foes));
}

bool IngameController::CommitSkill(CharacterIdentity& user, int slot) {
  CharacterAction& action = *user.characterAction;
  // The old choice goes even if no new target is found.
  action.DropChoice();
  if (!ChooseSkillTarget(user, slot)) return false;
  action.CurrentTargetSkillIndex = slot;
  // Points are paid when the skill is chosen, not when it lands. Slot 0, the basic attack, costs
  // none.
  if (slot != 0) action.DecrementSkillPoint(slot);
  return true;
}

bool IngameController::WantsSkill(const CharacterIdentity& user, int slot) {
  const CharacterAction& action = *user.characterAction;
  if (action.HasChoice() || action.GetCooldownLeft(slot) > 0 || !action.CanAfford(slot)) return false;

  const FighterList& foes = Side(!user.IsAlly());
  // Only a prop is left, and props never strike back.
  if (user.IsAlly() && HandedOver().IsGuildKind() && !FirstAlive(foes) &&
      action.GetSkillTargetSameTeamAndNoBuff(slot)) {
    return false;
  }
  const auto isHurt = [&](const CharacterIdentity* fighter) { return fighter->HP < user.MaxHP; };
  if (action.GetSkillTargetSameTeamAndSingleHeal(slot)) return isHurt(&user);
  if (action.GetSkillTargetSameTeamAndMultiHeal(slot)) return std::ranges::any_of(Side(user.IsAlly()), isHurt);
  // The wait for a worthwhile stun does not apply in the guild arena, nor when no foe is left
  // alive.
  if (action.GetSkillStun(slot) && !HandedOver().IsGuildArena && FirstAlive(foes)) {
    return std::ranges::any_of(foes,
                               [](const auto& foe) { return foe->characterAction->skillPoint >= kPointsWorthAStun; });
  }
  return true;
}

void IngameController::ChooseSkills(const FighterList& side, bool onlyOne) {
  for (const auto& user : AliveInOrder(side, RichestFirst)) {
    // Slot 2 is tried before slot 1. With onlyOne, the first wanted skill ends the pass for the
    // whole side.
    for (int slot : {2, 1}) {
      if (!WantsSkill(*user, slot)) continue;
      CommitSkill(*user, slot);
      if (onlyOne) return;
    }
  }
}

void IngameController::ChooseEnemySkill() {
  // Against an opponent team, each enemy may choose in the same call; in other battles the call
  // stops after one.
  ChooseSkills(enemyCharacterIdentityList, !HandedOver().IsOpponentTeamKind());
}

void IngameController::ChooseAutoSkill() { ChooseSkills(allyCharacterIdentityList, false); }

// One fighter of the whole field gets a basic attack each tick: the one that has had the fewest.
void IngameController::BasicAttack() {
  basicAttackSkillPassed += kFixedStep;
  if (basicAttackSkillPassed < kBasicAttackInterval) return;
  basicAttackSkillPassed = 0;

  const auto attacks = [](const CharacterIdentity& fighter) { return fighter.characterAction->AutoAttackCount; };
  // Fighters that are busy, cooling down or without a target are passed over and not counted, so
  // they keep their place for the next tick. With counts of 2, 1 and 1, the first of the 1s is
  // asked first.
  for (const auto& fighter : AliveInOrder(fighters_, attacks)) {
    CharacterAction& action = *fighter->characterAction;
    if (action.IsUsingSkill || action.HasChoice() || action.GetCooldownLeft(0) > 0) continue;
    if (!CommitSkill(*fighter, 0)) continue;
    action.IsTryingToBasicAttack = true;
    ++action.AutoAttackCount;
    return;
  }
}

}  // namespace lk
