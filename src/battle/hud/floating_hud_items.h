#pragma once

#include <cstdint>

#include "engine/ui/controls.h"

namespace lk {

class CharacterAnimation;
class CharacterIdentity;

// A piece of the interface that trails a point of the field.
class FloatingHUDItem : public Widget {
  OBJECT(FloatingHUDItem, Widget);

  void Init(Node& target) { followTarget = &target; }
  void Init(CharacterAnimation& fighter);
  // Goes straight to where it would float over that point.
  void PlaceOver(Vec3 point) { position = PositionOver(point); }

 private:
  void LateUpdate() override;
  Vec3 PositionOver(Vec3 point) const;

  Ref<Node> followTarget;
  Ref<CharacterAnimation> characterAnimation;
  float YOffset = 0;
};

class FloatingHUDItemDamage : public FloatingHUDItem {
  OBJECT(FloatingHUDItemDamage, FloatingHUDItem);

  static constexpr int64_t kMiss = -1;

  // `startPosition` is a pixel of the screen.
  void SetText(Vec2 startPosition, int64_t damage, bool isHeal, bool isAdditional, bool isFlowing);
  void HideItem();
  bool IsVisible() const { return isVisible; }

 private:
  Routine GoUpCoroutine();

  Ref<Text> text;
  float duration = 1;
  Color healColor{0, 1, 0, 1}, hpDamageColor{1, 0, 0, 1}, additionalHpDamageColor{1, 0.92156863f, 0.015686275f, 1};
  bool isVisible = false;
};

// What the two bars over a fighter share.
class FloatingHUDItemBar : public FloatingHUDItem {
  OBJECT(FloatingHUDItemBar, FloatingHUDItem);

  virtual void Init(CharacterIdentity& fighter, bool isAlly);
  virtual void Refresh() = 0;

 protected:
  // A bar goes for good when its fighter falls.
  bool HideIfFallen();

  Ref<Slider> slider;
  Ref<CharacterIdentity> targetIdentity;
};

class FloatingHUDItemHP : public FloatingHUDItemBar {
  OBJECT(FloatingHUDItemHP, FloatingHUDItemBar);

  void Init(CharacterIdentity& fighter, bool isAlly) override;
  void Refresh() override;

 private:
  Sprite allyColor, enemyColor;
  Ref<Widget> shieldTransform;
  Ref<Text> shieldText;
  int64_t previousAdditionalHP = -1;
};

class FloatingHUDItemSP : public FloatingHUDItemBar {
  OBJECT(FloatingHUDItemSP, FloatingHUDItemBar);

  void Init(CharacterIdentity& fighter, bool isAlly) override;
  void Refresh() override;
};

class FloatingHUDItemPropDamage : public FloatingHUDItem {
  OBJECT(FloatingHUDItemPropDamage, FloatingHUDItem);

  void SetText(int64_t damage) { damageText->SetNumber(damage); }

 protected:
  void OnStart() override;

 private:
  Ref<Text> titleText, damageText;
};

}  // namespace lk
