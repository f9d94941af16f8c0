/*
 * Reports dungeon battles and sweeps to the backend, for ordinary dungeons and for special ones,
 * and loads their daily limits. A played battle goes through a start and an end report, a sweep
 * through a start with isSkip and an end report of its own. Rewards in an end answer are not added
 * to the cache: they are bound to the caller's callback, which runs after ReloadThen has loaded
 * player info and inventory again. Clear records are the exception, as they are read straight from
 * the answer into User.
 */
#include "backend/server_network_manager.h"

namespace lk {
namespace {

// Holds what both kinds of start send; ReportDungeonStart adds its own keys to it. The team is the
// one in User.DungeonSlotInfo at the time of the call, so it has to be set before the start is
// reported.
Json StartArguments(const UserModel& user, int dungeonIndex, int floorIndex, bool isSkip, int playCount) {
  return {{"currentCharacterSlotInfo", user.DungeonSlotInfo.ToJson()},
          {"selectedDungeonIndex", dungeonIndex},
          {"selectedFloorIndex", floorIndex},
          {"isSkip", isSkip},
          {"playCount", playCount}};
}

// Reloads what an end report changed. When both reloads fail, the caller hears of it once.
void ReloadThen(ServerNetworkManager& gateway, Callback<> onSuccess, FailureCallback onFailure) {
  // Both reloads share this count, so a third reload here would need a 3.
  const Callback<> done = AfterAll(2, std::move(onSuccess));
  // The flag lives on the heap because callbacks are copied, and each copy has to see the same
  // flag. std::exchange returns the old value: the first failure gets false and reports, the
  // second gets true and stays silent.
  const auto failed = [told = std::make_shared<bool>(false), onFailure] {
    if (!std::exchange(*told, true)) onFailure();
  };
  gateway.GetPlayerInfo(done, failed);
  gateway.GetInventory(false, done, failed);
}

// Builds the answer handler for both sweep reports, whose answers have the same keys. The
// callbacks are captured by value because the handler runs after this function has returned. The
// gateway is captured by reference, so it has to be alive when the answer comes.
auto SweepEndHandler(ServerNetworkManager& gateway, ServerNetworkManager::OnSweepEnd onSuccess,
                     FailureCallback onFailure) {
  return [=, &gateway](const Answer& answer) {
    // The values are bound in the order of OnSweepEnd's parameters. Most of them are plain ints,
    // so a swapped pair would compile and show the wrong reward. A missing amount counts as 0.
    ReloadThen(gateway,
               std::bind_front(onSuccess, answer.Get("rewardTotalExp", 0), answer.Get("rewardTotalGold", 0),
                               answer.Get("rewardTotalGem", 0), answer.Get("rewardBigPotion", 0),
                               answer.Get("rewardNormalPotion", 0), answer.Get("rewardSmallPotion", 0),
                               answer.Get<DungeonSkipRewardListModel>("rewardItemsList")),
               onFailure);
  };
}

}  // namespace

void ServerNetworkManager::GetDungeonHardDailyLimit(Callback<> onSuccess, FailureCallback onFailure) {
  const auto function = ServerFunction("dailyAllowedCountAndUsedCounts", "GetDungeonHardDailyLimit",
                                       "Refresh Get Dungeon Hard Daily Limit");
  // The hard and the special limit come from the same server function. The name argument selects
  // which one is meant, and each has its own list in the cache.
  Request(function, {{"name", "dungeon_hard"}}, onSuccess, onFailure,
          [this](const Answer& answer) { answer.Read("result", DungeonHardDailyLimitAndUseList); });
}

void ServerNetworkManager::GetDungeonSpecialDailyLimit(Callback<> onSuccess, FailureCallback onFailure) {
  const auto function = ServerFunction("dailyAllowedCountAndUsedCounts", "GetDungeonSpecialDailyLimit",
                                       "Refresh Get Dungeon Special Daily Limit");
  Request(function, {{"name", "dungeon_special"}}, onSuccess, onFailure,
          [this](const Answer& answer) { answer.Read("result", DungeonSpecialDailyLimitAndUseList); });
}

void ServerNetworkManager::ReportDungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSkip, int playCount,
                                              Callback<> onSuccess, FailureCallback onFailure) {
  Json arguments = StartArguments(User, dungeonIndex, floorIndex, isSkip, playCount);
  arguments["isHard"] = isHard;
  arguments["isNewWingPolicy"] = true;
  // Emptied before the request is sent, whatever its outcome.
  recentMatchList.clear();
  const auto function =
      ServerFunction("dungeonStart", "ReportDungeonStart", "Report Dungeon Start Result").Unannounced();
  Request(function, arguments, onSuccess, onFailure, [=, this](const Answer&) {
    // A battle counts for its quest when its scene starts, which a sweep never does.
    if (isSkip) UpdateDailyQuestProgress(isHard ? "quest_002" : "quest_001", playCount, {}, {});
  });
}

