/*
 * Keeps one hero's card in step with the fight by reading the hero's state in Update. Init ties
 * the card to a fighter; from then on a living hero gets fresh points and cooldowns, and a fallen
 * one a grey card. Buttons and buffs are redrawn when the values remembered from the last drawing
 * differ, while the pips and the HP bar are set at each update. A press on a skill travels from
 * the button through the card to the fixed HUD, which adds the hero.
 */
#include "battle/hud/list_item_skill_selection.h"

#include "base/rounding.h"
#include "battle/combat/character_action.h"
#include "battle/combat/ingame_controller.h"
#include "battle/hud/applied_buff_tag.h"
#include "battle/hud/list_item_skill.h"
#include "battle/hud/ui_view_fixed_hud.h"
#include "core/balance/rows.h"
#include "engine/ui/ui.h"

namespace lk {
namespace {

constexpr Color kFallenTint{0.5f, 0.5f, 0.5f, 1};

struct BuffSum {
  BuffType type;
  int64_t power = 0;
};

// One for each stat, the newest first.
std::vector<BuffSum> SumBuffs(const std::vector<SkillInfluence>& influences) {
  std::vector<BuffSum> sums;
  for (const SkillInfluence& influence : influences) {
    if (influence.BuffType == BuffType::NONE) continue;
    auto sum = std::ranges::find(sums, influence.BuffType, &BuffSum::type);
    // A stat keeps the place its first entry gave it: powers of 10 for A, 5 for B and 3 for A give
    // B 5, then A 13. The insertion can move the elements, so the iterator is taken anew from its
    // result.
    if (sum == sums.end()) sum = sums.insert(sums.begin(), {influence.BuffType});
    sum->power += influence.Power;
  }
  return sums;
}

}  // namespace

BIND(ListItemSkillSelection, characterImage, spMax, inActionCover, spList, skillList, hpSlider, appliedBuff);

void ListItemSkillSelection::Init(int index, CharacterIdentity& identity, CharacterAction& action) {
  characterIndex = index;
  targetIdentity = &identity;
  targetAction = &action;
  isInited = true;
  characterImage->SetSrc("Faces/face_" + identity.CharacterId);
  characterImage->color = kWhite;
  for (int slot : {1, 2}) {
    skillList[slot - 1]->Init(*this, action.GetSkillInfoModel(slot).SkillId, slot, action.GetSkillPoint(slot), false);
    previousCoolDownList[slot - 1] = action.GetCooldownLeft(slot);
  }
}

void ListItemSkillSelection::Hide() {
  isInited = false;
  SetActive(false);
}

void ListItemSkillSelection::OnSkillSelected(int slot) {
  IngameController::Instance()->FixedHUD().OnSkillSelected(characterIndex, slot);
}

void ListItemSkillSelection::Update() {
  // A card without a hero has no targets to read, and this check keeps it from reaching the lines
  // below.
  if (!isInited) return;
  const CharacterIdentity& hero = *targetIdentity;
  const CharacterAction& action = *targetAction;
  hero.IsAlive() ? RefreshSkills() : ShowFallen();
  RefreshBuffs();
  // A basic attack does not count as casting here.
  const bool casting = action.IsUsingSkill && !action.IsUsingBasicAttack;
  inActionCover->SetActive(hero.IsAlive() && (action.HasPaidChoice() || casting));
  hpSlider->SetRatio(static_cast<double>(hero.HP), static_cast<double>(hero.MaxHP));
}

void ListItemSkillSelection::RefreshPips(float points) {
  // Pip i shows the part of the points between i and i + 1: 2.4 points fill the first two pips,
  // the third to 0.4 and the rest not at all.
  for (size_t i = 0; i < spList.size(); ++i)
    spList[i]->fillAmount = std::clamp(points - static_cast<float>(i), 0.f, 1.f);
  spMax->SetActive(points == static_cast<float>(spList.size()));
}

void ListItemSkillSelection::RefreshSkills() {
  const CharacterAction& action = *targetAction;
  const float points = action.SkillPoint() / CharacterAction::kPointsPerPip;
  RefreshPips(points);

  const int whole = FloorToInt(points);
  // The stored value starts at -1, so the first refresh counts as a change and sets both buttons
  // up. Later, going from 2.4 to 2.6 points changes nothing here, since a cost is compared with
  // whole points.
  const bool pointsChanged = std::exchange(previousSkillPoint, whole) != whole;
  for (int slot : {1, 2}) {
    const float left = action.GetCooldownLeft(slot);
    // The exchange stands before the || so that it runs for both slots. Behind pointsChanged it
    // would be skipped when the points move, and an old cooldown would stay stored.
    if (std::exchange(previousCoolDownList[slot - 1], left) != left || pointsChanged) {
      skillList[slot - 1]->SetSkillAvail(whole >= action.GetSkillPoint(slot), left, action.GetCooldownLength(slot));
    }
  }
}

void ListItemSkillSelection::RefreshBuffs() {
  const int count = targetIdentity->SkillInfluenceChangeCount;
  // The fighter's change counter stands in for a comparison of the whole list of influences.
  if (std::exchange(previousChangeCount, count) == count) return;
  const std::vector<BuffSum> sums = SumBuffs(targetIdentity->SkillInfluenceList);
  // Tags beyond the last sum are switched off, and sums beyond the last tag are not drawn.
  for (size_t i = 0; i < appliedBuff.size(); ++i) {
    appliedBuff[i]->SetActive(i < sums.size());
    if (i < sums.size()) appliedBuff[i]->Show(sums[i].type, sums[i].power, targetIdentity->IsPATKCharacter);
  }
}

void ListItemSkillSelection::ShowFallen() {
  RefreshPips(0);
  characterImage->color = kFallenTint;
  for (const auto& skill : skillList) {
    skill->DisableItem();
    for (const auto& pip : skill->SPIconList()) pip->color = kFallenTint;
  }
}

}  // namespace lk
