/*
 * Runs summons from the price check to the result popup, and the exchange of points for the
 * pick-up character. Each paid action first compares the balance with its price and stops there if
 * it is short; otherwise the gateway does the work and its answer drives the views. The refund
 * path ends in an ordinary summon of ten.
 */
#include "backend/social_platform_manager.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/summons/ui_popup_gacha.h"
#include "screens/heroes_shop_account/summons/ui_popup_gacha_result.h"
#include "screens/heroes_shop_account/summons/ui_popup_summon_level_info.h"
#include "screens/heroes_shop_account/summons/ui_popup_summon_rates.h"

namespace lk {
namespace {

// In gems; 0 when a ticket pays, and for an id that only the backend can judge.
int GemsNeededFor(std::string_view gachaId) {
  const CatalogModel& catalog = Gateway().Catalog;
  // The summons of ten are tested before the ticket count, so tickets never lower their price.
  // With 3 tickets, "bundle_gacha_normal_01" needs 0 gems while "bundle_gacha_normal_10" still
  // needs NormalGacha10Price.
  if (gachaId == "bundle_gacha_normal_10") return catalog.NormalGacha10Price;
  if (gachaId == "bundle_gacha_special_10") return catalog.SpecialGacha10Price;
  if (Gateway().Inventory.GachaTicket.Count > 0) return 0;
  if (gachaId == "bundle_gacha_normal_01") return catalog.NormalGachaPrice;
  if (gachaId == "bundle_gacha_special_01") return catalog.SpecialGachaPrice;
  return 0;
}

}  // namespace

BIND(OutgameController, uiPopupNormalGacha, uiPopupSpecialGacha, uiPopupGachaResult, uiPopupSummonLevelInfo,
     uiPopupSummonRates);

void OutgameController::ShowNormalGachaPopup() { uiPopupNormalGacha->Open(); }

void OutgameController::ShowSpecialGachaPopup() { uiPopupSpecialGacha->Open(); }

void OutgameController::ShowSummonLevelInfoPopup() { uiPopupSummonLevelInfo->Open(); }

void OutgameController::ShowSummonRatesPopup(bool isPickUp) {
  uiPopupSummonRates->OpenWithValues(isPickUp ? Gateway().SummonRates.Special : Gateway().SummonRates.Normal);
}

void OutgameController::Gacha(const std::string& gachaId, Action onComplete) {
  if (!CanPay(Gateway().Inventory.Gem, GemsNeededFor(gachaId), "message_not_enough_gem")) return;
  // Runs only on success. onComplete is handed to the result popup and not called here, and the
  // achievement is reported after every summon.
  const auto show = [this, onComplete](const GachaResultListModel& results, bool isLevelUp) {
    RefreshMainView();
    uiPopupGachaResult->OpenWithValues(results, onComplete);
    uiViewOutgameMain->HideMainMenu(true);
    if (isLevelUp) ShowToast(UiText("message_summon_level_up"), true);
    SocialPlatformManager::Instance()->CompleteAchievement(SocialPlatformManager::AchievemenType::SUMMON);
  };
  Gateway().Gacha(gachaId, Covered(show), Failed("message_etc", [this] { RefreshMainView(); }));
}

void OutgameController::ClaimPickupCharacter(Action onSuccess) {
  if (!CanPay(Gateway().Inventory.GachaPoint, Gateway().PickupCharacterExchagePrice,
              "message_not_enough_gacha_point")) {
    return;
  }
  // The character's name is read when the answer arrives. onSuccess may be empty, hence the test
  // before the call.
  const auto welcome = [onSuccess] {
    SoundManager::PlayEffect("Reward");
    UIManager::Instance()->ShowAlert(
        UiText("message_thank_you_with_pick_up_character", NameOf(Gateway().Setting.PickUpGachaCharacterId)));
    if (onSuccess) onSuccess();
  };
  Gateway().ClaimPickupCharacter(Covered(welcome), Failed());
}

void OutgameController::RefundGacha() {
  // The price of the summon that follows is checked first, so a player who cannot pay for it never
  // registers the cashback.
  if (!CanPay(Gateway().Inventory.Gem, Gateway().Catalog.SpecialGacha10Price, "message_not_enough_gem")) return;
  const auto summon = [this] {
    RefreshMainView();
    // Gacha checks the gems again, against the balance after registration. The empty action means
    // that nothing follows the result popup.
    Gacha("bundle_gacha_special_10", {});
  };
  Gateway().RegisterGemCashback(Covered(summon), Failed());
}

}  // namespace lk
