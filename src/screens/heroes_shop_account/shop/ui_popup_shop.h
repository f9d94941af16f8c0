/*
 * Declares the shop popup, which has to be opened through OpenWithValues because it needs a tab to
 * start on; plain Open only warns. It keeps the lists, the cell templates and the chosen token
 * shop, and token cells report their purchases back to it.
 */
#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Scroll;
class Text;
class UITab;

// Five tabs: packages, gems, gold, items and the four token shops.
class UIPopupShop : public UIPopup {
  OBJECT(UIPopupShop, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(int tabID, bool showLastItems);
  void OnOpen() override;
  void Refresh() override;
  void Close() override;
  void OnTabButtonClicked(int tabID);
  void FocusItemsToLastItems(bool isLast);

  void OnTokenTabButtonClicked(int tabID);
  void OnTokenShopRefreshButtonClicked();
  // `tokenPrice` is the total for `itemAmount` pieces, not the price of one.
  void OnPurchaseTokenItem(const std::string& id, int itemAmount, int tokenPrice);
  // Updates only the clock and the refresh button, so it can run without rebuilding the cells.
  void RefreshTokenCooldownInformation();

 private:
  void CloseOtherScreens();
  void SelectTab(int tabID);
  void ListPackages();
  void RefreshTokenShop();
  // `timeValue` is a moment in whole seconds on the OutgameController clock, not a duration.
  bool CheckButtonCoolTime(int timeValue);

  Ref<UITab> uiTab, uiTokenTab;
  Ref<Scroll> packageRect, gemRect, goldRect, itemRect, tokenRect;
  Ref<Widget> packageList, gemList, goldList, itemList, tokenList;
  std::vector<Ref<Node>> noItemText;  // One for each list that needs the store.
  Template<class ListItemNormalPackage> normalPackagePrefab;
  Template<class ListItemSubscriptionPackage> subscriptionPackagePrefab;
  Template<class ListItemGrowthPackage> growthPackagePrefab;
  Template<class ListItemGem> gemPrefab;
  Template<class ListItemGold> goldPrefab;
  Template<class ListItemFeather> featherPrefab;
  Template<class ListItemExpPotionBundle> expPotionPrefab;
  Template<class ListItemToken> tokenPrefab;
  Template<class ListItemGachaToken> gachaTokenPrefab;

  // By token shop, one for each of the four.
  std::vector<Sprite> tokenIconList;
  Ref<Image> tokenIcon;
  Ref<Text> userTokenCountText, remainTokenShopRefreshTimeText;
  Ref<Node> remainTokenShopRefreshButton;
  // Changes only when a requested shop has arrived, so it matches the cells shown.
  int currentTokenTabId = 0;
};

}  // namespace lk
