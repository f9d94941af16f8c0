/*
 * Turns presses, taps and drags into the state of buttons, toggles, sliders and drop-downs. A tap
 * passes through Button::OnTap, which checks that it is allowed, to Activate, which Toggle and
 * Dropdown override. Values change in SetOn and SetValue, which update the visible parts and fire
 * `change` only if the value differs, so a listener that sets the same value again causes no loop.
 */
#include "engine/ui/controls.h"

#include "base/format.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace lk {
namespace {

constexpr float kPressSeconds = 0.06f, kReleaseSeconds = 0.14f;

const char* ToText(bool value) { return value ? "true" : "false"; }

}  // namespace

BIND(Button, tap, interactable, enabled, sound, normalColor, pressedColor, disabledColor, pressScale);

void Button::OnPressChanged(bool pressed, Vec2) {
  pressed = pressed && CanBeTapped();
  // Stamped only when the state flips, and in real time, so the reaction also plays while game
  // time stands still.
  if (std::exchange(pressed_, pressed) != pressed) changed_at_ = Time().real;
}

void Button::OnTap() {
  if (!CanBeTapped()) return;
  if (play_sound && !sound.empty()) play_sound(sound);
  Activate();
}

float Button::PressAmount() const {
  const auto passed = static_cast<float>(Time().real - changed_at_);
  // Rises from 0 to 1 after a press and falls back after a release: 0.03 seconds into a press
  // gives 0.5, as does 0.07 after a release. The initial stamp of -1 lies far enough back that an
  // untouched button gives 0.
  return pressed_ ? std::min(passed / kPressSeconds, 1.f) : std::max(1 - passed / kReleaseSeconds, 0.f);
}

float Button::ReactionScale() const { return Lerp(1.f, pressScale, PressAmount()); }

Color Button::ReactionTint() const {
  return interactable ? Lerp(normalColor, pressedColor, PressAmount()) : disabledColor;
}

BIND(Toggle, SetOn, change, radio, whenOn, whenOff);

void Toggle::SetOn(bool on) {
  if (std::exchange(on_, on) == on) return;
  ShowState();
  // The state is already stored, and switching a sibling off does not enter this branch, so the
  // calls go one level deep. The siblings' `change` events fire before this one's.
  if (on && radio && parent()) {
    for (const Ref<Toggle>& other : parent()->Children<Toggle>()) {
      if (other != this && other->radio) other->SetOn(false);
    }
  }
  change.Fire(ToText(on));
}

void Toggle::Activate() {
  // Tapping a radio that is already on changes nothing, but `tap` still fires.
  SetOn(radio || !on_);
  tap.Fire(ToText(on_));
}

void Toggle::ShowState() {
  for (const Ref<Node>& part : whenOn) part->SetActive(on_);
  for (const Ref<Node>& part : whenOff) part->SetActive(!on_);
}

BIND(Slider, minValue, maxValue, SetValue, change, interactable, wholeNumbers, sliderFill, sliderHandle);

void Slider::SetValue(float value) {
  // NaN would pass through the clamp, and as it never equals itself, every later call would count
  // as a change.
  if (std::isnan(value)) value = minValue;
  // The inner max keeps the bounds in order, as clamp requires; a maximum below the minimum yields
  // the minimum.
  value = std::clamp(wholeNumbers ? std::round(value) : value, minValue, std::max(minValue, maxValue));
  if (std::exchange(value_, value) == value) return;
  ShowValue();
  if (change.IsConnected()) change.Fire(Format("{0}", value));
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = max;
  SetValue(value_);
  // Needed even when the value stays: 5 fills half of 0 to 10 but a quarter of 0 to 20, and
  // SetValue returns early there.
  ShowValue();
}

void Slider::SetRatio(double part, double whole) {
  SetValue(Lerp(minValue, maxValue, whole > 0 ? static_cast<float>(part / whole) : 0));
}

void Slider::OnPressChanged(bool pressed, Vec2 point) {
  if (pressed) OnDrag(point, {});
}

// With the inner area at x 100 and 200 wide, a point at 150 gives a quarter of the range. SetValue
// clamps points beyond the ends.
void Slider::OnDrag(Vec2 point, Vec2) { SetValue(Lerp(minValue, maxValue, (point.x - Inner().x) / Inner().w)); }

void Slider::ArrangeContent(const Rect& inner) {
  Base::ArrangeContent(inner);
  // The handle's offset depends on the width, so a new arrangement has to set it again.
  ShowValue();
}

void Slider::ShowValue() {
  const float share = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
  if (sliderFill) sliderFill->fillAmount = share;
  // Measured from the middle: at a width of 200, a share of 0.75 gives 50 and a share of 0 gives
  // -100.
  if (sliderHandle) sliderHandle->position.x = (share - 0.5f) * Inner().w;
}

BIND(Dropdown, SetValue, change, dropdownLabel);

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // Fits the old value to the new list: 4 with three options becomes 2 and fires `change`. With no
  // options, value and label stay as they were.
  SetValue(value_);
}

void Dropdown::SetValue(int value) {
  if (options_.empty()) return;
  value = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
  // Set even when the index is the same, since its text may have changed with the options.
  dropdownLabel->SetText(options_[value]);
  if (std::exchange(value_, value) != value) change.Fire(std::to_string(value));
}

// The list lies on top of the canvas, on a cover that closes it.
void Dropdown::Activate() {
  CloseList();
  Canvas& canvas = *Above<Canvas>();
  list_ = &canvas.Add<Button>("DropdownList");
  list_->OnClick(Guard([this] { CloseList(); }));
  Widget& panel = *list_->Find("dropdownPanel")->As<Widget>();
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
    Toggle& option = panel.Add<Toggle>("DropdownOption");
    option.Find("optionLabel")->As<Text>()->SetText(options_[i]);
    option.SetOn(i == value_);
    // The list hangs on the canvas, not on this control, so it may outlast it; Guard then drops
    // the tap.
    option.OnClick(Guard([this, i] {
      CloseList();
      SetValue(i);
    }));
  }
  const Rect own = canvas.ScreenTransform().Inverse().Bounds(ScreenRect());
  panel.SetW(Length::Fixed(own.w));
  // The panel's height is needed below, so the layout has to take in the new options and width
  // first.
  canvas.LayOut();
  panel.SetX(own.x);
  // Opens downwards if the panel fits, else upwards, but not above the top edge. On a canvas 1080
  // high, a control from 900 to 960 with a panel of 300 would reach 1260, so the panel goes to
  // 600.
  panel.SetY(own.Bottom() + panel.Size().y <= canvas.Size().y ? own.Bottom() : std::max(own.y - panel.Size().y, 0.f));
}

void Dropdown::CloseList() {
  if (list_) list_->Destroy();
}

}  // namespace lk
