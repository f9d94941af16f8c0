/*
 * Shows what a skill looks like: it loads the SkillEffect asset, plays its sound and spawns pooled
 * copies for the attack and the hits. Fighters and props are first turned into a Body, so the
 * placement code need not tell them apart. Uses on one receiver go through ShowSingle; group
 * skills and the boss's strike darken the scene and go through ShowOnSide. Without an asset no
 * effect is spawned. Offsets are written for the allies and mirrored in x for the enemies.
 */
#include "battle/effects/effect_controller.h"

#include "battle/combat/character_action.h"
#include "battle/combat/ingame_controller.h"
#include "battle/combat/prop_animated.h"
#include "battle/effects/camera_controller.h"
#include "battle/effects/projectile.h"
#include "battle/effects/special_object.h"
#include "battle/views/character_sound.h"
#include "core/balance/balance_tables.h"
#include "core/managers/option_manager.h"
#include "engine/animation/camera.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(EffectController);

namespace {

constexpr float kHitDepth = -0.15f;     // Just in front of the receiver.
constexpr float kTeamHalfWidth = 2.5f;  // From a team's anchor to its middle.

// Where an effect is anchored, and how large that body is.
struct Body {
  Vec3 position;
  int type = 0;
  float scale = 1;
};

Body BodyOf(const CharacterIdentity& fighter) {
  const auto* visual = Balance().GetCharacterVisual(fighter.CharacterId);
  const Vec3 position = fighter.node().WorldPosition();
  // A character without a visual row counts as body type 0 at scale 1.
  return visual ? Body{position, visual->BodyType, visual->Scale} : Body{position};
}

Body BodyOf(const Prop& prop) { return {prop.node().WorldPosition()}; }

Pooled* Spawn(const std::string& layout, Vec3 at, std::optional<Vec3> rotation = {}) {
  return Pool::Instance()->Spawn(layout, at, rotation);
}

// Also plays its sound.
const SkillEffect* BeginSkill(CharacterIdentity& user, int slot) {
  const SkillEffect* effect = SkillEffect::Load("Effects/" + user.characterAction->GetSkillEffectPrefab(slot));
  if (effect) user.characterSound->PlayAttackEffectSound(effect->AttackSound);
  return effect;
}

// The receiver is taken to stand opposite the attacker, hence the negated flag that mirrors the
// offset.
void ShowHit(const SkillEffect& effect, const Body& receiver, bool from_ally) {
  Spawn(effect.HitEffect,
        receiver.position + EffectController::GetHitEffectOffset(effect, receiver.type, receiver.scale, !from_ally));
}

void ShowSingle(CharacterIdentity& attacker, const Body& receiver, int slot) {
  const SkillEffect* effect = BeginSkill(attacker, slot);
  if (!effect) return;
  const Body user = BodyOf(attacker);
  const bool ally = attacker.IsAlly();
  const Vec3 nearer{0, 0, effect->ZOffset};
  Vec3 start = user.position + EffectController::GetAttackEffectOffset(*effect, user.type, user.scale, ally);
  // A projectile is given only its distance in x and a fixed depth, so it has to start at the
  // receiver's depth.
  start.z = receiver.position.z;

  if (attacker.characterAction->GetSkillUseMelee(slot)) {
    Spawn(effect->AttackEffect, start + nearer, Vec3{0, ally ? 0.f : -180.f, 0});
    ShowHit(*effect, {receiver.position + nearer, user.type, receiver.scale}, ally);
    return;
  }
  const Vec3 facing{0, ally ? 90.f : -90.f, 0};
  if (Pooled* copy = Spawn(effect->AttackEffect, start + nearer, facing)) {
    // Only an effect that flies gets a speed and a muzzle effect. Any other is moved back to the
    // user's own depth and takes its template's angles in place of the facing it was spawned with.
    if (auto* projectile = copy->Get<Projectile>()) {
      projectile->SetSpeed(receiver.position.x - start.x, kHitDepth);
      const Vec3 muzzle = user.position + EffectController::GetMuzzleEffectOffset(*effect, user.type, user.scale, ally);
      Spawn(effect->MuzzleEffect, muzzle + nearer, facing);
    } else {
      copy->SetWorldPosition(Vec3{start.x, start.y, user.position.z} + nearer);
      copy->angles = copy->TemplateAngles();
    }
  }
  ShowHit(*effect, receiver, ally);
}

Vec3 MiddleOfSide(const SkillEffect& effect, int body_type, bool ally_side) {
  const IngameController& battle = *IngameController::Instance();
  // Both sides are pushed outwards from their anchors: with an XOffset of 1, an ally anchor at -1
  // gives -1 - 2.5 - 1 = -4.5, and an enemy anchor at 1 gives 4.5.
  const float x = ally_side ? battle.AllyPosition().WorldPosition().x - kTeamHalfWidth - effect.XOffset
                            : battle.EnemyPosition().WorldPosition().x + kTeamHalfWidth + effect.XOffset;
  return {x, effect.AttackEffectYPosition.at(body_type), effect.ZOffset};
}

void ShowOnSide(const SkillEffect& effect, const Body& user, bool from_ally, bool on_allies,
                const FighterList& targets) {
  // An effect that is not fixed starts at the user. A fixed one stands in the middle of the
  // targeted side and is turned round if that side is the allies'.
  if (!effect.IsXFixed) {
    Spawn(effect.AttackEffect,
          user.position + EffectController::GetAttackEffectOffset(effect, user.type, user.scale, from_ally));
  } else if (Pooled* copy = Spawn(effect.AttackEffect, MiddleOfSide(effect, user.type, on_allies)); copy && on_allies) {
    copy->angles.y += 180;
  }
  // The special object goes to the side opposite the attacker, whichever side the skill targets.
  // Its layout must carry a SpecialObject. Fire comes last, once position and angles are set.
  if (Pooled* copy = Spawn(effect.SpecialObject, MiddleOfSide(effect, user.type, !from_ally))) {
    Ref<SpecialObject> object = copy->Get<SpecialObject>();
    if (!object->AdjustPosition) copy->SetWorldPosition(object->PositionFor(from_ally));
    copy->angles = object->DirectionFor(from_ally);
    object->Fire(from_ally);
  }
  for (const CharacterIdentity* target : targets) {
    if (target) ShowHit(effect, BodyOf(*target), from_ally);
  }
}

// Without an asset, a darkness that is already there is only stretched.
void Darken(const SkillEffect* effect) {
  // Hiding has to come first, because ShowBackgroundAfter does nothing while the background is
  // visible.
  if (effect) CameraController::Instance()->HideBackground();
  CameraController::Instance()->ShowBackgroundAfter(effect ? effect->DarkLength : 1);
}

}  // namespace

