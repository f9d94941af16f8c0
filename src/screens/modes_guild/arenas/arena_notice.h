#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Text;

// A notice that comes with gems, which the lobby's top bar shows once it is closed.
class ArenaNotice : public UIPopup {
  OBJECT(ArenaNotice, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void Close() override;

 protected:
  void OpenWithGems(int gems);

 private:
  Ref<Text> gemText;
};

}  // namespace lk
