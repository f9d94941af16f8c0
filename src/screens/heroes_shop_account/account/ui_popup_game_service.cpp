/*
 * Shows achievements or the best score in one popup, switching between two panels. Both are filled
 * at each opening, whichever is visible.
 */
#include "screens/heroes_shop_account/account/ui_popup_game_service.h"

#include "lobby/flow.h"
#include "platform/local_game_service.h"
#include "platform/service_settings.h"

namespace lk {

BIND(UIPopupGameService, titleText, scoreText, achievementPanel, scorePanel, achievedMarkList);

void UIPopupGameService::OpenWithValues(bool showAchievements) {
  // The class's own Open only warns, so the base's is called.
  Base::Open();
  const ServiceSettings& settings = ServiceSettings::Current();
  titleText->SetText(UiText(showAchievements ? "game_service_achievements" : "game_service_leaderboard"));
  achievementPanel->SetActive(showAchievements);
  scorePanel->SetActive(!showAchievements);
  for (size_t i = 0; i < achievedMarkList.size(); ++i) {
    // Marks and achievement ids pair up by index, so there must be an id for each mark. Progress
    // of 99 leaves a mark off.
    achievedMarkList[i]->SetActive(LocalGameService::Progress(settings.achievementIds.at(i)) >= 100);
  }
  scoreText->SetText(LevelText(static_cast<int>(LocalGameService::BestScore(settings.userLevelLeaderboardId))));
}

}  // namespace lk
