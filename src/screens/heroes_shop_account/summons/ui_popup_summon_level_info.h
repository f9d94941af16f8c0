/*
 * Declares the popup that pages through summon levels; both buttons step by one through TurnTo,
 * which stops them at either end.
 */
#pragma once

#include "core/records/summon_rates.h"
#include "core/ui/ui_popup.h"

namespace lk {

class Text;

// Pages through the benefits of the summon levels.
class UIPopupSummonLevelInfo : public UIPopup {
  OBJECT(UIPopupSummonLevelInfo, UIPopup);

  void Open() override;
  void Refresh() override;
  void OnPreButtonClicked() { TurnTo(currentSummonLevel - 1); }
  void OnNextButtonClicked() { TurnTo(currentSummonLevel + 1); }

 private:
  void TurnTo(int level);

  Ref<Text> titleText, contentText;
  Ref<Node> preButton, nextButton;
  // Stays between 1 and kMaxSummonLevel, as TurnTo is what changes it.
  int currentSummonLevel = 1;
};

}  // namespace lk
