/*
 * Draws the two summon popups and passes their button presses on. Open ends in the virtual
 * Refresh, so a derived popup first redraws the shared prices, summon level and points through
 * Base::Refresh and then adds its own preview. The figures come from Gateway() at each redraw, and
 * isPickUp chooses between the normal and the special prices, pages and bundle names. A summon
 * closes the popup, hands Lobby() a bundle name and leaves a callback that opens the popup again.
 */
#include "screens/heroes_shop_account/summons/ui_popup_gacha.h"

#include "base/random.h"
#include "engine/animation/figure.h"
#include "engine/device/device.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/heroes_shop_account/heroes/hero_list_rules.h"

namespace lk {

BIND(UIPopupGacha, normalGachaTimes, continuityGachaTimes, normalGachaPrice, continuityGachaPrice, gachaCountText,
     gemPriceInfo, gachaTicketPriceInfo, summonLevelText, expText, pointText, expSlider, pointSlider,
     pickupCharacterThumbnail, sliderColorList, alreadyGainText, gainButton, unavailableGainButton, gainedButton,
     OnNormalGachaButtonClicked, OnContinuityGachaButtonClicked, OnTableButtonClicked, OnSummonLevelInfoButtonClicked,
     OnGainButtonClicked);

void UIPopupGacha::Open() {
  Base::Open();
  Refresh();
}

void UIPopupGacha::Refresh() {
  RefreshPrices();
  RefreshSummonLevel();
  RefreshPoints();
}

void UIPopupGacha::RefreshPrices() {
  const int tickets = Gateway().Inventory.GachaTicket.Count;
  // One ticket is enough to swap the gem panel for the ticket panel; the price numbers below are
  // written either way.
  gemPriceInfo->SetActive(tickets <= 0);
  gachaTicketPriceInfo->SetActive(tickets > 0);
  gachaCountText->SetText(AmountText(tickets));

  const CatalogModel& catalog = Gateway().Catalog;
  normalGachaTimes->SetText(UiText("gacha_times", 1));
  continuityGachaTimes->SetText(UiText("gacha_times", kTenFold));
  normalGachaPrice->SetNumber(isPickUp ? catalog.SpecialGachaPrice : catalog.NormalGachaPrice);
  continuityGachaPrice->SetNumber(isPickUp ? catalog.SpecialGacha10Price : catalog.NormalGacha10Price);
}

void UIPopupGacha::RefreshSummonLevel() {
  const UserModel& user = Gateway().User;
  summonLevelText->SetNumber(user.SummonLevel);
  // The early return keeps the top level away from the RequiredExp lookup, where at() throws for
  // an index the table lacks.
  if (user.SummonLevel >= kMaxSummonLevel) {
    expSlider->SetValue(1);
    expText->SetText("Max");
    return;
  }
  const int required = Gateway().SummonLevelBenefitInfo.RequiredExp.at(user.SummonLevel);
  expSlider->SetRatio(user.SummonExp, required);
  expText->SetText(Format("{0}/{1}", user.SummonExp, required));
}

void UIPopupGacha::RefreshPoints() {
  const int points = Gateway().Inventory.GachaPoint, price = Gateway().PickupCharacterExchagePrice;
  // Levels count from one, colours from zero. With three colours, level 5 is held to 3 and takes
  // index 2, while level 0 is raised to 1 and takes index 0. The list needs at least one colour.
  const int level = std::clamp<int>(Gateway().User.GachaPointLevel, 1, sliderColorList.size());
  pointSlider->Fill().color = sliderColorList[level - 1];
  pointSlider->SetRatio(points, price);
  pointText->SetText(Format("{0}/{1}", points, price));

  const std::string& heroId = Gateway().Setting.PickUpGachaCharacterId;
  const bool isOwned = Gateway().Inventory.GetPurchasedCharacterInfo(heroId) != nullptr;
  pickupCharacterThumbnail->SetSprite(FaceOf(heroId));
  // Exactly one of the three buttons shows: gained for an owned hero whatever the points,
  // otherwise gain from the full price up and unavailable below it.
  alreadyGainText->SetActive(isOwned);
  gainedButton->SetActive(isOwned);
  gainButton->SetActive(!isOwned && points >= price);
  unavailableGainButton->SetActive(!isOwned && points < price);
}

void UIPopupGacha::Summon(int times) {
  if (!TryClose()) return;  // First, so that a refusal's alert does not bury it in the stack.
  // One normal draw asks for bundle_gacha_normal_01, ten special ones for bundle_gacha_special_10.
  Lobby().Gacha(Format("bundle_gacha_{0}_{1:D2}", isPickUp ? "special" : "normal", times), Guard([this] { Open(); }));
}

void UIPopupGacha::OnTableButtonClicked() {
  const SettingModel& setting = Gateway().Setting;
  const bool isKorean = Options().Language() == OptionManager::LanguageModeType::ko;
  const std::string& page = isPickUp ? (isKorean ? setting.SummonTablePickUpLinkKo : setting.SummonTablePickUpLinkEn)
                                     : (isKorean ? setting.SummonTableLinkKo : setting.SummonTableLinkEn);
  // An empty address is not tried at all; it and a page that fails to open both fall back to the
  // rates popup.
  if (page.empty() || !Device::Current().OpenUrl(page)) Lobby().ShowSummonRatesPopup(isPickUp);
}

void UIPopupGacha::OnSummonLevelInfoButtonClicked() { Lobby().ShowSummonLevelInfoPopup(); }

void UIPopupGacha::OnGainButtonClicked() {
  Lobby().ClaimPickupCharacter(Guard([this] { Refresh(); }));
}

BIND(UIPopupNormalGacha, previewList);

// The circle shows some of the rarest heroes, other ones at each visit.
void UIPopupNormalGacha::Refresh() {
  Base::Refresh();
  HeroList heroes = ListExtensions::Shuffle(ListedHeroes());
  // The sort must be stable: heroes with equal stars keep their shuffled order, which is what
  // varies the choice between visits.
  std::stable_sort(heroes.begin(), heroes.end(),
                   [](const HeroPtr& a, const HeroPtr& b) { return a->CharacterStar() > b->CharacterStar(); });
  // Slots beyond the last hero get an empty id instead of a read past the end of the list.
  for (size_t i = 0; i < previewList.size(); ++i)
    ShowOff(*previewList[i], i < heroes.size() ? heroes[i]->CharacterId : "");
}

BIND(UIPopupSpecialGacha, pickupGachaInfo, continuityGachaPriceOriginal, pickupPreview, pickupStarList);

void UIPopupSpecialGacha::Refresh() {
  Base::Refresh();
  const std::string& heroId = Gateway().Setting.PickUpGachaCharacterId;
  pickupGachaInfo->SetText(PickUpBonusText(heroId));
  // The undiscounted price to compare with SpecialGacha10Price: a single price of 300 gives 3000
  // here.
  continuityGachaPriceOriginal->SetNumber(Gateway().Catalog.SpecialGachaPrice * kTenFold);
  ShowOff(*pickupPreview, heroId);
  ShowFirst(pickupStarList, Gateway().Setting.PickUpGachaCharacterStar);
}

}  // namespace lk
