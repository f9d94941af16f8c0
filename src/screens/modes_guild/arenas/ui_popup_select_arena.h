/*
 * Declares the menu that leads to the arenas and halls, and that sets the champion arena's lock
 * whenever it opens.
 */
#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Button;
class Text;

class UIPopupSelectArena : public UIPopup {
  OBJECT(UIPopupSelectArena, UIPopup);

  void Open() override;
  void OnArenaButtonClicked();
  void OnChampionArenaButtonClicked();
  void OnHallOfFameButtonClicked();
  void OnGuildHallButtonClicked();

 private:
  Ref<Text> lockText;
  Ref<Button> championArenaButton;
  Ref<Node> championArenaLockPanel;
};

}  // namespace lk
