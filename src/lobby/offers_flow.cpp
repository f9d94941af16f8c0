// What the lobby puts in front of the player unasked: the review prompt, offers and promotions.

#include "base/lists.h"
#include "base/random.h"
#include "base/strings.h"
#include "battle/setup/inter_scene_manager.h"
#include "lobby/flow.h"
#include "lobby/page_open_controller.h"
#include "screens/heroes_shop_account/shop/package_rules.h"
#include "screens/heroes_shop_account/shop/promotion_choice.h"
#include "screens/heroes_shop_account/shop/promotions.h"

namespace lk {
namespace {

constexpr std::string_view kPlayCount = "stat_play_count";
constexpr std::string_view kNotEnjoying = "is_not_enjoying", kReviewed = "is_reviewed_market";
constexpr std::string_view kRefundFinish = "refund_offer_finish_time", kRefundCoolEnd = "refund_offer_cool_end_time";
constexpr std::string_view kPackageHidden = "last_time_show_promotion_package";
constexpr std::string_view kPickUpHidden = "last_time_show_promotion_pickup";
// A draw of 70 or more leads to the pick-up promotion, a lower one to the packages.
constexpr int kPackagePromotionPercent = 70;

}  // namespace

BIND(OutgameController, uiPopupSpecialOffer, uiPopupPromotion, uiPopupPickupPromotion);

void OutgameController::OnLogicAfterBattleComplete() {
  const int playCount = Preferences::GetInt(kPlayCount) + 1;
  // Saved before any prompt is considered, so the count includes the battle just ended and
  // survives whatever the prompts lead to.
  Preferences::SetInt(kPlayCount, playCount);
  Log(Format("OutgameController.Playcount: {0}", playCount));
  Start(PromptAfterBattle(playCount));
}

// The mode's screen reopens once its data has come, and would bury a prompt that opened before it.
Routine OutgameController::PromptAfterBattle(int playCount) {
  // Gives up at least one frame, even when no cover is showing.
  do {
    co_await NextFrame();
  } while (UIManager::Instance()->IsCanvasShowing(kLoadingCanvas));
  CheckEnjoyingPopup(playCount);
  CheckSpecialOffer(playCount);
}

void OutgameController::CheckEnjoyingPopup(int playCount) {
  // Asked after exactly the 7th and the 35th battle. A player who says yes at 7 but then declines
  // the review leaves neither key behind, and so is asked again at 35.
  if ((playCount != 7 && playCount != 35) || Preferences::HasKey(kReviewed) || Preferences::HasKey(kNotEnjoying))
    return;
  UIManager::Instance()->ShowAlertLocalized(
      "message_check_enjoying", [this] { CheckReviewPopup(); }, [] { Preferences::SetInt(kNotEnjoying, 1); }, false,
      true);
}

void OutgameController::CheckReviewPopup() {
  Confirm("message_review_market", [] {
    PageOpenController::Instance()->OpenReview();
    // Set when the page is opened; whether a review was written is not known here.
    Preferences::SetInt(kReviewed, 1);
  });
}

void OutgameController::CheckSpecialOffer(int playCount) {
  const InterSceneManager* battle = InterSceneManager::Instance();
  const bool lost = battle && !battle->BattleResult.didWin;  // No battle on record is no lost battle.
  // Battles 10, 50, 100, 200 and so on qualify whatever their result. Multiples of 31, such as 31
  // and 62, qualify only after a defeat.
  if (playCount != 10 && playCount != 50 && playCount % 100 != 0 && !(playCount % 31 == 0 && lost)) return;
  const auto& bought = Gateway().Inventory.PurchasedNormalPackageList;
  for (const NormalPackageModel& package : NormalPackagesById()) {
    // The first special package that is available and not yet bought is offered, in the order of
    // the list. If there is none, nothing opens.
    if (package.IsSpecial && package.IsAvailable && !Holds(bought, package.Id)) {
      return uiPopupSpecialOffer->OpenWithValues(package.Id);
    }
  }
}

void OutgameController::CheckRefundOffer() {
  UserModel& user = Gateway().User;
  const SettingModel& setting = Gateway().Setting;
  const int now = static_cast<int>(Clock::EpochSeconds());
  // A running offer comes back only while its cash-back can still pay: the stamps belong to the device, and the offer
  // that they tell of may have been made to another account.
  const bool mayTakeIt = user.Level >= setting.RefundlOfferMinLevel && !user.RegisteredGemCashback;
  if (mayTakeIt && Preferences::HasKey(kRefundFinish)) {
    // With a finish stamp of 1600 and the time at 1000, the offer resumes with 600 seconds left. A
    // stamp already past gives zero or less and does not switch the offer on.
    user.RefundOfferLeftTime = Preferences::GetInt(kRefundFinish) - now;
    if (user.RefundOfferLeftTime > 0) user.IsRefundOfferOn = true;
  }
  const bool eligible = mayTakeIt && Gateway().Inventory.Gem <= setting.RefundlOfferMinGem;
  // The test for a running offer keeps a resumed one from being replaced by a fresh one with full
  // time.
  if (eligible && now >= Preferences::GetInt(kRefundCoolEnd) &&
      GlobalRandom().Range(0, 100) <= setting.RefundOfferPossibility && !user.IsRefundOfferOn) {
    user.IsRefundOfferOn = true;
    user.RefundOfferLeftTime = setting.RefundOfferDuration;
    Preferences::SetInt(kRefundFinish, now + setting.RefundOfferDuration);
    // The cool time begins when the offer ends, not when it starts. Made at 1000 with a duration
    // of 3600 and a cool time of 7200, an offer ends at 4600 and no new one is made before 11800.
    Preferences::SetInt(kRefundCoolEnd, now + setting.RefundOfferDuration + setting.RefundOfferCoolTime);
  }
  uiViewOutgameMain->RefreshRefundOffer();
}

void OutgameController::CheckPromotionPopup() {
  // One draw settles the kind. If that kind is hidden or has no candidates, nothing is shown; the
  // other kind does not step in.
  if (GlobalRandom().Range(0, 100) >= kPackagePromotionPercent) {
    if (CheckOverHideTime(kPickUpHidden))
      uiPopupPickupPromotion->OpenWithValues(Gateway().Setting.PickUpGachaCharacterId);
  } else if (const auto candidates = PromotablePackages(); !candidates.empty() && CheckOverHideTime(kPackageHidden)) {
    uiPopupPromotion->OpenWithValues(ChoosePromotion(candidates));
  }
}

bool OutgameController::CheckOverHideTime(std::string_view key) {
  // A stamp that is missing or does not parse counts as not hidden. The two setters below write
  // the time as text, so their format and this parsing have to change together.
  const std::optional<double> hiddenAt = ParseDouble(Preferences::GetString(key));
  // Hidden at 1000, a promotion may show again from 1000 + 86400 = 87400.
  return !hiddenAt || Clock::EpochSeconds() >= *hiddenAt + kSecondsPerDay;
}

void OutgameController::SetTimeForHidePromotionPackage() {
  Preferences::SetString(kPackageHidden, ToString(Clock::EpochSeconds()));
}

void OutgameController::SetTimeForHidePromotionPickUp() {
  Preferences::SetString(kPickUpHidden, ToString(Clock::EpochSeconds()));
}

}  // namespace lk
