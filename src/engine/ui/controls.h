#pragma once

#include "engine/scene/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lk {

// Three ways to be off: inactive (hidden), not interactable (greyed) and not enabled (looks as ever, ignores taps).
class Button : public Widget {
  OBJECT(Button, Widget);

  // Plays a button's `sound`. A higher layer provides it.
  static inline std::function<void(const std::string& sound)> play_sound;

  bool CanBeTapped() const { return interactable && enabled; }
  // What a tap does, for buttons made in code.
  void OnClick(Action action) { tap.Connect(std::move(action)); }

  bool TakesTaps() const override { return true; }
  void OnPressChanged(bool pressed, Vec2 point) override;
  void OnTap() override;

  Event tap;
  bool interactable = true;
  bool enabled = true;
  std::string sound = "Click";
  Color normalColor = kWhite;
  Color pressedColor{0.72f, 0.72f, 0.8f, 1};
  Color disabledColor{0.45f, 0.46f, 0.55f, 1};
  float pressScale = 0.95f;

 protected:
  virtual void Activate() { tap.Fire(); }
  float ReactionScale() const override;
  Color ReactionTint() const override;

 private:
  float PressAmount() const;

  bool pressed_ = false;
  double changed_at_ = -1;
};

// In toggles, sliders and drop-downs, `change` fires on every change, by the player or by code, and only on a change.
class Toggle : public Button {
  OBJECT(Toggle, Button);

  void SetOn(bool on);
  bool IsOn() const { return on_; }

  Event change;
  bool radio = false;  // A tap only switches it on, and that switches its sibling radios off.

 protected:
  void OnCreate() override { ShowState(); }
  void Activate() override;

 private:
  void ShowState();

  std::vector<Ref<Node>> whenOn, whenOff;
  bool on_ = false;
};

// Also serves as a bar, when it is not interactable.
class Slider : public Widget {
  OBJECT(Slider, Widget);

  void SetValue(float value);
  void SetRange(float min, float max);
  // Shows part of a whole; empty when the whole is 0.
  void SetRatio(double part, double whole);
  float value() const { return value_; }
  Image& Fill() const { return *sliderFill; }

  bool TakesTaps() const override { return interactable; }
  void OnPressChanged(bool pressed, Vec2 point) override;
  bool WantsDrag(Vec2) const override { return interactable; }
  void OnDrag(Vec2 point, Vec2 moved) override;

  Event change;
  bool interactable = false;
  bool wholeNumbers = false;

 protected:
  void OnCreate() override { ShowValue(); }
  void ArrangeContent(const Rect& inner) override;

 private:
  void ShowValue();

  Ref<Image> sliderFill;
  OptionalRef<Widget> sliderHandle;
  float minValue = 0, maxValue = 1, value_ = 0;
};

class Dropdown : public Button {
  OBJECT(Dropdown, Button);

  void SetOptions(std::vector<std::string> options);
  void SetValue(int value);
  int value() const { return value_; }

  Event change;

 protected:
  void Activate() override;
  void OnActiveChanged(bool) override { CloseList(); }

 private:
  void CloseList();

  Ref<Text> dropdownLabel;
  Ref<Button> list_;
  std::vector<std::string> options_;
  int value_ = 0;
};

}  // namespace lk
