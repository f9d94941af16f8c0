#include "platform/local_game_service.h"

#include "base/format.h"
#include "base/random.h"
#include "base/strings.h"
#include "engine/device/preferences.h"

namespace lk {
namespace {

std::string Key(const std::string& name) { return "game_service_" + name; }

std::string ProfileId() {
  const std::string key = Key("user_id");
  if (Preferences::GetString(key).empty()) {
    const uint64_t entropy[] = {Random::FreshSeed(), Random::FreshSeed()};
    Preferences::SetString(key, ToHex({reinterpret_cast<const char*>(entropy), sizeof entropy}));
  }
  return Preferences::GetString(key);
}

}  // namespace

float LocalGameService::Progress(const std::string& achievementId) { return Preferences::GetFloat(Key(achievementId)); }

int64_t LocalGameService::BestScore(const std::string& leaderboardId) {
  return ParseInt64(Preferences::GetString(Key(leaderboardId))).value_or(0);
}

void LocalGameService::SignIn(std::function<void(bool)> done) {
  Services::Current().Later([this, done] {
    if (active_) userId_ = ProfileId();
    done(active_);
  });
}

void LocalGameService::ReportProgress(const std::string& achievementId, float percent) {
  if (percent > Progress(achievementId)) Preferences::SetFloat(Key(achievementId), percent);
}

void LocalGameService::ReportScore(const std::string& leaderboardId, int64_t score) {
  if (score > BestScore(leaderboardId)) Preferences::SetString(Key(leaderboardId), ToString(score));
}

void LocalGameService::ShowAchievements() {
  if (show_view) show_view(View::Achievements);
}

void LocalGameService::ShowLeaderboard() {
  if (show_view) show_view(View::Leaderboard);
}

}  // namespace lk
