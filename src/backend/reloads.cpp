/*
 * Reloads the inventory, the player record and the news from the backend into the gateway's cache.
 * GetInventory collects its answers in an InventoryReload of its own, which the helpers of the
 * unnamed namespace fill, and PublishInventory then merges it into the cached Inventory. The
 * reload numbers decide which of several overlapping reloads may replace the items and which the
 * player data. The callers hear of a success only after the cache has been written.
 */
#include "backend/server_network_manager.h"
#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/rounding.h"
#include "base/strings.h"
#include "core/balance/balance_tables.h"
#include "engine/device/device.h"

namespace lk {
namespace {

// Null for a hero that the balance tables do not know, whether or not its item carries its growth. Such a hero has no
// stats for any screen to show, and failing the reload for it would fail every login of its owner, so it is left out
// with a warning and the rest is read.
HeroPtr OwnedHero(const ItemInstance& item) {
  if (!Balance().GetCharacterGrowth(item.ItemId)) {
    LogWarning(
        Format("ServerNetworkManager.GetInventory: The owned {0} is left out, as the balance tables have no "
               "growth row for it",
               item.ItemId));
    return nullptr;
  }
  // An item without custom data records no growth, so its hero starts from the defaults for its
  // id.
  if (!item.CustomData.empty()) return std::make_shared<CharacterInstanceModel>(item.ItemId, item.CustomData);
  return MakeDefaultHero(item.ItemId);
}

// Sorts one owned item by parts of its id, and the order of the tests matters: an id with both
// "package" and "character" in it is listed as a package and never read as a hero. The two
// excluded package ids skip the purchase lists and go on to the tests below.
void ReadItem(const ItemInstance& item, InventoryModel& inventory) {
  const std::string& id = item.ItemId;
  if (Contains(id, "package") && id != "bundle_package_daily_30" && id != "bundle_package_summon_stone") {
    if (Contains(id, "bundle_package_growth")) return inventory.PurchasedGrowthPackageList.push_back(id);
    // Each month's hero package has the same id, so its name tells which one was bought.
    return inventory.PurchasedNormalPackageList.push_back(id == "bundle_package_monthly_hero" ? item.DisplayName : id);
  }
  if (Contains(id, "character")) {
    if (HeroPtr hero = OwnedHero(item)) inventory.PurchasedCharacterList.push_back(std::move(hero));
    return;
  }
  for (const ExpPotionType potion : {ExpPotionType::SMALL, ExpPotionType::NORMAL, ExpPotionType::BIG}) {
    if (Contains(id, ExpPotionItemId(potion))) inventory.ExpPotion(potion) = item.RemainingUses;
  }
  // The instance id is kept beside the count. The ticket ids are compared whole, so an item that
  // matches none of them changes no ticket.
  const ConsumableItemModel tickets{item.ItemInstanceId, item.RemainingUses};
  if (id == "ticket_skip") inventory.SkipTicket = tickets;
  if (id == "ticket_gacha") inventory.GachaTicket = tickets;
  if (id == "ticket_booster") inventory.BoosterTicket = tickets;
}

void ReadCurrencies(const InventoryResult& result, InventoryModel& inventory) {
  const Answer balances(ToJsonValue(result.VirtualCurrency));
  balances.Read("GD", inventory.Gold);
  balances.Read("GE", inventory.Gem);
  balances.Read("FE", inventory.Feather);
  balances.Read("FR", inventory.FeatherRecharingTicket);
  balances.Read("DR", inventory.DailyRewardTicket);
  balances.Read("DT", inventory.DailyThirty);
  balances.Read("AD", inventory.AdTicket);
  balances.Read("GP", inventory.GachaPoint);
  balances.Read("FP", inventory.FirstPackagePurchaseToken);
  // The backend tells how many seconds are left, which would be outdated as soon as it is stored,
  // so the moment itself is kept: 60 seconds left at 1,000 gives 1,060. Without an entry the new
  // inventory keeps its initial value.
  if (const auto recharge = result.SecondsToRecharge.find("FR"); recharge != result.SecondsToRecharge.end()) {
    inventory.FeatherRecharingLeftTime = Clock::EpochSeconds() + recharge->second;
  }
}

// These two cover the part of the inventory that the backend keeps as player data.
void ReadPlayerData(const Answer& data, InventoryModel& inventory) {
  data.Read("max_feather_count", inventory.MaxFeather);
  data.Read("owned_ingredient_list", inventory.OwnedIngredientInfo);
  data.Read("owned_memory_piece_list", inventory.OwnedMemoryPieceInfo);
  data.Read("token_Arena", inventory.ArenaToken);
  data.Read("token_Gacha", inventory.GachaToken);
  data.Read("token_Guild", inventory.GuildToken);
  data.Read("token_Trade", inventory.TradeToken);
}

// Must name the same fields as ReadPlayerData. PublishInventory starts from the reload's
// inventory, so a field missing here would fall back to its initial value after each published
// reload with skipUserInfo, which never reads it.
void CopyPlayerData(const InventoryModel& from, InventoryModel& to) {
  to.MaxFeather = from.MaxFeather;
  to.OwnedIngredientInfo = from.OwnedIngredientInfo;
  to.OwnedMemoryPieceInfo = from.OwnedMemoryPieceInfo;
  to.ArenaToken = from.ArenaToken;
  to.GachaToken = from.GachaToken;
  to.GuildToken = from.GuildToken;
  to.TradeToken = from.TradeToken;
}

// For 5 March 2024 this gives "3/5/2024" in English, "2024-03-05" in Korean or an unlisted
// language, and "2024/03/05" in the rest.
std::string ShortDate(int64_t unixSeconds) {
  const DateTime date = DateTime::FromUnix(static_cast<double>(unixSeconds));
  const SystemLanguage language = Device::Current().language;
  const char* pattern = language == SystemLanguage::English                                       ? "{1}/{2}/{0}"
                        : language == SystemLanguage::Korean || language == SystemLanguage::Other ? "{0}-{1:D2}-{2:D2}"
                                                                                                  : "{0}/{1:D2}/{2:D2}";
  return Format(pattern, date.Year, date.Month, date.Day);
}

}  // namespace

// What one reload has gathered so far, shared by its answer handlers. The expirations are kept
// apart because they end up in fields of the gateway outside the inventory.
struct ServerNetworkManager::InventoryReload {
  int number = 0;
  bool skipUserInfo = false;
  InventoryModel inventory;
  std::map<std::string, int64_t> expirations;  // By item id.
};

// The cached inventory stays whole until every answer of the reload has come, and is then replaced at once: emptied
// when the reload starts, it would show a player who owns nothing on every screen drawn meanwhile, and after a failure
// until the next reload.
void ServerNetworkManager::GetInventory(bool skipUserInfo, Callback<> onSuccess, FailureCallback onFailure) {
  loginChainPhaseText = "Retrieving Inventory Data";
  // The number is taken when the reload starts, not when its answers come, so it tells which
  // request is newer. The first reload gets 1, which beats the 0 that stands for nothing published
  // yet.
  const auto reload = std::make_shared<InventoryReload>(InventoryReload{++reloadsStarted_, skipUserInfo});
  const auto publish = [=, this] {
    PublishInventory(*reload);
    // The charge has to follow the publishing: it adds to the cached Inventory.Feather, and a
    // later replacement of the inventory would lose what it added. With a recharging ticket,
    // onSuccess waits for the charge's answer, and a failed charge ends in onFailure although the
    // inventory is already published.
    reload->inventory.FeatherRecharingTicket > 0 ? RequestChargingFeather(onSuccess, onFailure) : onSuccess();
  };
  // Each handler calls `answered` as its last step, so one that throws or never runs leaves the
  // count short and nothing is published.
  const Callback<> answered = AfterAll(skipUserInfo ? 1 : 2, Handle(onFailure, publish));

  const auto readItems = [=](const InventoryResult& result) {
    Log("ServerNetworkManager.GetInventory");
    for (const ItemInstance& item : result.Inventory) {
      ReadItem(item, reload->inventory);
      reload->expirations[item.ItemId] = item.Expiration;
    }
    ReadCurrencies(result, reload->inventory);
    if (skipUserInfo) Log("ServerNetworkManager.GetInventory: Use previous data");
    answered();
  };
  Client().GetUserInventory(Handle(onFailure, readItems), Fail(onFailure));
  // The reload's player data then stays at its initial values, and PublishInventory takes the
  // cached values in their place.
  if (skipUserInfo) return;

  const auto readData = [=](const TextMap& data) {
    Log("ServerNetworkManager.GetInventory: GetUserReadOnlyData");
    ReadPlayerData(Answer(data), reload->inventory);
    answered();
  };
  Client().GetUserReadOnlyData(Handle(onFailure, readData), Fail(onFailure));
}

// Items and player data are judged separately. Say reload 1 asks for both and reload 2 skips the
// player data but answers first: 2 is above 0, so its items are published with the cached player
// data. When reload 1 arrives, 1 is not above 2, so its items are dropped, but its player data is
// still the newest and is taken.
void ServerNetworkManager::PublishInventory(InventoryReload& reload) {
  const bool newerItems = reload.number > itemsReload_;
  const bool newerData = !reload.skipUserInfo && reload.number > playerDataReload_;
  InventoryModel next = newerItems ? reload.inventory : Inventory;
  CopyPlayerData(newerData ? reload.inventory : Inventory, next);
  // Runs on the merged copy, after both halves are in place and before the cache is replaced.
  next.ApplySubStars();
  Inventory = std::move(next);
  if (newerData) playerDataReload_ = reload.number;
  if (!newerItems) return;
  itemsReload_ = reload.number;
  // Each of these items expires when its package can be bought again. An item that the reload did
  // not contain leaves the earlier time as it was.
  for (const auto& [id, expiration] : reload.expirations) {
    if (id == "bundle_package_first_purchase_2") nextAvailableWeeklyPackageTimeSeconds = expiration;
    if (id == "bundle_package_first_purchase_3") nextAvailableWeeklyBoosterPackageTimeSeconds = expiration;
    if (id == "bundle_package_first_purchase_4") nextAvailableMonthlyPackageTimeSeconds = expiration;
  }
}

// The answer tells how many feathers were added, not the new total, so it is added to the cached
// number; an answer without the field adds 0.
void ServerNetworkManager::RequestChargingFeather(Callback<> onSuccess, FailureCallback onFailure) {
  Request({"featherRecharging", "RequestCharingFeather", "Request Charing Feather Result"}, {}, onSuccess, onFailure,
          [this](const Answer& answer) { Inventory.Feather += answer.Get("rechargedFeather", 0); });
}

void ServerNetworkManager::GetPlayerInfo(Callback<> onSuccess, FailureCallback onFailure) {
  const auto read = [=, this](const TextMap& data) {
    Log("ServerNetworkManager.GetPlayerInfo");
    ReadPlayerInfo(Answer(data));
    // Called inside the handler that Handle wraps, so it is skipped when reading the record
    // throws, and onFailure runs instead.
    onSuccess();
  };
  Client().GetUserReadOnlyData(Handle(onFailure, read), Fail(onFailure));
}

void ServerNetworkManager::GetTitleNews(Callback<> onSuccess, FailureCallback onFailure) {
  // Emptied at once, so old notices are gone while the answer is awaited and after a failure.
  NoticeList.clear();
  const auto read = [=, this](const std::vector<NewsItem>& news) {
    Log("SeverNetworkManager.GetTitleNews");
    // Emptied again because two requests may overlap: both clear the list before either answer
    // comes, and the second answer would otherwise append its notices to the first one's.
    NoticeList.clear();
    for (const NewsItem& item : news) {
      const int seconds = RoundToInt(Clock::ToDeviceEpoch(static_cast<double>(item.Timestamp)));
      NoticeList.push_back({item.NewsId, ShortDate(item.Timestamp), seconds, item.Title, item.Body});
    }
    // Newest first. The stable sort leaves notices of the same second in the order in which the
    // backend sent them.
    std::stable_sort(NoticeList.begin(), NoticeList.end(),
                     [](const NoticeModel& a, const NoticeModel& b) { return a.TimeSeconds > b.TimeSeconds; });
    onSuccess();
  };
  Client().GetTitleNews(Setting.MaxNoticeListCount, Handle(onFailure, read), Fail(onFailure));
}

}  // namespace lk
