// Where the main view's buttons lead.

#include "lobby/flow.h"
#include "screens/modes_guild/dungeons/floor_facts.h"

namespace lk {

// A handler has to be spelled here as in the class, OnGuildButtonCliecked included.
// OnHeroInfoButtonClicked is not on this list, and OnFeatherInfoButtonClicked is bound with the
// widgets in the view's other source.
BIND(UIViewOutgameMain, OnDungeonButtonClicked, OnTowerButtonClicked, OnHeroButtonClicked, OnNormalGachaButtonClicked,
     OnSpecialGachaButtonClicked, OnAdventureGroupButtonClicked, OnTempleButtonClicked, OnShopButtonClicked,
     OnGrowthSupportButtonClicked, OnSupplyBoxButtonClicked, OnFreeCoinButtonClicked, OnRefundOfferButtonClicked,
     OnOptionButtonClicked, OnInboxButtonClicked, OnDailyRewardButtonClicked, OnAttendanceButtonClicked,
     OnDailyQuestButtonClicked, OnNoticeButtonClicked, OnArenaSelectButtonClicked, OnArenaButtonClicked,
     OnChampionArenaButtonClicked, OnGuildButtonCliecked, OnMineButtonClicked, OnTradeButtonClicked);

void UIViewOutgameMain::OnDungeonButtonClicked() {
  // The recent dungeon is looked up at the tap, so the map follows the state of that moment. The
  // home menu is not hidden from here, unlike for the heroes, the shop and the options.
  Lobby().ShowDungeonWorldMapPopup(RecentDungeon(false), false, false, {});
}

void UIViewOutgameMain::OnTowerButtonClicked() { Lobby().ShowTowerPopup(); }

void UIViewOutgameMain::OnHeroButtonClicked() {
  Lobby().ShowCharacterListPopup();
  // False keeps the currencies: this becomes SwitchMenu(false, true), so the menu parts go off
  // while the top bar stays on.
  HideMainMenu(false);
}

// Leads straight to one hero, passing over the list. The caller supplies the id, which goes on to
// the popup as it is.
void UIViewOutgameMain::OnHeroInfoButtonClicked(const std::string& selectedCharacterId) {
  Lobby().ShowCharacterInfoPopup(selectedCharacterId, false);
  HideMainMenu(false);
}

void UIViewOutgameMain::OnNormalGachaButtonClicked() { Lobby().ShowNormalGachaPopup(); }

void UIViewOutgameMain::OnSpecialGachaButtonClicked() { Lobby().ShowSpecialGachaPopup(); }

void UIViewOutgameMain::OnAdventureGroupButtonClicked() { Lobby().ShowAdventureGroupPopup(); }

void UIViewOutgameMain::OnTempleButtonClicked() { Lobby().ShowTemplePopup(); }

// Also the way into the shop from UIPopupPromotion, which passes tab 0 and leaves showLastItems at
// its default, false.
void UIViewOutgameMain::OnShopButtonClicked(int tabId, bool showLastItems) {
  Lobby().ShowShopPopup(tabId, showLastItems);
  HideMainMenu(false);
}

void UIViewOutgameMain::OnGrowthSupportButtonClicked() { Lobby().ShowGrowthSupportPopup(); }

void UIViewOutgameMain::OnSupplyBoxButtonClicked() { Lobby().ShowSupplyBoxButtonClicked(); }

void UIViewOutgameMain::OnFreeCoinButtonClicked() { Lobby().ShowFreeCoinAds(); }

// The tap itself refunds nothing: RefundGacha runs only from the first callback, and the second is
// empty. Price and hero name are read at the tap, so the question matches the cache at that time.
void UIViewOutgameMain::OnRefundOfferButtonClicked() {
  // What comes back is what the ten-fold pick-up summon costs, as the catalog and the backend have it.
  UIManager::Instance()->ShowAlert(
      UiText("message_refund_offer", AmountText(Gateway().Catalog.SpecialGacha10Price),
             NameOf(Gateway().Setting.PickUpGachaCharacterId)),
      [] { Lobby().RefundGacha(); }, [] {});
}

void UIViewOutgameMain::OnOptionButtonClicked() {
  Lobby().ShowOptionPopup();
  HideMainMenu(false);
}

void UIViewOutgameMain::OnInboxButtonClicked() { Lobby().ShowInboxPopup(); }

void UIViewOutgameMain::OnDailyRewardButtonClicked() { Lobby().ShowDailyRewardPopup(); }

void UIViewOutgameMain::OnAttendanceButtonClicked() { Lobby().ShowAttendanceEventPopup(); }

void UIViewOutgameMain::OnDailyQuestButtonClicked() { Lobby().ShowDailyQuestPopup(); }

void UIViewOutgameMain::OnNoticeButtonClicked() { Lobby().ShowNoticePopup(); }

void UIViewOutgameMain::OnArenaSelectButtonClicked() { Lobby().ShowSelectArenaPopup(); }

// Both ratings start from the same constant and the last argument is 0; nothing is read from the
// cache here.
void UIViewOutgameMain::OnArenaButtonClicked() { Lobby().ShowArenaPopup(kDefaultRating, kDefaultRating, 0); }

void UIViewOutgameMain::OnChampionArenaButtonClicked() { Lobby().ShowChampionArenaPopup(); }

void UIViewOutgameMain::OnGuildButtonCliecked() { Lobby().ShowGuildPopupRanking(); }

void UIViewOutgameMain::OnMineButtonClicked() { Lobby().ShowMinePopup(false); }

void UIViewOutgameMain::OnTradeButtonClicked() { Lobby().ShowTradePopup(); }

}  // namespace lk
