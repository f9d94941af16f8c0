#include "platform/local_game_service.h"

#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"

namespace lk {
namespace {

constexpr std::string_view kProfileFile = "game-service-id";

std::string Key(const std::string& name) { return "game_service_" + name; }

// A phone's game service keeps its player apart from the game's settings, so the profile has a file of its own beside
// the preferences, and each copy mends the other: damaged preferences must not part a player from the account that
// the profile signs in to.
std::string ProfileId() {
  const std::string key = Key("user_id");
  const std::string& folder = Device::Current().DataFolder();
  const std::string file = folder.empty() ? "" : folder + "/" + std::string(kProfileFile);
  const std::optional<std::string> kept = file.empty() ? std::nullopt : ReadFile(file);
  std::string id(kept ? Trim(*kept) : "");
  if (!Device::IsRandomId(id)) id = Preferences::GetString(key);
  if (!Device::IsRandomId(id)) id = Device::NewRandomId();
  if (!file.empty() && kept != id && !WriteFileAtomically(file, id)) {
    LogWarning("LocalGameService: the profile could be kept in the preferences only");
  }
  if (Preferences::GetString(key) != id) Preferences::SetString(key, id);
  return id;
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
