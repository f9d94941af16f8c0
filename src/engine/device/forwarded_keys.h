#pragma once

#include <cstdint>
#include <vector>

struct DBusConnection;

namespace lk {

// Hears the keys that the desktop's input method hands back to the game. Some Korean input methods pass on every key
// they do not use (Backspace, Enter, the arrows, digits, the space) as a signal of the input method's own bus rather
// than leaving it to the window, and the window library drops that signal: this listens for it on a connection of its
// own. The bus copies it such keys of every program; the window keeps only those of presses in its own window. Does
// nothing where no such input method runs.
class ForwardedKeys {
 public:
  struct Key {
    uint32_t keysym;   // X's name of the key, as the input method meant it (shifted: '!' rather than '1').
    uint32_t keycode;  // The key's place on the keyboard, as X numbers it.
    uint32_t modifiers;
  };

  ForwardedKeys() = default;
  ForwardedKeys(const ForwardedKeys&) = delete;
  ~ForwardedKeys();

  // Connects when there is an input method's bus to connect to, trying again a few seconds after a failure.
  void Connect();
  // What was handed back since the last call, oldest first. Never waits.
  std::vector<Key> Take();

 private:
  void Close();

  DBusConnection* connection_ = nullptr;
  double tried_at_ = -1e9;
};

}  // namespace lk
