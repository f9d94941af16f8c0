/*
 * Presents either the outcome of a finished battle or the standing in a series, on one shared
 * page. The page is hidden on creation and counts as showing from the moment its fade begins.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lk {

class AudioSource;

// The result page.
class UIViewPopupHUD : public Widget {
  OBJECT(UIViewPopupHUD, Widget);

  // A win adds the celebration, and in a dungeon also the stars, which are read from the battle
  // result.
  void ShowResultPage(bool didWin);
  // The standing between two battles of a champion arena series.
  void ShowResultPage(int winCount, int loseCount);
  void OnConfirmButtonClicked();
  bool IsShowing() const { return resultPopup->IsActive(); }

 protected:
  void OnCreate() override { resultPopup->SetActive(false); }

 private:
  void Open(std::string text, Color tint, Widget& emblem, bool isFullCompletion);
  Routine ShowResultPageCoroutine(bool isFullCompletion);
  Routine AwardStars(int count);

  Ref<Widget> resultPopup, celebration;
  Ref<Widget> starEmblem, winEmblem, loseEmblem, seriesEmblem;
  std::vector<Ref<Widget>> stars;
  Ref<AudioSource> starSound;
  Ref<Image> resultTintImage;
  Color winTintColor, loseTintColor;
  Ref<Text> resultText;
  // Turns true when the fade and the reading time are over, and is not cleared again.
  bool has_waited_ = false;
};

}  // namespace lk
