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

// A new best rating.
class UIPopupArenaReward : public ArenaNotice {
  OBJECT(UIPopupArenaReward, ArenaNotice);

  void OpenWithValues(int eloRating, int previousBestEloRating, int gem);

 private:
  Ref<Text> ratingText, previousBestText;
};

// How the last season ended for the player.
class UIPopupChampionArenaReward : public ArenaNotice {
  OBJECT(UIPopupChampionArenaReward, ArenaNotice);

  void OpenWithValues(int seasonNumber, int score, int rank, int gem);

 private:
  Ref<Text> titleText, scoreText, rankText;
};

// How the defence team has fared since the last visit.
class UIPopupArenaDefenseResult : public ArenaNotice {
  OBJECT(UIPopupArenaDefenseResult, ArenaNotice);

  void OpenWithValues(int gems, int wins, int addedWins, int loses, int addedLoses);
  void OnInfoButtonClicked();

 private:
  Ref<Text> winsText, losesText, recordText;
};

}  // namespace lk
