/*
 * Talks to the backend for the arena and the champion arena, which have the same flow but separate
 * models, teams and server functions. A refresh writes the standing into the cached model, adds
 * received currency to Inventory and hands the news to the caller. A battle is reported twice, at
 * its start with the team and the opponent, and at its end with the outcome. The new rating from
 * an end report goes only to the callback; the cached rating changes with the next refresh.
 */
#include "backend/server_network_manager.h"
#include "engine/device/preferences.h"

namespace lk {
namespace {

// The backend may answer 0 for a player without a rating.
int RatingAt(const Answer& answer, std::string_view key, int absent) {
  // A missing key and a 0 mean different things. With absent at 1400, no key gives 1400, a 0 gives
  // kDefaultRating and 1550 stays 1550.
  if (!answer.Has(key)) return absent;
  const int rating = answer.Require<int>(key);
  return rating == 0 ? kDefaultRating : rating;
}

// Shared by both arenas, so each model passed in needs DailyLimitLeft, Position and EloRating.
template <class Model>
void ReadStanding(const Answer& answer, Model& arena) {
  answer.Read("dailyLimitLeft", arena.DailyLimitLeft);
  // The backend counts positions from 0 and the cache from 1, so a 4 is stored as 5. The increment
  // depends on Read's result: without a position in the answer, the stored one, already shifted,
  // must not be shifted again.
  if (answer.Read("position", arena.Position)) ++arena.Position;
  // The current rating is the fallback, so an answer without one changes nothing.
  arena.EloRating = RatingAt(answer, "eloRating", arena.EloRating);
}

}  // namespace

void ServerNetworkManager::RefreshArena(Callback<ArenaNews> onSuccess, FailureCallback onFailure) {
  RequestThen({"arenaRefresh", "RefreshArena", "Refresh Arena Result"}, {}, onFailure, [=, this](const Answer& answer) {
    const ArenaNews news{answer.Get("receivedToken", 0), answer.Get("receivedGem", 0), answer.Get("win", 0),
                         answer.Get("recentWin", 0),     answer.Get("lose", 0),        answer.Get("recentLose", 0)};
    // The lambda fills what ReadThenWrite hands it, not Arena itself, so an answer that fails to
    // convert halfway leaves the cached standing as it was.
    ReadThenWrite(std::tie(Arena), [&](ArenaModel& arena) {
      answer.Read("cooldownLeft", arena.CooldownLeft);
      ReadStanding(answer, arena);
      answer.Read("rewardRate", arena.RewardRate);
    });
    // Has to follow the write above, as it saves the cached rating and not the raw answer: a 0
    // from the backend is saved as kDefaultRating.
    if (answer.Has("eloRating")) Preferences::SetString("last_elo_rating", std::to_string(Arena.EloRating));
    // Added after the reads, so an answer that fails in them credits nothing.
    Inventory.ArenaToken += news.receivedTokens;
    Inventory.Gem += news.receivedGems;
    onSuccess(news);
  });
}

void ServerNetworkManager::SetArenaDefenceSlotCharacters(Callback<> onSuccess, FailureCallback onFailure) {
  const auto function =
      ServerFunction("setArenaDefenceTeam", "SetArenaDefenceSlotCharacters", "Set Arena Slot Characters");
  // The team is taken from User, so the caller has to put the new slots there before the call. The
  // answer is not read.
  Request(function, TeamArguments(User.ArenaDefenceSlotInfo), onSuccess, onFailure);
}

void ServerNetworkManager::ReportArenaStart(const std::string& opponentId, Callback<> onSuccess,
                                            FailureCallback onFailure) {
  // Cleared before the request goes out, so the list is empty even if the start fails.
  recentMatchList.clear();
  Request({"arenaStart", "ReportArenaStart", "Report Arena Start Result"},
          TeamArguments(User.ArenaSlotInfo, {{"opponentId", opponentId}}), onSuccess, onFailure);
}

void ServerNetworkManager::ReportArenaEnd(bool isWin, bool isSuspiciousIfWin, Callback<int, int, int> onSuccess,
                                          FailureCallback onFailure) {
  const Json arguments{{"isWin", isWin}, {"isSuspiciousIfWin", isSuspiciousIfWin}};
  RequestThen({"arenaEnd", "ReportArenaEnd", "Report Arena End Result"}, arguments, onFailure,
              [=, this](const Answer& answer) {
                const int gems = answer.Get("rewardGem", 0), newElo = answer.Get("myNewElo", kDefaultRating);
                const int oldBestElo = answer.Get("myOldBestElo", kDefaultRating);
                // The gems are credited here, while both ratings are only passed on.
                Inventory.Gem += gems;
                onSuccess(newElo, oldBestElo, gems);
              });
}

void ServerNetworkManager::UnlockArenaLimit(bool isDailyLimitUnlock, bool isCooldownUnlock, Callback<> onSuccess,
                                            FailureCallback onFailure) {
  // One server function lifts either limit, chosen by the flags. Nothing in the cache changes
  // here, which is why both callers reload afterwards.
  Request({"arenaUnlockLimit", "UnlockArenaLimit", "Unlock Arena Limit Result"},
          {{"unlockDailyLimit", isDailyLimitUnlock}, {"unlockCooltime", isCooldownUnlock}}, onSuccess, onFailure);
}

void ServerNetworkManager::ResetArenaDailyLimit(Callback<ArenaNews> onSuccess, FailureCallback onFailure) {
  UnlockArenaLimit(
      true, false, [=, this] { ReloadAfterArenaUnlock(onSuccess, onFailure); }, onFailure);
}

void ServerNetworkManager::ResetArenaCooldown(Callback<ArenaNews> onSuccess, FailureCallback onFailure) {
  UnlockArenaLimit(
      false, true, [=, this] { ReloadAfterArenaUnlock(onSuccess, onFailure); }, onFailure);
}

void ServerNetworkManager::ReloadAfterArenaUnlock(Callback<ArenaNews> onSuccess, FailureCallback onFailure) {
  const auto onRefreshed = [=, this](ArenaNews news) {
    const auto onReloaded = [=] { onSuccess(news); };
    // Runs after the refresh and not beside it: RefreshArena adds its tokens and gems to the
    // cached Inventory, and only then is the inventory loaded. The news is held back until that is
    // done. If this load fails the caller gets onFailure, although the unlock and the refresh went
    // through.
    GetInventory(false, onReloaded, onFailure);
  };
  RefreshArena(onRefreshed, onFailure);
}

void ServerNetworkManager::RefreshChampionArena(Callback<ChampionArenaNews> onSuccess, FailureCallback onFailure) {
  RequestThen({"championArenaRefresh", "RefreshChampionArena", "Refresh Champion Arena Result"}, {}, onFailure,
              [=, this](const Answer& answer) {
                // A missing last season rating stays 0, while a 0 that was sent becomes
                // kDefaultRating. The position goes from counting from 0 to counting from 1: 6
                // becomes 7, and a missing one becomes -1 + 1 = 0, which no real position gives.
                const ChampionArenaNews news{RatingAt(answer, "lastSeasonEloRating", 0),
                                             answer.Get("lastSeasonPosition", -1) + 1,
                                             answer.Get("lastSeasonReceivedGem", 0), answer.Get("recentEloChange", 0)};
                // The standing and the battle record are written together or not at all.
                ReadThenWrite(std::tie(ChampionArena, ChampionArenaBattleRecord), [&](auto& arena, auto& record) {
                  answer.Read("currentSeason", arena.CurrentSeason);
                  ReadStanding(answer, arena);
                  if (answer["battleRecord"] != Json("")) answer.Read("battleRecord", record);
                });
                Inventory.Gem += news.lastSeasonRecievedGems;
                onSuccess(news);
              });
}

void ServerNetworkManager::SetChampionArenaDefenceSlotCharacters(Callback<> onSuccess, FailureCallback onFailure) {
  const auto function = ServerFunction("setChampionArenaDefenceTeam", "SetChampionArenaDefenceSlotCharacters",
                                       "Set Champion Arena Slot Characters");
  // The champion arena keeps its own defence slots in User, apart from those of the arena.
  Request(function, TeamArguments(User.ArenaChampionDefenceSlotInfo), onSuccess, onFailure);
}

void ServerNetworkManager::ReportChampionArenaStart(const std::string& opponentId, Callback<> onSuccess,
                                                    FailureCallback onFailure) {
  recentMatchList.clear();
  Request({"championArenaStart", "ReportChampionArenaStart", "Report Champion Arena Start Result"},
          TeamArguments(User.ArenaChampionSlotInfo, {{"opponentId", opponentId}}), onSuccess, onFailure);
}

void ServerNetworkManager::ReportChampionArenaEnd(bool isWin, bool isSuspiciousIfWin, Callback<int> onSuccess,
                                                  FailureCallback onFailure) {
  // The season is the cached one, so RefreshChampionArena has to have filled it before a battle is
  // reported.
  const Json arguments{
      {"isWin", isWin}, {"season", ChampionArena.CurrentSeason}, {"isSuspiciousIfWin", isSuspiciousIfWin}};
  RequestThen({"championArenaEnd", "ReportChampionArenaEnd", "Report Champion Arena End Result"}, arguments, onFailure,
              [=](const Answer& answer) { onSuccess(answer.Get("myNewElo", kDefaultRating)); });
}

}  // namespace lk
