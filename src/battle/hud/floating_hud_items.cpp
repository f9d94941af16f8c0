/*
 * Keeps pieces of the interface over points of the field and fills in what they show. The base
 * class eases each item towards its target after the frame's updates. Damage numbers climb and
 * hide themselves on a routine, while the bars copy HP and skill points from their fighter
 * whenever Refresh is called, so Init must come first.
 */
#include "battle/hud/floating_hud_items.h"

#include "battle/combat/character_action.h"
#include "battle/views/character_animation.h"
#include "core/managers/texts.h"
#include "engine/animation/camera.h"
#include "engine/ui/ui.h"

namespace lk {

BIND(FloatingHUDItem, YOffset);
BIND(FloatingHUDItemDamage, text, duration, healColor, hpDamageColor, additionalHpDamageColor);
BIND(FloatingHUDItemBar, slider);
BIND(FloatingHUDItemHP, allyColor, enemyColor, shieldTransform, shieldText);
BIND(FloatingHUDItemSP);
BIND(FloatingHUDItemPropDamage, titleText, damageText);

namespace {

constexpr float kFollowRate = 15;
constexpr float kRiseSpeed = 650, kRiseHeight = 340;
constexpr float kPopSeconds = 0.22f;

}  // namespace

void FloatingHUDItem::Init(CharacterAnimation& fighter) { characterAnimation = &fighter; }

Vec3 FloatingHUDItem::PositionOver(Vec3 point) const {
  // Screen y grows downwards, so taking YOffset away lifts the item.
  return PositionAtScreenPoint(Camera::Main()->WorldToScreen(point)) - Vec3{0, YOffset, 0};
}

void FloatingHUDItem::LateUpdate() {
  std::optional<Vec3> anchor = characterAnimation ? characterAnimation->TopPosition() : std::nullopt;
  if (!anchor && followTarget) anchor = followTarget->WorldPosition();
  // At 60 frames a second this closes a quarter of the gap each frame. With no anchor the position
  // is left alone, which lets GoUpCoroutine move an item that has no target.
  if (anchor) position = Lerp(position, PositionOver(*anchor), Time().delta * kFollowRate);
}

void FloatingHUDItemDamage::SetText(Vec2 startPosition, int64_t damage, bool isHeal, bool isAdditional,
                                    bool isFlowing) {
  text->color = isHeal ? healColor : isAdditional ? additionalHpDamageColor : hpDamageColor;
  text->SetText(damage == kMiss ? "MISS" : std::to_string(damage));
  SetActive(true);
  isVisible = true;
  ForceLayout();
  position = PositionAtScreenPoint(startPosition);
  alpha = 1;
  // A number that does not flow stays up until HideItem is called.
  if (isFlowing) Start(GoUpCoroutine());
}

void FloatingHUDItemDamage::HideItem() {
  SetActive(false);
  isVisible = false;
}

Routine FloatingHUDItemDamage::GoUpCoroutine() {
  // Climbs until it has risen the full height (the last step may overshoot), then holds until its time is up.
  for (float rise = 0, elapsed = 0; elapsed < duration;) {
    if (rise < kRiseHeight) {
      // The climb takes about 340 / 650 = 0.52 seconds, so with the default duration of 1 the
      // number rests for nearly half of it.
      rise += Time().delta * kRiseSpeed;
      position.y -= Time().delta * kRiseSpeed;
    }
    scale = Vec2{1, 1} * Lerp(1.7f, 1.f, Eased(Ease::Out, std::min(elapsed / kPopSeconds, 1.f)));
    elapsed += Time().delta;
    co_await NextFrame();
  }
  HideItem();
}

void FloatingHUDItemBar::Init(CharacterIdentity& fighter, bool) {
  targetIdentity = &fighter;
  FloatingHUDItem::Init(*fighter.characterAnimation);
}

bool FloatingHUDItemBar::HideIfFallen() {
  const bool has_fallen = !targetIdentity || !targetIdentity->IsAlive();
  if (has_fallen) SetActive(false);
  return has_fallen;
}

void FloatingHUDItemHP::Init(CharacterIdentity& fighter, bool isAlly) {
  Base::Init(fighter, isAlly);
  slider->SetRange(0, static_cast<float>(fighter.MaxHP));
  // The bar starts full; the fighter's actual HP shows from the first Refresh.
  slider->SetValue(static_cast<float>(fighter.MaxHP));
  slider->Fill().SetSprite(isAlly ? allyColor : enemyColor);
}

void FloatingHUDItemHP::Refresh() {
  // This must come before the reads below, as it also covers a fighter that is no longer there.
  if (HideIfFallen()) return;
  slider->SetValue(static_cast<float>(targetIdentity->HP));
  const int64_t shield = targetIdentity->AdditionalHP;
  shieldTransform->SetActive(shield > 0);
  // The text is set only when the amount differs from the last one shown. A shield that goes from
  // 50 to 0 and back to 50 needs no new text, and the initial -1 makes sure the first shield is
  // written.
  if (shield > 0 && std::exchange(previousAdditionalHP, shield) != shield) shieldText->SetNumber(shield);
}

void FloatingHUDItemSP::Init(CharacterIdentity& fighter, bool isAlly) {
  Base::Init(fighter, isAlly);
  slider->SetRange(0, CharacterAction::kMaxSkillPoint);
  slider->SetValue(fighter.characterAction->SkillPoint());
}

void FloatingHUDItemSP::Refresh() {
  if (!HideIfFallen()) slider->SetValue(targetIdentity->characterAction->SkillPoint());
}

void FloatingHUDItemPropDamage::OnStart() { titleText->SetText(UiText("guild_battle_damage")); }

}  // namespace lk
