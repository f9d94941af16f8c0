#pragma once

#include <string>

namespace lk {

// A scene's conversation popup, as the layers below the screens, which provide it, see it.
class DialogueView {
 public:
  // Plays the narrative lines of that key, one for each tap.
  virtual void ShowDialogue(const std::string& dialogueMainKey) = 0;

 protected:
  ~DialogueView() = default;
};

}  // namespace lk
