#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

// What a phone would show over the game, and so over its loading cover too. It ends in a yes or a no.
class OutsideView : public UIPopup {
  OBJECT(OutsideView, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void Close() override { Answer(false); }
  void OnAcceptButtonClicked() { Answer(true); }

 protected:
  void Ask(std::function<void(bool)> onAnswer);
  void Answer(bool yes);

 private:
  void LateUpdate() override;

  std::function<void(bool)> on_answer_;
};

}  // namespace lk
