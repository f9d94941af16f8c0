#pragma once

#include <array>
#include <string>

namespace lk {

// How the game is known to the outside services.
struct ServiceSettings {
  static ServiceSettings& Current() {
    static ServiceSettings settings;
    return settings;
  }

  std::string backendTitleId = "lanternkeeps";
  // In the order of SocialPlatformManager::AchievemenType.
  std::array<std::string, 5> achievementIds = {"achievement_log_in", "achievement_first_dungeon_clear",
                                               "achievement_summon", "achievement_skip_dungeon",
                                               "achievement_first_arena_win"};
  std::string userLevelLeaderboardId = "leaderboard_user_level";
  // The desktop stand-in needs no key, so this only has the length of one.
  std::string attributionDeveloperKey = std::string(22, '0');
  std::string secondAdGameId = "lanternkeeps", secondAdPlacementId = "rewardedVideo";
  // What the attribution service calls the two ad networks.
  std::string mobileAdsLabel = "mobile_ads", secondAdLabel = "second_network";
};

}  // namespace lk
