/*
 * Runs the shop: four lists filled from the catalog, and a fifth tab that holds four token shops.
 * OpenWithValues opens the popup, closes other screens, selects a tab and then scrolls the
 * packages; SelectTab rebuilds the catalog lists through Refresh. A token shop is requested
 * through the lobby first, and its callback sets currentTokenTabId and draws the cells. Purchases
 * and refreshes then use that index to name the shop.
 */
#include "screens/heroes_shop_account/shop/ui_popup_shop.h"

#include "backend/purchase_manager.h"
#include "base/strings.h"
#include "core/ui/ui_tab.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/heroes/ui_popup_character_info.h"
#include "screens/heroes_shop_account/shop/package_rules.h"
#include "screens/heroes_shop_account/shop/shop_cells.h"
#include "screens/heroes_shop_account/shop/token_cells.h"
#include "screens/heroes_shop_account/summons/ui_popup_gacha.h"

namespace lk {
namespace {

// These count different things: kTokenTab is a main tab, while kSummonStoneTab is an index into
// kTokenIds.
constexpr int kTokenTab = 4, kSummonStoneTab = 3;
constexpr int kRefreshCoolSeconds = 2;
// The token tabs and tokenIconList share this order, so a change here has to be made in all three.
const std::array<std::string, 4> kTokenIds = {"Arena", "Guild", "Trade", "Gacha"};

}  // namespace

BIND(UIPopupShop, uiTab, uiTokenTab, packageRect, gemRect, goldRect, itemRect, tokenRect, packageList, gemList,
     goldList, itemList, tokenList, noItemText, normalPackagePrefab, subscriptionPackagePrefab, growthPackagePrefab,
     gemPrefab, goldPrefab, featherPrefab, expPotionPrefab, tokenPrefab, gachaTokenPrefab, tokenIconList, tokenIcon,
     userTokenCountText, remainTokenShopRefreshTimeText, remainTokenShopRefreshButton, OnTabButtonClicked,
     OnTokenTabButtonClicked, OnTokenShopRefreshButtonClicked);

void UIPopupShop::OpenWithValues(int tabID, bool showLastItems) {
  Base::Open();
  CloseOtherScreens();
  SelectTab(tabID);
  // Comes after SelectTab, which clears and refills the package list; scrolling earlier would aim
  // at the old cards.
  FocusItemsToLastItems(showLastItems);
}

void UIPopupShop::CloseOtherScreens() {
  // Its own Close would bring the hero list back, over the shop.
  Lobby().uiPopupCharacterInfo->CloseWithOutAction();
  // Popups are matched by exact class name and closed kind by kind in this order. Those that are
  // not open are skipped, so their Close does not run.
  for (const char* kind : {"UIPopupCharacterList", "UIPopupDungeonWorldMap", "UIPopupArena", "UIPopupGuild",
                           "UIPopupInbox", "UIPopupOption", "UIPopupAdventureGroup", "UIPopupMine"}) {
    for (const Ref<UIPopup>& popup : parent()->Children<UIPopup>()) {
      if (popup->IsOpen() && popup->ClassName() == kind) popup->Close();
    }
  }
}

void UIPopupShop::OnOpen() {
  for (Scroll* list : {packageRect, gemRect, goldRect, itemRect}) list->ScrollToStart();
}

void UIPopupShop::FocusItemsToLastItems(bool isLast) {
  // The cards may have been added a moment ago, and the end of the list depends on their layout.
  ForceLayout();
  isLast ? packageRect->ScrollToEnd() : packageRect->ScrollToStart();
}

void UIPopupShop::Close() {
  // If the popup refuses to close, the main menu must not come up over it.
  if (!TryClose()) return;
  Lobby().uiViewOutgameMain->ShowMainMenu();
  Lobby().RefreshMainView();
  // A summon screen stays open beneath the shop, which may have sold tickets for it.
  for (const Ref<UIPopupGacha>& summon : parent()->Children<UIPopupGacha>()) {
    if (summon->IsOpen()) summon->Refresh();
  }
}

// The token tab needs its data loaded first, so it takes its own path and starts at the first
// token shop.
void UIPopupShop::OnTabButtonClicked(int tabID) { tabID == kTokenTab ? OnTokenTabButtonClicked(0) : SelectTab(tabID); }

void UIPopupShop::SelectTab(int tabID) {
  uiTab->OnTabButton(tabID);
  Refresh();
}

void UIPopupShop::Refresh() {
  // Emptied first, since Refresh runs on each tab change and would otherwise add every card again.
  for (Widget* list : {packageList, gemList, goldList, itemList}) list->Clear();
  // Only packages and gems wait for the store; gold, feathers and potions are listed either way.
  const bool storeReady = PurchaseManager::Instance()->IsInited();
  for (Node* notice : noItemText) notice->SetActive(!storeReady);
  if (storeReady) ListPackages();

  const CatalogModel& catalog = Gateway().Catalog;
  for (const auto& bundle : catalog.GoldBundleList) goldList->Add(goldPrefab).UpdateEntity(bundle);
  for (const auto& bundle : catalog.FeatherBundleList) itemList->Add(featherPrefab).UpdateEntity(bundle);
  for (const auto& bundle : catalog.ExpPotionBundleList) itemList->Add(expPotionPrefab).UpdateEntity(bundle);
}

void UIPopupShop::ListPackages() {
  const CatalogModel& catalog = Gateway().Catalog;
  for (const SubscriptionPackageModel& package : catalog.SubscriptionPackageList) {
    // The subscription is not offered while DailyThirty is anything but zero.
    if (!package.IsAvailable || Gateway().Inventory.DailyThirty != 0) continue;
    packageList->Add(subscriptionPackagePrefab).UpdateEntity(package, package.RealMoneyPrice);
  }
  for (const NormalPackageModel& package : NormalPackagesById()) {
    // A limited package stays listed when it can no longer be bought, and its cell is told so by
    // the last argument. One that has no limit and cannot be bought is left out, as are special
    // ones.
    if (!package.IsAvailable || package.IsSpecial || !(CanBuy(package) || IsLimited(package))) continue;
    packageList->Add(normalPackagePrefab).UpdateEntity(package, package.RealMoneyPrice, CanBuy(package));
  }
  for (const GrowthPackageModel& package : catalog.GrowthPackageList) {
    if (package.IsAvailable && !OwnsGrowthPackage(package.Id))
      packageList->Add(growthPackagePrefab).UpdateEntity(package);
  }
  for (const GemPackageModel& package : catalog.GemPackageList) {
    gemList->Add(gemPrefab).UpdateEntity(package, HasGemBonus(package.ItemId));
  }
}

void UIPopupShop::OnTokenTabButtonClicked(int tabID) {
  if (tabID < 0 || tabID >= static_cast<int>(kTokenIds.size())) return;
  // Nothing changes until the callback runs, so the former shop stays on screen with the index
  // that belongs to it. The index is set before RefreshTokenShop, which reads it.
  Lobby().GetTokenShopInfo(kTokenIds[tabID], [this, tabID] {
    if (tabID == 0) uiTab->OnTabButton(kTokenTab);  // the first token shop is the one that main tab 4 loads
    currentTokenTabId = tabID;
    uiTokenTab->OnTabButton(tabID);
    RefreshTokenShop();
    tokenRect->ScrollToStart();
  });
}

void UIPopupShop::RefreshTokenShop() {
  RefreshTokenCooldownInformation();
  const auto shop = Gateway().FindTokenShop(kTokenIds[currentTokenTabId]);
  const Sprite token = tokenIconList.at(currentTokenTabId);
  tokenIcon->SetSprite(token);
  userTokenCountText->SetNumber(shop->Tokens);
  tokenList->Clear();
  for (const TokenShopItemModel& item : shop->Info.ItemList) {
    // Both cell types are filled through the same base reference; the virtual ShowAmount adds the
    // amount controls of the summon-stone cell.
    ListItemToken& cell =
        currentTokenTabId == kSummonStoneTab ? tokenList->Add(gachaTokenPrefab) : tokenList->Add(tokenPrefab);
    cell.UpdateEntity(item, token);
  }
}

// The summon-stone shop shows neither a countdown nor a refresh button: a due list is renewed as it is loaded.
void UIPopupShop::RefreshTokenCooldownInformation() {
  if (currentTokenTabId < 0 || currentTokenTabId >= static_cast<int>(kTokenIds.size())) return;
  const bool renewable = currentTokenTabId != kSummonStoneTab;
  // The time left can be below zero for a list that is due. It is raised to 0 for the clock, and
  // fractions are cut: 7.9 shows as 7 seconds.
  const double left = Gateway().FindTokenShop(kTokenIds[currentTokenTabId])->NextRefreshTime;
  remainTokenShopRefreshButton->SetActive(renewable);
  remainTokenShopRefreshTimeText->SetText(renewable ? ClockText(static_cast<int64_t>(std::max(left, 0.0))) : "");
}

void UIPopupShop::OnPurchaseTokenItem(const std::string& id, int itemAmount, int tokenPrice) {
  Lobby().PurchaseTokenShopItem(kTokenIds[currentTokenTabId], id, itemAmount, tokenPrice,
                                [this] { RefreshTokenShop(); });
}

void UIPopupShop::OnTokenShopRefreshButtonClicked() {
  const std::string& tokenId = kTokenIds[currentTokenTabId];
  // The summon-stone shop keeps no stamp, and so has no throttle.
  if (const int* stamp = Lobby().TokenShopStamp(tokenId); stamp && !CheckButtonCoolTime(*stamp)) return;
  const Action redraw = [this] { RefreshTokenShop(); };
  // A list whose time has run out is just loaded again, with no question about a price.
  if (Gateway().FindTokenShop(tokenId)->NextRefreshTime <= 0) return Lobby().GetTokenShopInfo(tokenId, redraw);
  // The shop's id is copied into the callback, so the request still concerns the shop that the
  // alert named.
  UIManager::Instance()->ShowAlert(
      UiText(Format("message_refresh_{0}_token_shop", ToLower(tokenId)), AmountText(Gateway().TokenShopRefreshPrice)),
      [tokenId, redraw] { Lobby().RefreshTokenShop(tokenId, redraw); }, [] {});
}

bool UIPopupShop::CheckButtonCoolTime(int timeValue) {
  // With a stamp of 100, second 101 leaves 1, which shows the toast and refuses; second 102 leaves
  // 0 and passes.
  const int left = timeValue - OutgameController::WholeSeconds() + kRefreshCoolSeconds;
  if (left > 0) Lobby().ShowToast(UiText("network_cooldown", left), true);
  return left <= 0;
}

}  // namespace lk
