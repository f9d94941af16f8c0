#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Text;

// Stands in for the achievement and leaderboard views that a phone's game service would show.
class UIPopupGameService : public UIPopup {
  OBJECT(UIPopupGameService, UIPopup);

  void OpenWithValues(bool showAchievements);
  void Open() override { WarnNeedsValues(); }

 private:
  Ref<Text> titleText, scoreText;
  Ref<Node> achievementPanel, scorePanel;
  std::vector<Ref<Node>> achievedMarkList;
};

}  // namespace lk
