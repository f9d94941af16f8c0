#pragma once

#include "screens/modes_guild/arenas/arena_notice.h"

namespace lk {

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

}  // namespace lk
