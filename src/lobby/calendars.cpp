/*
 * Shows the daily reward and attendance calendars and claims their rewards. Both claims share one
 * success callback, which closes the calendar, refreshes the main view and reports the result.
 */
#include "lobby/flow.h"
#include "screens/heroes_shop_account/daily/ui_popup_attendance_event.h"
#include "screens/heroes_shop_account/daily/ui_popup_daily_reward.h"

namespace lk {
namespace {

auto AfterClaim(Ref<UIPopup> calendar, std::string_view message) {
  // The message is held as a view until the server answers, so callers must pass text that lives
  // that long, such as a literal. At the feather limit the sound is left out and another message
  // replaces it.
  return [calendar, message](bool isFeatherLimit, const DailyRewardModel&) {
    calendar->Close();
    Lobby().RefreshMainView();
    if (!isFeatherLimit) SoundManager::PlayEffect("Reward");
    Lobby().Alert(isFeatherLimit ? "message_daily_reward_feather_limit" : message);
  };
}

}  // namespace

BIND(OutgameController, uiPopupDailyReward, uiPopupAttendanceEvent);

void OutgameController::ShowDailyRewardPopup() {
  // Opens only once the reward information has arrived.
  Gateway().GetDailyRewardInfo(Covered([this] { uiPopupDailyReward->Open(); }), Failed());
}

void OutgameController::RequestDailyReward(bool isMemoryPieceFull) {
  Gateway().RequestDailyReward(isMemoryPieceFull, Covered(AfterClaim(&*uiPopupDailyReward, "message_get_daily_reward")),
                               Failed());
}

void OutgameController::ShowAttendanceEventPopup() { uiPopupAttendanceEvent->Open(); }

void OutgameController::RequestAttendanceEventReward() {
  Gateway().RequestAttendanceEventReward(Covered(AfterClaim(&*uiPopupAttendanceEvent, "message_get_event_reward")),
                                         Failed());
}

}  // namespace lk
