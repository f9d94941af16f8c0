/*
 * Routes pointer, wheel, key and text events to widgets. A pointer press is held in pressed_ until
 * it is released or handed to a widget that wants the drag, and Release closes either state. Text
 * goes to the focused field, while keys pressed without one are kept for WasPressed to find a
 * frame later. held_ and spent_ track input method text, so that a composition ended by the game
 * is not inserted twice.
 */
#include "engine/ui/input.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll.h"

namespace lk {
namespace {

// How far a press may wander and still be a tap, as a share of the screen's height.
constexpr float kTapSlop = 0.015f;

Vec2 Local(const Widget& widget, Vec2 pixel) { return widget.ScreenTransform().Inverse()(pixel); }

}  // namespace

Input& Input::Current() {
  static Input input;
  return input;
}

void Input::PointerDown(Vec2 pixel) {
  // Closes a press or drag still open, so its widget hears the end before a new press begins.
  Release(pixel);
  down_at_ = last_ = pixel;
  pressed_ = Canvas::HitTestAll(pixel);
  // Pressing anything but an input field takes the focus away.
  Focus(pressed_ ? pressed_->As<InputField>() : nullptr);
  if (!pressed_) return;
  // A gliding list would carry the cell out from under the press.
  if (auto* list = pressed_->Above<Scroll>()) list->OnPressChanged(true, Local(*list, pixel));
  pressed_->OnPressChanged(true, Local(*pressed_, pixel));
}

void Input::PointerMove(Vec2 pixel) {
  const Vec2 travelled = pixel - down_at_;
  // On a screen 1000 pixels high the pointer must travel more than 15.
  if (pressed_ && travelled.Length() > kTapSlop * World::Current().screen_size.y) {
    Widget* taker = pressed_;
    while (taker && !taker->WantsDrag(travelled)) taker = taker->ParentWidget();
    if (taker) {
      // Release empties both members, so dragged_ is set after it, and a press that became a drag
      // can no longer end as a tap.
      Release(pixel);
      dragged_ = taker;
    }
  }
  if (!dragged_ || !dragged_->IsActiveInHierarchy()) return;
  const Vec2 point = Local(*dragged_, pixel);
  // Both points go through the same transform, so the difference is the pointer's movement and not
  // the widget's. last_ advances only here, so the first step includes the distance travelled
  // before the drag was taken.
  dragged_->OnDrag(point, point - Local(*dragged_, std::exchange(last_, pixel)));
}

void Input::PointerUp(Vec2 pixel) {
  // Kept before Release clears pressed_; a tap needs the same widget under the pointer at both
  // ends.
  const Ref<Widget> target = pressed_;
  Release(pixel);
  if (target && Canvas::HitTestAll(pixel) == target) Contain([&] { target->OnTap(); });
}

void Input::Release(Vec2 pixel) {
  // The members are emptied before the callbacks run, so a callback finds no press or drag in
  // progress.
  if (Widget* pressed = std::exchange(pressed_, nullptr)) pressed->OnPressChanged(false, Local(*pressed, pixel));
  if (Widget* dragged = std::exchange(dragged_, nullptr)) dragged->OnDragEnd();
}

void Input::Wheel(Vec2 pixel, float notches) {
  Widget* taker = Canvas::HitTestAll(pixel);
  while (taker && !taker->OnWheel(notches)) taker = taker->ParentWidget();
}

void Input::KeyDown(Key key) {
  if (InputField* field = Focused()) return field->Press(key);
  std::erase_if(presses_, [&](const KeyPress& press) { return !presses_world_ || press.frame <= Time().frame; });
  presses_world_ = &World::Current().root();
  // A key that goes down in frame 10 is stored for 11, so it answers throughout that frame
  // whatever the order of updates.
  presses_.push_back({key, Time().frame + 1});
}

bool Input::WasPressed(Key key) const {
  return presses_world_ && std::any_of(presses_.begin(), presses_.end(), [&](const KeyPress& press) {
           return press.key == key && press.frame == Time().frame;
         });
}

void Input::Type(std::string_view utf8) {
  held_.clear();
  // Swallows one commit, and only if it matches the spent text exactly.
  if (!spent_.empty() && utf8 == spent_) return spent_.clear();
  if (InputField* field = Focused()) field->Insert(utf8);
}

void Input::Compose(std::string_view utf8) {
  held_ = utf8;
  composing_in_ = Focused();
  // A new composition means the input method has let go of the old one.
  if (!utf8.empty()) spent_.clear();
  if (composing_in_) composing_in_->Compose(utf8);
}

bool Input::TakeInputMethodReset() {
  if (held_.empty()) return false;
  const InputField* field = Focused();
  if (field && field == composing_in_ && field->IsComposing()) return false;
  // Moving the text out of held_ makes the next call return false.
  spent_ = std::exchange(held_, {});
  return true;
}

InputField* Input::Focused() const { return focused_ && focused_->IsActiveInHierarchy() ? focused_.get() : nullptr; }

void Input::Focus(InputField* field) {
  // The old field takes in its composition before it loses the focus.
  if (focused_ && focused_ != field) focused_->EndComposition();
  focused_ = field;
}

}  // namespace lk
