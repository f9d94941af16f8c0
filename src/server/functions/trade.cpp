/*
 * Sends teams of heroes to trade regions, each from a numbered slot, and pays them when they
 * return. `startTrade` makes its checks, takes the cargo and stores the trade with its rewards
 * already worked out. `endTrade` pays those stored rewards and frees the slot. The trade lives in
 * the notes and its team under a key of its own, so both must be written and cleared together.
 */
#include "core/balance/mine_trade_rules.h"
#include "core/records/mine_trade.h"
#include "server/teams.h"

namespace lk::server {
namespace {

constexpr std::string_view kCounter = "trade";

std::string SlotKey(int slot) { return "trade/" + std::to_string(slot); }
std::string TeamKey(int slot) { return "character_slot_trade_" + std::to_string(slot); }

// The slot number and completion are worked out on each load, so stored values for them do not
// count. `FinishTimestamp` is in minutes: a trade that finishes at minute 20 is complete from
// second 1200 on.
TradeDataModel LoadSlot(const Call& call, int slot) {
  TradeDataModel trade = call.player.notes.Get<TradeDataModel>(SlotKey(slot));
  trade.SlotNumber = slot;
  if (!trade.IsDeployed) trade.RegionId = kFreeTradeRegion;
  trade.IsCompleted = trade.IsDeployed && call.Now() / kSecondsPerMinute >= trade.FinishTimestamp;
  return trade;
}

std::vector<TradeDataModel> LoadSlots(const Call& call) {
  std::vector<TradeDataModel> slots;
  for (int slot = 1; slot <= kTradeSlotCount; ++slot) slots.push_back(LoadSlot(call, slot));
  return slots;
}

Json DescribeTrades(const Call& call) {
  return {{"tradeDataList", ToJsonText(LoadSlots(call))},
          {"dailyLimitLeft", call.player.LeftToday(kCounter, kDailyTradeCount)}};
}

const TradeRegionInfoModel& Region(const Call& call, std::string_view id) {
  for (const auto& region : call.rules.Title<TradeRegionInfoListModel>("balance_trade_json").TradeRegionInfoList) {
    if (region.RegionId == id) return region;
  }
  Refuse("no such region");
}

// Takes the ingredients from the player, and returns how many they are.
int LoadCargo(Player& player, const TradeRegionInfoModel& region, const std::vector<IngredientModel>& cargo) {
  int total = 0;
  for (const auto& [id, count] : cargo) {
    Require(IsTradeGood(id, region.IngredientTier), "the region does not take that");
    // Comparing with the room left avoids adding a huge count to `total`. With a limit of 10 and 7
    // loaded, 3 more fit and 4 are refused.
    Require(count > 0 && count <= region.MaxIngredientCount - total, "the cargo does not fit");
    player.Spend(id, count);
    total += count;
  }
  return total;
}

}  // namespace

SERVER_FUNCTION(tradeRefresh) { return DescribeTrades(call); }

SERVER_FUNCTION(startTrade) {
  Player& player = call.player;
  const TradeRegionInfoModel& region = Region(call, call.Text("targetRegionId"));
  Require(player.Level() >= region.UnlockLevel, "the region is locked");
  RequireOrTell(player.LeftToday(kCounter, kDailyTradeCount) > 0, "exceeded_daily_limit");
  TradeDataModel trade = LoadSlot(call, call.Int("targetTeamNumber", 1, kTradeSlotCount));
  RequireOrTell(!trade.IsDeployed, "trade_over_limit");

  const Team heroes = ReadTeam(call, {.min_level = region.UnlockLevel});
  // The chosen slot is free by now and is skipped here, so only the other teams away can clash
  // over the region or a hero.
  for (const TradeDataModel& other : LoadSlots(call)) {
    if (!other.IsDeployed) continue;
    Require(other.RegionId != region.RegionId, "a team is in that region already");
    Require(!ShareAHero(heroes, LoadTeam(player, TeamKey(other.SlotNumber))), "a hero is away");
  }

  trade.RegionId = region.RegionId;
  trade.IsDeployed = true;
  // Rounds down to a whole minute: leaving at second 1000 for 3600 seconds gives minute 76, which
  // begins at second 4560.
  trade.FinishTimestamp = static_cast<int>((call.Now() + region.TradeTime) / kSecondsPerMinute);
  trade.IngredientList = call.Record<std::vector<IngredientModel>>("ingredientList");
  // Twelve ingredients at a rate of 2 make 24 tokens. Both rewards are fixed at departure, so a
  // later change of the rules leaves this trade alone.
  trade.TradeTokenReward = LoadCargo(player, region, trade.IngredientList) * region.IngredientPerToken;
  trade.GoldReward = region.GoldReward;
  player.UseToday(kCounter, kDailyTradeCount);
  // The slot must be stored before the answer is built, since `LoadSlots` reads the notes again.
  player.notes.Set(SlotKey(trade.SlotNumber), trade);
  StoreTeam(player, TeamKey(trade.SlotNumber), heroes);
  return {{"tradeDataList", ToJsonText(LoadSlots(call))},
          {"updatedIngredientList", player.data.Get<IngredientListModel>("owned_ingredient_list").ToJson()}};
}

// An expedition that has come home in the meantime costs no gems.
SERVER_FUNCTION(endTrade) {
  Player& player = call.player;
  const TradeDataModel trade = LoadSlot(call, call.Int("targetTeamNumber", 1, kTradeSlotCount));
  const bool with_gems = call.Bool("isEndWithGem");
  Require(trade.IsDeployed, "nobody is away");
  Require(trade.IsCompleted || with_gems, "the team is still on the road");
  const int price = trade.IsCompleted ? 0 : Region(call, trade.RegionId).FinishGemPrice;
  player.Spend(kGem, price);
  player.Grant(kGold, trade.GoldReward);
  player.Grant(kTradeToken, trade.TradeTokenReward);
  // With the note gone the slot loads as free, so the same trade cannot be paid twice, and the
  // answer below already shows it empty.
  player.notes.Erase(SlotKey(trade.SlotNumber));
  StoreTeam(player, TeamKey(trade.SlotNumber), Team(kTeamSize));

  Json answer = DescribeTrades(call);
  answer["usedGem"] = price;
  answer["goldReward"] = trade.GoldReward;
  answer["tradeTokenReward"] = trade.TradeTokenReward;
  return answer;
}

}  // namespace lk::server
