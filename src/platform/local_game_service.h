#pragma once

#include "platform/services.h"

namespace lk {

// The desktop's game service: one profile for the device, kept in a file of its own and in the preferences.
class LocalGameService : public GameService {
 public:
  enum class View { Achievements, Leaderboard };

  // Opens a view of the values below. The lobby provides it, since it has the screens.
  static inline std::function<void(View)> show_view;
  // In percent. The ids are in service_settings.h.
  static float Progress(const std::string& achievementId);
  static int64_t BestScore(const std::string& leaderboardId);

  void Activate() override { active_ = true; }
  void SignIn(std::function<void(bool success)> done) override;
  void SignOut() override { userId_.clear(); }
  bool IsSignedIn() const override { return !userId_.empty(); }
  std::string UserId() const override { return userId_; }
  void ReportProgress(const std::string& achievementId, float percent) override;
  void ReportScore(const std::string& leaderboardId, int64_t score) override;
  void ShowAchievements() override;
  void ShowLeaderboard() override;

 private:
  bool active_ = false;
  std::string userId_;
};

}  // namespace lk
