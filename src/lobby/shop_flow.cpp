// Buying in the shop: bundles for currencies, packages for cash, and the token shops.

#include "backend/purchase_manager.h"
#include "base/strings.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/shop/package_rules.h"
#include "screens/heroes_shop_account/shop/ui_popup_shop.h"

namespace lk {
namespace {

// Gems have their own message; every other price type gets the gold one.
const char* ShortOf(GoodsPriceType priceType) {
  return priceType == GoodsPriceType::GEM ? "message_not_enough_gem" : "message_not_enough_gold";
}

// Checks the balance, asks the player, then sends the order. The bundle is taken by value because
// callers find it in the catalog, and the confirmation runs later, when that entry need not be
// there any more. The lobby is held by reference and has to outlive the dialog.
template <class Bundle>
void PurchaseBundle(OutgameController& lobby, Bundle bundle, const char* refusal, const std::string& detail) {
  if (!lobby.IsValidatedUserCurrency(bundle.Price, bundle.PriceType)) return lobby.Alert(refusal);
  lobby.ShowConfirmMessageBeforePurchase(detail, [&lobby, bundle] {
    // The gateway's string is ignored; the item id alone decides what follows the purchase.
    const auto bought = [&lobby, bundle](const std::string&) { lobby.OnPurchseShopItem(bundle.ItemId); };
    Gateway().PurchaseNonInAppProduct(bundle.ItemId, bundle.PriceType, bundle.Price, lobby.Covered(bought),
                                      lobby.Failed("message_purchase_fail"));
  });
}

}  // namespace

BIND(OutgameController, uiPopupShop);

void OutgameController::ShowShopPopup(int tabId, bool showLastItems) {
  uiPopupShop->OpenWithValues(tabId, showLastItems);
}

void OutgameController::PurchaseFeatherBundle(const std::string& id) {
  Log("OutgameController.PurchaseFeatherBundle: " + id);
  if (const auto* bundle = FindByItemId(Gateway().Catalog.FeatherBundleList, id)) {
    PurchaseBundle(*this, *bundle, ShortOf(bundle->PriceType), AmountOf(bundle->GivingAmount, "item_feather"));
  }
}

void OutgameController::PurchaseGoldBundle(const std::string& id) {
  Log("OutgameController.PurchaseGoldBundle: " + id);
  if (const auto* bundle = FindByItemId(Gateway().Catalog.GoldBundleList, id)) {
    PurchaseBundle(*this, *bundle, ShortOf(bundle->PriceType), AmountOf(bundle->GivingAmount, "item_gold"));
  }
}

void OutgameController::PurchaseExpPotionBundle(const std::string& id) {
  Log("OutgameController.PurchaseExpPotionBundle: " + id);
  if (const auto* bundle = FindByItemId(Gateway().Catalog.ExpPotionBundleList, id)) {
    // The dialog names the item itself here, where feather and gold bundles show the amount given.
    PurchaseBundle(*this, *bundle, "message_not_enough_gold", EntityText(id));
  }
}

// The exact price is enough: 300 gold pays for a price of 300, but 299 does not. A price type
// other than gold or gem gives false, so such a bundle is refused.
bool OutgameController::IsValidatedUserCurrency(int price, GoodsPriceType priceType) const {
  return (priceType == GoodsPriceType::GOLD && Gateway().Inventory.Gold >= price) ||
         (priceType == GoodsPriceType::GEM && Gateway().Inventory.Gem >= price);
}

// onSuccess runs when the player confirms, before anything has been bought, so it is the place to
// send the order. The loading cover goes up only then, which leaves nothing to undo when the
// player declines.
void OutgameController::ShowConfirmMessageBeforePurchase(const std::string& givingCreditInfo, Action onSuccess) {
  const auto confirmed = [this, onSuccess] {
    ShowLoading();
    onSuccess();
  };
  UIManager::Instance()->ShowAlert(UiText("message_confirm_purchase", givingCreditInfo), confirmed, [] {});
}

// The catalog lookup is the only gate for cash packages, as no game currency is involved. An id
// that is not in the list does nothing, without a message. The subscription and growth variants
// work the same way on their own lists.
void OutgameController::PurchaseNormalPackage(const std::string& packageId) {
  if (FindById(Gateway().Catalog.NormalPackageList, packageId)) PurchaseManager::Instance()->Purchase(packageId);
}

void OutgameController::PurchaseSubscriptionPackage(const std::string& packageId) {
  if (FindById(Gateway().Catalog.SubscriptionPackageList, packageId)) PurchaseManager::Instance()->Purchase(packageId);
}

void OutgameController::PurchaseGrowthPackage(const std::string& packageId) {
  if (FindById(Gateway().Catalog.GrowthPackageList, packageId)) PurchaseManager::Instance()->Purchase(packageId);
}

void OutgameController::PurchaseGemPackage(const std::string& id) {
  // Gem packages are looked up by item id, unlike the other cash packages, which go by FindById.
  if (FindByItemId(Gateway().Catalog.GemPackageList, id)) PurchaseManager::Instance()->Purchase(id);
}

// Runs the follow-up that some items need after the purchase, then reloads the inventory. At most
// one follow-up is requested, and the reload is its success callback, so the inventory is fetched
// after the reward has been asked for. A "bundle_gem_" item without a bonus falls through to the
// later tests, and an item that matches none reloads at once.
void OutgameController::OnPurchseShopItem(const std::string& itemId) {
  ShowLoading();
  const Callback<> reload = Guard([this, itemId] { RefreshInventoryAfterPurchasShopItem(itemId); });
  if (itemId == kDailyPackage) {
    // A lost answer still takes the package off the shelf, which the shop must show.
    Gateway().SubtractPurchaseToken("FP", 1, reload, Failed("message_etc", [this] { uiPopupShop->Refresh(); }));
  } else if (Contains(itemId, "bundle_gem_") && HasGemBonus(itemId)) {
    Gateway().RequestGemBonus(itemId, reload, Failed());
  } else if (Contains(itemId, kSummonStonePackages)) {
    Gateway().RequestSummonStoneReward(itemId, reload, Failed());
  } else {
    reload();
  }
}

void OutgameController::RefreshInventoryAfterPurchasShopItem(const std::string& itemId) {
  // Runs on the inventory's answer, so the main view and the shop are redrawn after the fetch and
  // before the thanks appear.
  const auto thank = [this, itemId] {
    RefreshMainView();
    uiPopupShop->Refresh();
    SoundManager::PlayEffect("Reward");
    UIManager::Instance()->ShowAlert(UiText("message_purchase_success", EntityText(itemId)));
  };
  // Paid for but not yet shown: the player is told, rather than left to wonder whether the purchase went through.
  Gateway().GetInventory(false, Covered(thank), Failed());
}

// Gives the place to write the time of the last load, or null for a token without one, such as
// "Gacha".
int* OutgameController::TokenShopStamp(std::string_view tokenId) {
  return tokenId == "Arena"   ? &TimeArenaTokenShopRefreshForOtherReasons
         : tokenId == "Guild" ? &TimeGuildTokenShopRefreshForOtherReasons
         : tokenId == "Trade" ? &TimeTradeTokenShopRefreshForOtherReasons
                              : nullptr;
}

// Wraps a success callback so that the stamp is set when the answer arrives, not when the request
// leaves. It is written before `then` runs, so code in there already sees the new time.
Callback<> OutgameController::CoveredAndStamped(const std::string& tokenId, Action then) {
  return Covered([this, tokenId, then] {
    if (int* stamp = TokenShopStamp(tokenId)) *stamp = WholeSeconds();
    then();
  });
}

void OutgameController::GetTokenShopInfo(const std::string& tokenId, Action onSuccess) {
  // onSuccess is moved into the wrapper and must not be used below this line; both requests share
  // `loaded`.
  const Callback<> loaded = CoveredAndStamped(tokenId, std::move(onSuccess));
  if (tokenId == "Gacha") return Gateway().GetGachaTokenShopItemList(loaded, Failed());
  Gateway().GetTokenShopItemList(tokenId, loaded, Failed());
}

void OutgameController::PurchaseTokenShopItem(const std::string& tokenId, const std::string& itemId, int itemAmount,
                                              int tokenPrice, Action onSuccess) {
  const auto shop = Gateway().FindTokenShop(tokenId);
  // The message key is built from the token: "Arena" gives "message_not_enough_arena_token". If no
  // shop is found, the balance test is skipped and the request goes out.
  if (shop && !CanPay(shop->Tokens, tokenPrice, Format("message_not_enough_{0}_token", ToLower(tokenId)))) return;
  const auto bought = [this, tokenId, onSuccess] {
    SoundManager::PlayEffect("Token");
    if (tokenId == "Gacha") Alert("message_thank_you");
    onSuccess();
  };
  Gateway().PurchaseTokenShopItem(tokenId, itemId, itemAmount, CoveredAndStamped(tokenId, bought),
                                  Failed("message_purchase_fail"));
}

void OutgameController::RefreshTokenShop(const std::string& tokenId, Action onSuccess) {
  // A refresh is paid in gems, whichever token the shop takes, which is why the main view is
  // redrawn once it succeeds.
  if (!CanPay(Gateway().Inventory.Gem, Gateway().TokenShopRefreshPrice, "message_not_enough_gem")) return;
  const auto renewed = [this, onSuccess] {
    RefreshMainView();
    onSuccess();
  };
  Gateway().RefreshTokenShopItemList(tokenId, CoveredAndStamped(tokenId, renewed), Failed());
}

}  // namespace lk
