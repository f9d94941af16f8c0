#pragma once

#include "screens/modes_guild/arenas/arena_notice.h"

namespace lk {

// How the defence team has fared since the last visit.
class UIPopupArenaDefenseResult : public ArenaNotice {
  OBJECT(UIPopupArenaDefenseResult, ArenaNotice);

  void OpenWithValues(int gems, int wins, int addedWins, int loses, int addedLoses);
  void OnInfoButtonClicked();

 private:
  Ref<Text> winsText, losesText, recordText;
};

}  // namespace lk
