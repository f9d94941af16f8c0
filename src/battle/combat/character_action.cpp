/*
 * Carries a fighter's skill from its start to its landing, and keeps the points, cooldowns and
 * choice that decide when one may start. UseSkill marks the user as busy, raises the defence count
 * of each receiver and hands the animation a callback. When that fires, every receiver runs its
 * own coroutine, which waits for the landing, has the user's action work out the result, shows it
 * and lowers the count again. The battle loop reads these flags and counts to hold back choices
 * that would clash, so a count that is raised must also be lowered.
 */
#include "battle/combat/character_action.h"

#include "base/strings.h"
#include "battle/combat/fixed_steps.h"
#include "battle/combat/ingame_controller.h"
#include "battle/effects/camera_controller.h"
#include "battle/effects/effect_controller.h"
#include "battle/setup/battle_model.h"
#include "battle/views/character_animation.h"
#include "battle/views/character_sound.h"
#include "engine/scene/bind.h"

namespace lk {
namespace {

constexpr float kBasePointsPerSecond = 15;
constexpr float kCooldownRateWhenFull = 1.5f;
constexpr float kFlightSeconds = 0.25f;
// Passed to ShowNumber in place of an amount.
constexpr int64_t kMiss = -1;

// Takes values, since the user may be gone before its skill lands. A shot's flight counts the step in which it
// leaves, so it waits one step fewer than a quarter second would take from nothing.
Routine Landing(bool melee, float applyDelay) {
  if (!melee) {
    for (float flown = kFixedStep; flown < kFlightSeconds; flown += kFixedStep) co_await FixedStep();
  }
  co_await CountFixedSteps(applyDelay);
}

template <class T>
std::vector<Ref<T>> Living(std::vector<Ref<T>> list) {
  // Works on a copy, so the battle's own list keeps its fallen, whose places FallenInFront counts.
  std::erase_if(list, [](const Ref<T>& member) { return !member || !member->IsAlive(); });
  return list;
}

PropList OpposingProps(const CharacterIdentity& user) {
  const IngameController& battle = *IngameController::Instance();
  return Living(user.IsAlly() ? battle.EnemyPropList() : battle.AllyPropList());
}

// A broken effect is logged, and must not cost the fighter its skill.
void ShowEffect(auto&... what) {
  Contain([&] { EffectController::Instance()->ShowEffect(what...); });
}

// What counts the skills aimed at a receiver, and takes them when they land.
CharacterAction& Defender(CharacterIdentity& fighter) { return *fighter.characterAction; }
Prop& Defender(Prop& prop) { return prop; }

}  // namespace

BIND(CharacterAction);

void CharacterAction::OnCreate() { characterIdentity = node().Get<CharacterIdentity>(); }

void CharacterAction::Init(std::vector<const SkillInfoModel*> skills, bool /*isAlly*/) {
  skillModelList = std::move(skills);
  coolPassed.clear();
  // The time passed counts up towards Cooldown, so starting at the full length makes each skill
  // ready at once.
  for (const SkillInfoModel* skill : skillModelList) coolPassed.push_back(skill->Cooldown);
  skillPoint = 0;
}

void CharacterAction::IncremenetSkillPoint() {
  if (skillPoint >= kMaxSkillPoint) return;
  // With a value of 16 the power is 8, so the fighter gains 15 * 108 / 100 = 16.2 points a second;
  // with 0 it gains the plain 15. A negative value would give NaN.
  const float haste = std::pow(static_cast<float>(characterIdentity->SPREClamped()), 0.75f);
  skillPoint = std::min(kMaxSkillPoint, skillPoint + (kFixedStep * kBasePointsPerSecond) * (haste + 100) / 100);
}

void CharacterAction::DecrementSkillPoint(int slot) {
  skillPoint = std::max(0.f, skillPoint - GetSkillPoint(slot) * kPointsPerPip);
}

void CharacterAction::RefundSkillPoint(int slot) {
  // Held to the maximum, so part of a refund is lost on a bar that is nearly full.
  skillPoint = std::min(kMaxSkillPoint, skillPoint + GetSkillPoint(slot) * kPointsPerPip);
}

void CharacterAction::FixedUpdate() {
  // Comparing floats exactly works here because std::min stores the maximum itself once the bar is
  // full.
  const float step = (skillPoint == kMaxSkillPoint ? kCooldownRateWhenFull : 1.f) * kFixedStep;
  for (size_t slot = 0; slot < coolPassed.size(); ++slot) {
    coolPassed[slot] = std::min(coolPassed[slot] + step, skillModelList[slot]->Cooldown);
  }
}

int CharacterAction::GetSkillPoint(int slot) const { return GetSkillInfoModel(slot).SP; }
float CharacterAction::GetCooldownLength(int slot) const { return GetSkillInfoModel(slot).Cooldown; }
int CharacterAction::GetSkillTargetCount(int slot) const { return GetSkillInfoModel(slot).Range; }
const std::string& CharacterAction::GetSkillTarget(int slot) const { return GetSkillInfoModel(slot).Target; }
bool CharacterAction::GetSkillJumping(int slot) const { return GetSkillInfoModel(slot).IsJumping; }
float CharacterAction::GetSkillFireDelay(int slot) const { return GetSkillInfoModel(slot).FireDelay; }
float CharacterAction::GetSkillApplyDelay(int slot) const { return GetSkillInfoModel(slot).ApplyDelay; }

bool CharacterAction::GetSkillUseMelee(int slot) const {
  // A slot without an effect of its own borrows the one of slot 0, and must then count as melee or
  // ranged as slot 0 does, whatever its own IsMelee says.
  return GetSkillInfoModel(GetSkillInfoModel(slot).EffectPrefab.empty() ? 0 : slot).IsMelee;
}

const std::string& CharacterAction::GetSkillEffectPrefab(int slot) const {
  const std::string& own = GetSkillInfoModel(slot).EffectPrefab;
  return own.empty() ? GetSkillInfoModel(0).EffectPrefab : own;
}

// Falls back separately from the effect, so a slot may show its own effect with the mood of slot
// 0.
const std::string& CharacterAction::GetSkillMoodPrefab(int slot) const {
  const std::string& own = GetSkillInfoModel(slot).MoodPrefab;
  return own.empty() ? GetSkillInfoModel(0).MoodPrefab : own;
}

bool CharacterAction::TypeContains(int slot, std::initializer_list<std::string_view> words) const {
  // One word found anywhere in the type is enough, and letter case matters: "HealBuff" matches
  // both "Heal" and "Buff", "Debuff" neither.
  return std::ranges::any_of(words,
                             [&](std::string_view word) { return Contains(GetSkillInfoModel(slot).Type, word); });
}

bool CharacterAction::GetSkillStun(int slot) const { return TypeContains(slot, {"Stun"}); }

bool CharacterAction::GetSkillTargetSameTeam(int slot) const {
  return TypeContains(slot, {"Buff", "Fearless"}) || GetSkillTargetSameTeamAndNoBuff(slot);
}

bool CharacterAction::GetSkillTargetSameTeamAndNoBuff(int slot) const {
  return TypeContains(slot, {"Heal", "Shield", "Reflect", "Taunt"});
}

bool CharacterAction::GetSkillTargetSameTeamAndSingleHeal(int slot) const {
  // Buffs are left out because a type may hold both words; such a skill still counts as one for
  // the own team.
  return GetSkillTargetCount(slot) == 0 && TypeContains(slot, {"Heal"}) && !TypeContains(slot, {"Buff"});
}

bool CharacterAction::GetSkillTargetSameTeamAndMultiHeal(int slot) const {
  return GetSkillTargetCount(slot) == 4 && TypeContains(slot, {"Heal"}) && !TypeContains(slot, {"Buff"});
}

// The two pointers must always name the same fighter: StartChosenSkill tests the action and then
// uses the identity.
void CharacterAction::SetFighterTarget(CharacterIdentity* fighter) {
  CurrentTargerIdentity = fighter;
  CurrentTargetAction = fighter ? fighter->characterAction.get() : nullptr;
}

void CharacterAction::DropChoice() {
  SetFighterTarget(nullptr);
  CurrentTargetProp = nullptr;
  CurrentTargetSkillIndex = kNoSkill;
  IsTryingToBasicAttack = false;
}

void CharacterAction::PlayVoice(int slot) {
  if (characterIdentity->IsAlly()) characterIdentity->characterSound->PlayAttackVoice(slot);
}

void CharacterAction::BeginUse(int slot) {
  coolPassed[slot] = 0;
  IsUsingSkill = true;
  // Added to what is set, so a use that begins before an earlier one has ended does not clear its
  // marks. EndUseSkillCoroutine clears all three together.
  IsUsingSkillMelee |= GetSkillUseMelee(slot);
  IsUsingBasicAttack |= IsTryingToBasicAttack;
}

template <class Receiver>
void CharacterAction::UseSkillOn(Receiver& receiver, int slot) {
  const bool melee = GetSkillUseMelee(slot);
  if (!melee) PlayVoice(slot);
  BeginUse(slot);
  // Raised at the start and not at the blow, so that other melee fighters see the receiver as
  // taken while the animation still runs.
  Defender(receiver).IncrementDefenceCount(melee);

  // The receiver may be gone by the time this fires, hence the Ref. The use is ended even then, or
  // the user would stay busy for good.
  auto fire = [this, target = Ref<Receiver>(&receiver), slot, melee](const FighterList&, float endDelay) {
    // A melee voice sounds with the blow, a ranged one when the skill starts.
    if (melee) PlayVoice(slot);
    if (target) {
      ShowEffect(*characterIdentity, *target, slot);
      Defender(*target).ReceiveSkill(*characterIdentity, slot, melee);
    }
    EndUseSkill(endDelay);
  };
  characterIdentity->characterAnimation->PlaySkillAnimation(slot, fire, GetSkillFireDelay(slot), {},
                                                            melee ? &receiver.node() : nullptr, GetSkillJumping(slot));
}

void CharacterAction::UseSkill(CharacterIdentity& receiver, int slot) { UseSkillOn(receiver, slot); }
void CharacterAction::UseSkill(Prop& receiver, int slot) { UseSkillOn(receiver, slot); }

void CharacterAction::UseSkill(int slot, bool isAllySkill) {
  PlayVoice(slot);
  BeginUse(slot);
  // True stands for the allies' side: an enemy using a skill against its opponents gives false ==
  // false, which is true, and so reaches the allies.
  const FighterList receivers = Living(IngameController::Instance()->Side(characterIdentity->IsAlly() == isAllySkill));
  // Counted as not melee whatever the slot says; FireAtSide passes the same false, so the count is
  // lowered as the kind it was raised.
  for (const auto& receiver : receivers) receiver->characterAction->IncrementDefenceCount(false);
  if (!isAllySkill) {
    for (const auto& prop : OpposingProps(*characterIdentity)) prop->IncrementDefenceCount(false);
  }

  auto fire = [this, slot, isAllySkill](const FighterList& targets, float endDelay) {
    FireAtSide(slot, targets, !isAllySkill);
    EndUseSkill(endDelay);
  };
  characterIdentity->characterAnimation->PlaySkillAnimation(slot, fire, GetSkillFireDelay(slot), receivers, nullptr,
                                                            false);
}

void CharacterAction::FireAtSide(int slot, FighterList targets, bool hitsProps) {
  CharacterIdentity& user = *characterIdentity;
  // Only receivers that no longer exist are dropped. One that has merely fallen still goes through
  // ReceiveSkill, which spares it the effect but lowers its count.
  std::erase_if(targets, [](const auto& target) { return !target; });
  const PropList props = hitsProps ? OpposingProps(user) : PropList();
  ShowEffect(user, targets, props, slot);

  // The user comes last, so that its own buff does not raise the power for the others.
  std::stable_partition(targets.begin(), targets.end(), [&](const auto& target) { return target.get() != &user; });
  for (const auto& target : targets) target->characterAction->ReceiveSkill(user, slot, false);
  for (const auto& prop : props) prop->ReceiveSkill(user, slot, false);
}

Routine CharacterAction::WaitForLanding(int slot) const {
  return Landing(GetSkillUseMelee(slot), GetSkillApplyDelay(slot));
}

void CharacterAction::ReceiveSkill(CharacterIdentity& user, int slot, bool asMelee) {
  Start(ReceiveSkillCoroutine(&user, slot, asMelee));
}

Routine CharacterAction::ReceiveSkillCoroutine(Ref<CharacterIdentity> user, int slot, bool asMelee) {
  // The user must exist when this starts. It may vanish during the wait, which is why it is tested
  // again below.
  co_await user->characterAction->WaitForLanding(slot);
  CharacterIdentity& self = *characterIdentity;
  if (user && self.IsAlive()) {
    ShowReceived(user->characterAction->ApplySkillEffect(slot, self));
    // Asked again because the skill may just have felled this fighter. One in the middle of its
    // own skill does not flinch, nor does one helped by its own side.
    if (self.IsAlive() && !IsUsingSkill && self.IsAlly() != user->IsAlly()) self.characterAnimation->PlayHitAnimation();
  }
  // Outside the test above, so the count also goes down when the user is gone or this fighter has
  // fallen.
  DecrementDefenceCount(asMelee);
}

void CharacterAction::ShowReceived(const SkillResult& result) {
  CharacterIdentity& self = *characterIdentity;
  if (result.isHeal) {
    self.ShowNumber(result.amount, true, false);
  } else if (result.isHit) {
    self.ShowDamage({result.amount, result.shieldAmount});
    // A hit can come to 0, and then its numbers are shown without shaking the camera.
    if (result.amount != 0) CameraController::Instance()->ShakeCam();
  } else {
    self.ShowNumber(kMiss, false, self.AdditionalHP > 0);
  }
}

void CharacterAction::EndUseSkill(float endDelay) { Start(EndUseSkillCoroutine(endDelay)); }

Routine CharacterAction::EndUseSkillCoroutine(float endDelay) {
  // Until this delay is over IsUsingSkill stays set, and StartChosenSkill lets the fighter's next
  // choice wait.
  co_await CountFixedSteps(endDelay);
  IsUsingSkill = IsUsingSkillMelee = IsUsingBasicAttack = false;
}

}  // namespace lk
