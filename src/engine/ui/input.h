#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/widget.h"

namespace lk {

class InputField;

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Space };

// Carries what the window or the playtest driver reports to the widgets. Points are pixels of the screen.
class Input {
 public:
  static Input& Current();

  void PointerDown(Vec2 pixel);
  void PointerMove(Vec2 pixel);
  void PointerUp(Vec2 pixel);
  void Wheel(Vec2 pixel, float notches);  // Above 0 leads towards the start of a list.
  void KeyDown(Key key);
  void Type(std::string_view utf8);  // Typed, pasted or committed by the input method.
  // What the input method holds, still composing.
  void Compose(std::string_view utf8);
  // True, once, when the game has ended a composition that the input method still holds: the field lost the focus, was
  // tapped or had its text replaced. The window then resets the input method, and what that commits of the old
  // composition, which the field already has, is not typed a second time.
  bool TakeInputMethodReset();

  // True during the one frame that follows the press.
  bool WasPressed(Key key) const;
  // The letter keys, 'a' to 'z'.
  void SetHeld(char letter, bool held) { held_letters_.at(letter - 'a') = held; }
  bool IsHeld(char letter) const { return held_letters_.at(letter - 'a'); }

  // The field that takes text, if any: the window runs the input method while there is one.
  InputField* Focused() const;
  void Focus(InputField* field);

 private:
  struct KeyPress {
    Key key;
    int frame;
  };

  void Release(Vec2 pixel);

  Ref<Widget> pressed_, dragged_;
  Ref<InputField> focused_, composing_in_;
  std::string held_, spent_;  // What the input method is composing; what it may still commit that the field has.
  Vec2 down_at_, last_;
  std::array<bool, 26> held_letters_{};
  std::vector<KeyPress> presses_;
  Ref<Node> presses_world_;
};

}  // namespace lk
