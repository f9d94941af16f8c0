// Purchases with currencies, package rewards and the token shops.

#include "backend/server_network_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"

namespace lk {

// The handler is assigned, not added, so a second call replaces the first listener.
void ServerNetworkManager::OnUnsettledRequest(Callback<const std::string&, BackendClient::Settling> hear) {
  Client().on_unsettled = [hear](const std::string& name, BackendClient::Settling settling) { hear(name, settling); };
}

// Matches the exact names under which requests go out. The two token shop names must stay the same
// as those given to ServerFunction in PurchaseTokenShopItem and RefreshTokenShopItemList, or a
// paid call stops counting as a purchase. The free shop lists, requestGemBonus and
// subtractPurchaseToken return false.
bool ServerNetworkManager::IsPurchase(std::string_view name) {
  // A token shop's paid renewal among them, as it is paid for in gems.
  return name == "purchaseItem" || name == "tokenShopPurchaseItem" || name == "tokenShopRefresh";
}

// The reward is claimed as a purchase of one catalog item at price 1 in the currency AD. The
// returned items are ignored and this handler adds no gems to Inventory.
void ServerNetworkManager::ReceiveFreeGem(Callback<> onSuccess, FailureCallback onFailure) {
  const auto done = [=](const BackendClient::Items&) {
    Log("ServerNetworkManager.ReceiveFreeGem");
    onSuccess();
  };
  Client().PurchaseItem("free_gem_ad", "AD", 1, Handle(onFailure, done), Fail(onFailure));
}

// Passes the bought item's instance id, not its catalog id, to onSuccess. The handler leaves the
// cached gold and gems as they were.
void ServerNetworkManager::PurchaseNonInAppProduct(const std::string& itemId, GoodsPriceType priceType, int price,
                                                   Callback<std::string> onSuccess, FailureCallback onFailure) {
  // For example, GEM with a price of 300 is sent as "GE" and 300.
  const char* currency = priceType == GoodsPriceType::GOLD ? "GD" : priceType == GoodsPriceType::GEM ? "GE" : "";
  const auto done = [=](const BackendClient::Items& items) {
    // The at(0) here is also the bounds check for the unchecked items[0] below, so it must stay
    // ahead of it even if the log line goes.
    Log("ServerNetworkManager.PurchaseItem: " + items.at(0).ItemId);
    onSuccess(items[0].ItemInstanceId);
  };
  Client().PurchaseItem(itemId, currency, price, Handle(onFailure, done), Fail(onFailure));
}

// Whatever becomes of the answer, short of a refusal, the package is no longer offered: it has been paid for, and a
// second payment would find the backend's token gone. A refusal, whatever reason it gives, took nothing.
void ServerNetworkManager::SubtractPurchaseToken(const std::string& purchaseTokenId, int amount, Callback<> onSuccess,
                                                 FailureCallback onFailure) {
  // Shared by the success and failure paths. It sets the count instead of subtracting from it, so
  // an amount of 1 gives -1 however often it runs. Ids other than "FP" change nothing in the
  // cache.
  const auto lower = [=, this] {
    if (purchaseTokenId == "FP") Inventory.FirstPackagePurchaseToken = -amount;
  };
  ServerFunction function{"subtractPurchaseToken", "SubtractPurchaseToken", "Subtract Purchase Token Result",
                          "." + purchaseTokenId};
  // Keeps a refusal away from `failed`, which would lower the count though nothing was taken. The
  // reason is dropped, so the caller hears a plain failure.
  function.onRefused = FailureCallback([onFailure] { onFailure(); });
  // Lowers the count before reporting, so a caller that redraws its offers inside onFailure
  // already sees the package gone.
  const FailureCallback failed = [=] {
    lower();
    onFailure();
  };
  Request(function, {{"purchaseTokenId", purchaseTokenId}, {"amount", amount}}, onSuccess, failed,
          [=](const Answer&) { lower(); });
}

// With a bonusGemAmount of 500 the cached gems rise by 1000: 500 for the package and 500 for the
// bonus. An answer without that field counts as 0 and leaves the gems alone.
void ServerNetworkManager::RequestGemBonus(const std::string& purchasedGemBundleId, Callback<> onSuccess,
                                           FailureCallback onFailure) {
  Request({"requestGemBonus", "RequestGemBonus", "Request Gem Bonus Result", "." + purchasedGemBundleId},
          {{"purchasedGemBundleId", purchasedGemBundleId}}, onSuccess, onFailure, [this](const Answer& answer) {
            answer.Read("updatedPurchasedGemBundleList", PurchasedGemPackageList);
            // The bonus equals the package, whose own gems the cache has not seen either.
            Inventory.Gem += 2 * answer.Get("bonusGemAmount", 0);
          });
}

// Replaces the list of purchased packages with the one in the answer. Unlike RequestGemBonus, it
// changes no balance.
void ServerNetworkManager::RequestSummonStoneReward(const std::string& purchasedPackageId, Callback<> onSuccess,
                                                    FailureCallback onFailure) {
  Request({"requestSummonStoneReward", "RequestSummonStoneReward", "Request Summon Stone Reward Result",
           "." + purchasedPackageId},
          {{"purchasedPackageId", purchasedPackageId}}, onSuccess, onFailure, [this](const Answer& answer) {
            answer.Read("updatedPurchasedSummonStonePackageList", PurchasedSummonStonePackageList);
          });
}

// The result refers to the fields of Catalog and Inventory themselves, so reading an answer into
// it updates the cache directly. Callers look the shop up when the answer arrives instead of
// holding the result across the request. A new token shop needs a line here, or its answers are
// not stored.
std::optional<ServerNetworkManager::TokenShop> ServerNetworkManager::FindTokenShop(std::string_view tokenId) {
  CatalogModel& c = Catalog;
  if (tokenId == "Arena") return TokenShop{c.ArenaTokenShopInfo, c.ArenaTokenShopNextRefreshTime, Inventory.ArenaToken};
  if (tokenId == "Gacha") return TokenShop{c.GachaTokenShopInfo, c.GachaTokenShopNextRefreshTime, Inventory.GachaToken};
  if (tokenId == "Guild") return TokenShop{c.GuildTokenShopInfo, c.GuildTokenShopNextRefreshTime, Inventory.GuildToken};
  if (tokenId == "Trade") return TokenShop{c.TradeTokenShopInfo, c.TradeTokenShopNextRefreshTime, Inventory.TradeToken};
  return std::nullopt;
}

// Used by both list calls and the paid renewal, whose answers carry a new list and the time left.
// A purchase does its own reading, as it takes the token balance and leaves the refresh time
// untouched.
void ServerNetworkManager::ReadTokenShop(const std::string& tokenId, const Answer& answer) {
  if (const auto shop = FindTokenShop(tokenId)) {
    answer.Read("shopItemList", shop->Info);
    answer.Read("leftSeconds", shop->NextRefreshTime);
  }
}

// The lambda captures tokenId by copy, because the caller's string may be gone when the answer
// comes.
void ServerNetworkManager::GetTokenShopItemList(const std::string& tokenId, Callback<> onSuccess,
                                                FailureCallback onFailure) {
  Request({"tokenShopList", "GetTokenShopItemList", "Get Token Shop Item List Result", "." + tokenId},
          {{"tokenId", tokenId}}, onSuccess, onFailure,
          [=, this](const Answer& answer) { ReadTokenShop(tokenId, answer); });
}

void ServerNetworkManager::GetGachaTokenShopItemList(Callback<> onSuccess, FailureCallback onFailure) {
  // Its renewal needs the time to the next one, which the answer carries like the other shops' lists.
  Request({"gachaTokenShopList", "GetGachaTokenShopItemList", "Get Gacha Token Shop Item List Result"}, {}, onSuccess,
          onFailure, [this](const Answer& answer) { ReadTokenShop("Gacha", answer); });
}

void ServerNetworkManager::PurchaseTokenShopItem(const std::string& tokenId, const std::string& itemId, int itemAmount,
                                                 Callback<> onSuccess, FailureCallback onFailure) {
  const auto apply = [=, this](const Answer& answer) {
    if (const auto shop = FindTokenShop(tokenId)) {
      answer.Read("shopItemList", shop->Info);
      // The balance is taken from the answer, not worked out from a price, so it cannot drift from
      // the backend's count.
      answer.Read("currentTokens", shop->Tokens);
    }
    // What to add is decided by the id the backend says was bought, not by the one requested. The
    // test is for a substring, with "character" first: such an id with an itemAmount of 10 adds 10
    // memory pieces, and ApplySubStars runs once they are in. An id with neither word adds nothing
    // to the owned items.
    const auto bought = answer.Get<std::string>("boughtItemId");
    if (Contains(bought, "character")) {
      Inventory.OwnedMemoryPieceInfo.Add(bought, itemAmount);
      ApplySubStars();
    } else if (Contains(bought, "ingredient")) {
      Inventory.OwnedIngredientInfo.Add(bought, 1);
    }
  };
  // The last argument gives a suffix such as ".Arena(character_1, Amount: 5)".
  Request(ServerFunction("tokenShopPurchaseItem", "PurchaseTokenShopItem", "Purchase Token Shop Item Result",
                         Format(".{0}({1}, Amount: {2})", tokenId, itemId, itemAmount)),
          {{"tokenId", tokenId}, {"itemId", itemId}, {"itemAmount", itemAmount}}, onSuccess, onFailure, apply);
}

void ServerNetworkManager::RefreshTokenShopItemList(const std::string& tokenId, Callback<> onSuccess,
                                                    FailureCallback onFailure) {
  Request(
      ServerFunction("tokenShopRefresh", "RefreshTokenShopItemList", "Get Token Shop Item List Result", "." + tokenId),
      {{"tokenId", tokenId}}, onSuccess, onFailure, [=, this](const Answer& answer) {
        ReadTokenShop(tokenId, answer);
        // Gems are deducted only once an answer is handled, so a failed renewal costs nothing in
        // the cache. The amount is the client's own TokenShopRefreshPrice, which therefore has to
        // match what the backend charges.
        Inventory.Gem -= TokenShopRefreshPrice;
      });
}

}  // namespace lk
