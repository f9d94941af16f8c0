/*
 * Lets a skill in flight land on a target without defence or shield. ReceiveSkill starts a
 * coroutine that waits for the landing, applies the effect and reports to the battle.
 */
#include "battle/combat/prop.h"

#include "battle/combat/character_action.h"
#include "battle/combat/ingame_controller.h"
#include "battle/effects/camera_controller.h"
#include "battle/hud/ui_view_floating_hud.h"
#include "engine/scene/bind.h"

namespace lk {

BIND(Prop, type);

AttackResult Prop::ReceiveDamage(int64_t damage) {
  Damage += damage;
  // HP stops at 0 while Damage keeps the full blow: 100 on 40 HP scores 100.
  HP = std::max<int64_t>(HP - damage, 0);
  OnHit();
  return {damage, 0};
}

void Prop::ReceiveSkill(CharacterIdentity& user, int slot, bool asMelee) {
  Start(ReceiveSkillCoroutine(&user, slot, asMelee));
}

Routine Prop::ReceiveSkillCoroutine(Ref<CharacterIdentity> user, int slot, bool asMelee) {
  co_await user->characterAction->WaitForLanding(slot);
  // The user may vanish during the wait, so it is checked again.
  if (user && IsAlive()) {
    IngameController& battle = *IngameController::Instance();
    if (const int64_t damage = user->characterAction->ApplySkillEffect(slot, *this).amount) {
      battle.FloatingHUD().AddDamage(damage, false, false, node());
      CameraController::Instance()->ShakeCam();
    }
    battle.OnPropDamaged(*this);
  }
  // Outside the condition, so the counter is released even when nothing landed.
  DecrementDefenceCount(asMelee);
}

}  // namespace lk
