#pragma once

#include "backend/callbacks.h"
#include "engine/scene/world.h"

namespace lk {

// The game's side of the platform's game service. Reports and views do nothing while nobody is signed in.
class SocialPlatformManager : public Behaviour {
  OBJECT(SocialPlatformManager, Behaviour);

  enum class AchievemenType { LOG_IN, FIRST_DUNGEON_CLEAR, SUMMON, SKIP_DUNGEON, FIRST_ARENA_WIN };
  enum class LeaderBoardType { USER_LEVEL };

  static SocialPlatformManager* Instance() { return Single<SocialPlatformManager>(); }

  bool IsSignedIn() const;
  // A login key: never log it.
  std::string UserId() const;
  void LoginSocialService(Callback<> onSuccess, Callback<> onFailure);
  void LogoutSocialService();
  void CompleteAchievement(AchievemenType achievementType, float progressValue = 100);
  void UploadLeaderBoard(LeaderBoardType leaderBoardType, int64_t value);
  void ShowLeaderBoard();
  void ShowAchievements();

 protected:
  void OnCreate() override;
};

struct iOSReviewRequest {
  // Does nothing on other platforms.
  static void Request();
};

}  // namespace lk
