// The operations of the backend client that belong to no one feature.
#include <algorithm>

#include "server/call.h"

namespace lk::server {
namespace {

constexpr int kMaxBoardWindow = 100;
constexpr int kMaxNewsCount = 100;
constexpr size_t kMaxWritableKeys = 16;
// For a key and its value together: a key of 24 bytes leaves 1000 for the value.
constexpr size_t kMaxWritableBytes = 1024;

}  // namespace

SERVER_OPERATION(getTitleData) { return {{"Data", ToJsonValue(call.rules.TitleData())}}; }

SERVER_OPERATION(getCatalog) { return {{"Catalog", call.rules.CatalogJson()}}; }

SERVER_OPERATION(getNews) {
  std::vector<Json> news = call.rules.News().Items();
  // Newest first, so that the cut below drops the oldest. Notices of the same time keep their
  // order.
  std::stable_sort(news.begin(), news.end(),
                   [](const Json& a, const Json& b) { return a["Timestamp"].AsInt64() > b["Timestamp"].AsInt64(); });
  news.resize(std::min<size_t>(news.size(), call.Int("Count", 0, kMaxNewsCount)));
  for (Json& notice : news) {
    const Json texts = std::as_const(notice)["Texts"];
    const Json& own = texts[call.player.Language()];
    // Falls back to English for the whole notice, so the title and the body come from the same
    // language.
    const Json& text = own.IsNull() ? texts["en"] : own;
    notice = Json{{"NewsId", notice["NewsId"]},
                  {"Timestamp", notice["Timestamp"]},
                  {"Title", text["Title"]},
                  {"Body", text["Body"]}};
  }
  return {{"News", Json::Array(std::move(news))}};
}

SERVER_OPERATION(getReadOnlyData) { return {{"Data", ToJsonValue(call.player.data.Texts())}}; }

SERVER_OPERATION(updatePlayerData) {
  for (const auto& [key, value] : call.Record<TextMap>("Data")) {
    Require(key.size() + value.size() <= kMaxWritableBytes, "the value is too long");
    call.player.writable.Set(key, value);
  }
  // Counted after writing, because only the stored set tells how many different keys there are:
  // overwriting an existing key adds none.
  Require(call.player.writable.Texts().size() <= kMaxWritableKeys, "too many keys");
  return {};
}

SERVER_OPERATION(getInventory) {
  Json balances = Json::Object();
  Json recharges = Json::Object();
  // Goes through the currency rules and not the stored balances, so a currency that the player
  // never touched is listed too, with its initial amount.
  for (const auto& [code, rule] : call.rules.Server<Json>("currencies").Members()) {
    balances[code] = call.player.Amount(code);
    if (const auto seconds = call.player.SecondsToRecharge(code)) recharges[code] = *seconds;
  }
  return {
      {"Inventory", ToJsonValue(call.player.Items())}, {"VirtualCurrency", balances}, {"SecondsToRecharge", recharges}};
}

SERVER_OPERATION(purchaseItem) {
  const CatalogEntry& entry = call.rules.Item(call.Text("ItemId"));
  // Summons and the like are listed for their price only; functions sell them.
  Require(entry.Bundle || entry.IsStackable, "the item is not sold this way");
  const auto price = entry.VirtualCurrencyPrices.find(call.Text("VirtualCurrency"));
  // The game sends the price that it showed. If the catalog now says 120 and the game sends 100,
  // the purchase is refused instead of charging a sum the player did not see.
  Require(price != entry.VirtualCurrencyPrices.end() && price->second == call.Int("Price"), "that is not the price");
  // Paying comes first: Spend refuses when the balance is too small, and then nothing is granted.
  call.player.Spend(price->first, price->second);
  return {{"Items", Json::Array({ToJsonValue(call.player.GrantItem(entry.ItemId))})}};
}

SERVER_OPERATION(getLeaderboard) {
  const Board board = call.world.GetBoard(call.Text("StatisticName"));
  // The window bounds the answer to 100 entries; further ones are reached through StartPosition.
  const int count = call.Int("MaxResultsCount", 1, kMaxBoardWindow);
  return {{"Leaderboard", ToJsonValue(board.Top(count, call.Int("StartPosition")))}};
}

SERVER_OPERATION(getLeaderboardAroundPlayer) {
  const Board board = call.world.GetBoard(call.Text("StatisticName"));
  // Here the window is placed by the caller's own entry, so no start position is read.
  const int count = call.Int("MaxResultsCount", 1, kMaxBoardWindow);
  return {{"Leaderboard", ToJsonValue(board.Around(call.player.Id(), count))}};
}

}  // namespace lk::server
