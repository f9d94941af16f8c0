/*
 * Passes sign-in, achievements, scores and their views on to the game service held by the current
 * Services. The sign-in state is kept by that service and asked for afresh on each call, so
 * nothing here can go stale. OnCreate activates the service, and LoginSocialService then signs the
 * user in before reports have any effect.
 */
#include "backend/social_platform_manager.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/device/device.h"
#include "engine/scene/bind.h"
#include "platform/service_settings.h"
#include "platform/services.h"

namespace lk {
namespace {

// Needs Services to exist, which is why OnCreate tests for that before calling it.
GameService& Service() { return *Services::Current().game; }

}  // namespace

BIND(SocialPlatformManager);

void SocialPlatformManager::OnCreate() {
  if (Services::Exist()) Service().Activate();
}

bool SocialPlatformManager::IsSignedIn() const { return Service().IsSignedIn(); }

std::string SocialPlatformManager::UserId() const { return Service().UserId(); }

// When already signed in, onSuccess runs before this method returns, so callers must be ready for
// it at once.
void SocialPlatformManager::LoginSocialService(Callback<> onSuccess, Callback<> onFailure) {
  if (IsSignedIn()) return onSuccess();
  Service().SignIn(Guard([=, this](bool success) {
    Log("SocialPlatformManager.LoginSocialService");
    Log(Format("sucesss => {0}", success));
    Log(Format("authenticated => {0}", IsSignedIn()));
    // The user's id is the login key in the platform mode, and that key is never logged.
    Log("id => (withheld)");
    success ? onSuccess() : onFailure();
  }));
}

void SocialPlatformManager::LogoutSocialService() {
  if (IsSignedIn()) Service().SignOut();
}

// The enum value is the position in achievementIds, so both must keep the same order: LOG_IN takes
// entry 0 and FIRST_ARENA_WIN entry 4. With three ids configured, SKIP_DUNGEON (3) is not
// reported.
void SocialPlatformManager::CompleteAchievement(AchievemenType achievementType, float progressValue) {
  const auto& ids = ServiceSettings::Current().achievementIds;
  const auto index = static_cast<size_t>(achievementType);
  if (IsSignedIn() && index < ids.size()) Service().ReportProgress(ids[index], progressValue);
}

// A further board type needs its own id and branch here, as other values are ignored.
void SocialPlatformManager::UploadLeaderBoard(LeaderBoardType leaderBoardType, int64_t value) {
  if (IsSignedIn() && leaderBoardType == LeaderBoardType::USER_LEVEL) {
    Service().ReportScore(ServiceSettings::Current().userLevelLeaderboardId, value);
  }
}

void SocialPlatformManager::ShowLeaderBoard() {
  if (IsSignedIn()) Service().ShowLeaderboard();
}

void SocialPlatformManager::ShowAchievements() {
  if (IsSignedIn()) Service().ShowAchievements();
}

void iOSReviewRequest::Request() {
  if (Device::Current().IsIos()) Services::Current().review->RequestReview();
}

}  // namespace lk