void ServerNetworkManager::ReportDungeonSpecialStart(int dungeonIndex, int floorIndex, bool isSkip, int playCount,
                                                     Callback<> onSuccess, FailureCallback onFailure) {
  recentMatchList.clear();
  const auto function =
      ServerFunction("dungeonSpecialStart", "ReportDungeonSpecialStart", "Report Dungeon Special Start Result")
          .Unannounced();
  Request(function, StartArguments(User, dungeonIndex, floorIndex, isSkip, playCount), onSuccess, onFailure,
          [=, this](const Answer&) {
            // Only sweeps of dungeons 1 and 2 count for a quest. The check has to come before the
            // choice below, which takes anything but 1 for quest_004: index 2 with a playCount of
            // 5 passes 5 to quest_004, while index 3 has to leave here.
            if (!isSkip || (dungeonIndex != 1 && dungeonIndex != 2)) return;
            UpdateDailyQuestProgress(dungeonIndex == 1 ? "quest_003" : "quest_004", playCount, {}, {});
          });
}

void ServerNetworkManager::ReportDungeonEnd(int dungeonIndex, int floorIndex, bool isHard, bool isClear,
                                            bool isUseBooster, int star, OnDungeonEnd onSuccess,
                                            FailureCallback onFailure) {
  const Json arguments{{"clearedDungeonIndex", dungeonIndex},
                       {"clearedFloorIndex", floorIndex},
                       {"isHard", isHard},
                       {"isClear", isClear},
                       {"isUseBooster", isUseBooster},
                       {"star", star}};
  const auto function = ServerFunction("dungeonEnd", "ReportDungeonEnd", "Report Dungeon End Result").Unannounced();
  RequestThen(function, arguments, onFailure, [=, this](const Answer& answer) {
    // The key rewardItems is read twice, once as ingredients and once as memory pieces, so the
    // caller gets the same list in both forms. The values are bound now, as the answer is only a
    // reference and the callback runs later.
    auto reported = std::bind_front(onSuccess, answer.Get("rewardExp", 0), answer.Get("rewardGold", 0),
                                    answer.Get("rewardGem", 0), answer.Get<IngredientListModel>("rewardItems"),
                                    answer.Get<MemoryPieceListModel>("rewardItems"));
    // A lost battle leaves the clear records alone. After a win both are written together, so a
    // failed read of the hard record does not leave a new normal one beside an old hard one.
    if (isClear) {
      ReadThenWrite(std::tie(User.DungeonNormalClearInfo, User.DungeonHardClearInfo), [&](auto& normal, auto& hard) {
        answer.Read("dungeonClearNormal", normal);
        answer.Read("dungeonClearHard", hard);
      });
    }
    // The rewards reach the cache only through this reload. Adding them to Inventory here as well
    // would repeat what the reload is there to bring.
    ReloadThen(*this, std::move(reported), onFailure);
  });
}

void ServerNetworkManager::ReportDungeonSpecialEnd(int dungeonIndex, int floorIndex, bool isClear, int star,
                                                   OnSpecialDungeonEnd onSuccess, FailureCallback onFailure) {
  const Json arguments{
      {"clearedDungeonIndex", dungeonIndex}, {"clearedFloorIndex", floorIndex}, {"isClear", isClear}, {"star", star}};
  const auto function =
      ServerFunction("dungeonSpecialEnd", "ReportDungeonSpecialEnd", "Report Dungeon Special End Result").Unannounced();
  RequestThen(function, arguments, onFailure, [=, this](const Answer& answer) {
    // Special dungeons report no exp and no items, but three sizes of potion, so the bound values
    // follow OnSpecialDungeonEnd and not OnDungeonEnd.
    auto reported = std::bind_front(onSuccess, answer.Get("rewardGold", 0), answer.Get("rewardGem", 0),
                                    answer.Get("rewardBigPotion", 0), answer.Get("rewardNormalPotion", 0),
                                    answer.Get("rewardSmallPotion", 0));
    // This is a single field, so there is no second record to keep in step through ReadThenWrite.
    if (isClear) answer.Read("dungeonClearSpecial", User.DungeonSpecialClearInfo);
    ReloadThen(*this, std::move(reported), onFailure);
  });
}

void ServerNetworkManager::ReportDungeonEndSkipped(int dungeonIndex, int floorIndex, int playCount, bool isHard,
                                                   bool isUseBooster, OnSweepEnd onSuccess, FailureCallback onFailure) {
  // A sweep sends the number of plays in place of a star count and a clear flag, and no clear
  // record is read from its answer.
  const Json arguments{{"selectedDungeonIndex", dungeonIndex},
                       {"selectedFloorIndex", floorIndex},
                       {"playCount", playCount},
                       {"isHard", isHard},
                       {"isUseBooster", isUseBooster}};
  const auto function =
      ServerFunction("dungeonEndSkipped", "ReportDungeonEndSkipped", "Report Dungeon End Skipped Result").Unannounced();
  RequestThen(function, arguments, onFailure, SweepEndHandler(*this, onSuccess, onFailure));
}

void ServerNetworkManager::ReportDungeonSpecialEndSkipped(int dungeonIndex, int floorIndex, int playCount,
                                                          OnSweepEnd onSuccess, FailureCallback onFailure) {
  // Has no isHard or isUseBooster, unlike the report for ordinary dungeons.
  const Json arguments{
      {"selectedDungeonIndex", dungeonIndex}, {"selectedFloorIndex", floorIndex}, {"playCount", playCount}};
  const auto function =
      ServerFunction("dungeonSpecialEndSkipped", "ReportDungeonSpecialEndSkipped", "Report Dungeon End Skipped Result")
          .Unannounced();
  RequestThen(function, arguments, onFailure, SweepEndHandler(*this, onSuccess, onFailure));
}

}  // namespace lk