EffectController* EffectController::Instance() { return Single<EffectController>(); }

void EffectController::OnStart() {
  // The option is read once, when this object starts; a later change does not reach the camera
  // from here.
  if (!Options().IsPostEffectOn()) Camera::Main()->postEffect = false;
}

void EffectController::ShowEffect(CharacterIdentity& attacker, CharacterIdentity& defender, int skillIndex) {
  ShowSingle(attacker, BodyOf(defender), skillIndex);
}

void EffectController::ShowEffect(CharacterIdentity& attacker, Prop& defender, int skillIndex) {
  ShowSingle(attacker, BodyOf(defender), skillIndex);
}

void EffectController::ShowEffect(CharacterIdentity& attacker, const FighterList& defenderCharacters,
                                  const PropList& defenderProps, int skillIndex) {
  const SkillEffect* effect = BeginSkill(attacker, skillIndex);
  // Runs before the null check, so that a use without an asset can still stretch a darkness to 1
  // second.
  Darken(effect);
  if (!effect) return;
  const CharacterAction& action = *attacker.characterAction;
  const bool ally = attacker.IsAlly();
  // The allies are the target of an ally's friendly skill and of an enemy's hostile one, the two
  // cases in which the flags are equal.
  ShowOnSide(*effect, BodyOf(attacker), ally, ally == action.GetSkillTargetSameTeam(skillIndex), defenderCharacters);
  for (const Prop* prop : defenderProps) {
    if (prop) ShowHit(*effect, BodyOf(*prop), ally);
  }
  if (!ally) return;
  // The mood goes back to the pool after the same time that this skill asked the darkness to last.
  if (Pooled* mood = Spawn(action.GetSkillMoodPrefab(skillIndex), {0, 0, 15}, Vec3{})) {
    mood->ReturnAfter(effect->DarkLength);
  }
}

// Shows the hit alone, with no sound or attack effect. The flag isAlly tells the attacker's side,
// not the defender's.
void EffectController::ShowEffect(CharacterIdentity& defender, const SkillEffect* skillEffectInfo, bool isAlly) {
  if (skillEffectInfo) ShowHit(*skillEffectInfo, BodyOf(defender), isAlly);
}

void EffectController::ShowEffect(PropAnimated& bossProp, const FighterList& defenderCharacters) {
  const SkillEffect* effect = SkillEffect::Load("Effects/" + bossProp.FinalAttackEffect);
  Darken(effect);
  if (!effect) return;
  bossProp.PlayAttackEffectSound(effect->AttackSound);
  // The boss's type is its own field and its scale is the node's x scale, with no look-up in the
  // visual table. The flags below stand for an attack by the enemies on the allies.
  const Body boss{bossProp.node().WorldPosition(), bossProp.BodyType, bossProp.node().scale.x};
  ShowOnSide(*effect, boss, false, true, defenderCharacters);
}

Vec3 EffectController::GetAttackEffectOffset(const SkillEffect& effectInfo, int bodyType, float magnification,
                                             bool isAlly) {
  // With an offset of (1, 2) and a magnification of 1.5, an ally gets (1.5, 3) and an enemy (-1.5,
  // 3).
  const float x = isAlly ? effectInfo.AttackEffectXPosition : -effectInfo.AttackEffectXPosition;
  return Vec3{x, effectInfo.AttackEffectYPosition.at(bodyType), 0} * magnification;
}

Vec3 EffectController::GetMuzzleEffectOffset(const SkillEffect& effectInfo, int bodyType, float magnification,
                                             bool isAlly) {
  const Vec3 attack = GetAttackEffectOffset(effectInfo, bodyType, magnification, isAlly);
  // The attack offset is scaled already, so x is only halved: the muzzle sits midway between the
  // user and the attack effect.
  return {attack.x * 0.5f, attack.y, 0};
}

Vec3 EffectController::GetHitEffectOffset(const SkillEffect& effectInfo, int bodyType, float magnification,
                                          bool isAlly) {
  const float x = isAlly ? effectInfo.HitEffectXPosition : -effectInfo.HitEffectXPosition;
  // The depth is not scaled, so the effect stays equally close in front of large and small bodies.
  return {x * magnification, effectInfo.HitEffectYPosition.at(bodyType) * magnification, kHitDepth};
}

}  // namespace lk
