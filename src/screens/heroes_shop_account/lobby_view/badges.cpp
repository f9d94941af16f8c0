// The main view's marks for what waits for the player. Each is worked out afresh from the cached state.

#include "base/lists.h"
#include "core/balance/mode_levels.h"
#include "core/ui/button_restrictor.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/daily/ui_popup_attendance_event.h"

namespace lk {
namespace {

// The rank has to be above the first value, so mastery starts at rank 9. The second is the
// distance between two rewarded levels.
constexpr int kRankBelowMastery = 8, kGrowthSupportStep = 5;
constexpr float kSupplyBoxSway = 5;

// An empty list gives false, so nothing is marked when there is nothing to look at.
template <class List, class Test>
bool Any(const List& list, Test test) {
  return std::any_of(list.begin(), list.end(), test);
}

// The mark has two independent reasons: the group has the experience for its next level and is not
// at the last one, or a hero at the highest level and of rank 9 or more is not yet among its
// masters. Below the required user level neither counts.
bool AdventureGroupWaits() {
  const AdventureGroupModel& group = Gateway().AdventureGroup;
  if (Gateway().User.Level < ModeLevel::kAdventureGroup) return false;
  return (group.Exp >= group.NextExp && !group.IsMaxLevel) ||
         Any(Gateway().Inventory.PurchasedCharacterList, [&](const HeroPtr& hero) {
           return hero->CharacterLevel() >= Gateway().Setting.MaxLevel && hero->CharacterRank() > kRankBelowMastery &&
                  !Holds(group.MasterCharacterIdList, hero->CharacterId);
         });
}

// A package that was not bought has nothing waiting. Otherwise every fifth level up to the one
// reached is checked against the rewards received, and the first gap is enough. At level 17, with
// a higher limit, levels 5, 10 and 15 are checked; at level 4 the loop does not run and the answer
// is false.
bool GrowthSupportWaits(int package, const std::vector<std::string>& received) {
  if (!Holds(Gateway().Inventory.PurchasedGrowthPackageList, Format("bundle_package_growth_{0}", package)))
    return false;
  const int reached = std::min(Gateway().User.Level, Gateway().Setting.MaxGrowthSupportLevel);
  for (int level = kGrowthSupportStep; level <= reached; level += kGrowthSupportStep) {
    // The level is padded to two digits to match the ids: package 1 at level 5 gives
    // growth_support_01_05.
    if (!Holds(received, Format("growth_support_0{0}_{1:D2}", package, level))) return true;
  }
  return false;
}

}  // namespace

BIND(UIViewOutgameMain, freeCoinButton, dailyRewardButton, dailyQuestButton, adventureGroupButton, growthSupportButton,
     attendanceButton, noticeButton, foldButton, unfoldButton, dailyRewardRedDot, dailyQuestRedDot, growthSupportRedDot,
     noticeRedDot, adventureGroupRedDot, mineRedDot, tradeRedDot, alertForInbox, inBoxMailCountText, refundOfferButton,
     refundOfferLeftTimeText, supplyBox, supplyBoxTwinkle, supplyBoxButton, supplyBoxImage, supplyBoxSpriteList,
     supplyBoxDescriptionText, supplyBoxAnimator, OnFoldButtonClicked, OnUnfoldButtonClicked);

void UIViewOutgameMain::RefreshBottombar() {
  const auto& mails = Gateway().Post.MailList;
  // Only mail with at least one second left is counted; mail that expires in the current second is
  // already out.
  const auto count = std::count_if(mails.begin(), mails.end(),
                                   [](const PostModel& mail) { return mail.ExpiredTime - Clock::EpochSeconds() >= 1; });
  alertForInbox->SetActive(count > 0);
  inBoxMailCountText->SetNumber(count);
}

void UIViewOutgameMain::RefreshLeftVerticalbar() {
  adventureGroupRedDot->SetActive(AdventureGroupWaits());
  // A mine that is unlocked but was never visited is marked even with no work finished in it.
  const bool unvisited =
      Gateway().User.Level >= mineButtonRestrictor->requiredUserLevel && !Preferences::HasKey("is_mine_played");
  mineRedDot->SetActive(unvisited || Any(Gateway().MineList, [](const MineModel& mine) { return mine.IsCompleted; }));
}

void UIViewOutgameMain::RefreshLeftVerticalbar2() {
  tradeRedDot->SetActive(Any(Gateway().UserTradeInfo, [](const TradeDataModel& trade) { return trade.IsCompleted; }));
}

void UIViewOutgameMain::RefreshLeftbar() {
  const ServerNetworkManager& cache = Gateway();
  // NoticeList[0] exists only in a list that is not empty. With no notices the mark keeps its last
  // state.
  if (!cache.NoticeList.empty()) {
    // Only the first notice is compared, so the mark relies on the order of the list.
    noticeRedDot->SetActive(Preferences::GetInt("last_read_notice_time_stamp") < cache.NoticeList[0].TimeSeconds);
  }
  dailyRewardRedDot->SetActive(cache.Inventory.DailyRewardTicket > 0);
  dailyQuestRedDot->SetActive(
      Any(cache.DailyQuestList, [](const DailyQuestModel& quest) { return quest.RewardWaits(); }));
  // Each package has its own list of rewards received, so the two are checked apart and share one
  // mark.
  growthSupportRedDot->SetActive(GrowthSupportWaits(1, cache.ReceivedGrowthSupportFristRewardList) ||
                                 GrowthSupportWaits(2, cache.ReceivedGrowthSupportSecondRewardList));

  const bool folded = Options().IsFoldLeftHorizontalButtons;
  unfoldButton->SetActive(folded);
  // These depend on folding alone. The attendance and free coin buttons have conditions of their
  // own and are set separately below.
  for (Node* button :
       {foldButton, noticeButton, dailyQuestButton, dailyRewardButton, adventureGroupButton, growthSupportButton}) {
    button->SetActive(!folded);
  }
  attendanceButton->SetActive(!folded && UIPopupAttendanceEvent::IsDue());
  RefreshFreeCoin();
}

void UIViewOutgameMain::RefreshFreeCoin() {
  // The fold option is tested here as well, because the repeated call from StartUpdateTime would
  // otherwise bring the button back into a folded bar.
  freeCoinButton->SetActive(Gateway().Inventory.AdTicket > 0 && !Options().IsFoldLeftHorizontalButtons);
}

void UIViewOutgameMain::StartUpdateTime() {
  // Only the free coin button is kept up to date this way; the other marks change when their own
  // refresh is called.
  Repeat(1, [this] { RefreshFreeCoin(); });
}

void UIViewOutgameMain::OnFoldButtonClicked() {
  // Stored before the refresh, which reads the option to decide what to show.
  Options().IsFoldLeftHorizontalButtons = true;
  RefreshLeftbar();
}

void UIViewOutgameMain::OnUnfoldButtonClicked() {
  Options().IsFoldLeftHorizontalButtons = false;
  RefreshLeftbar();
}

void UIViewOutgameMain::RefreshRefundOffer() {
  const UserModel& user = Gateway().User;
  refundOfferButton->SetActive(user.IsRefundOfferOn);
  if (!user.IsRefundOfferOn) return;
  // Whole hours, rounded down: 7300 seconds show as 2 hours, while 3599 give 0 and fall to the
  // finer TimeLeftText.
  const int hours = user.RefundOfferLeftTime / kSecondsPerHour;
  refundOfferLeftTimeText->SetText(hours > 0 ? UiText("time_hours", hours) : TimeLeftText(user.RefundOfferLeftTime));
}

void UIViewOutgameMain::RefreshSupplyBox() {
  supplyBox->SetActive(Gateway().User.Level >= ModeLevel::kSupplyBox);
  // Below the required level the box is hidden and nothing inside it needs drawing.
  if (!supplyBox->IsActive()) return;
  const int left = Gateway().SupplyBoxLeftSecond();
  const bool ready = left <= 0;
  // Three cases: at 0 or less the box can be collected, at 59 seconds it is due soon, and at 150
  // seconds the text says 2 minutes, rounded down.
  supplyBoxDescriptionText->SetText(ready                      ? UiText("button_common_gain")
                                    : left < kSecondsPerMinute ? UiText("time_get_soon")
                                                               : UiText("time_mins", left / kSecondsPerMinute));
  // The bool serves as the index, so the list needs the waiting picture at 0 and the ready one at
  // 1.
  supplyBoxImage->SetSprite(supplyBoxSpriteList.at(ready));
  supplyBoxAnimator->amount = ready ? kSupplyBoxSway : 0;
  supplyBoxTwinkle->SetActive(ready);
  // Follows the same flag as picture, sway and twinkle, so the box takes a press only while it
  // looks ready.
  supplyBoxButton->enabled = ready;
}

}  // namespace lk
