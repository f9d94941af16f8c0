#include "backend/server_network_manager.h"
#include "base/clock.h"

namespace lk {

void ServerNetworkManager::GetDailyRewardInfo(Callback<> onSuccess, FailureCallback onFailure) {
  Request({"requestDailyRewardInfo", "RequestDailyRewardInfo", "Request Daily Reward Info Result"}, {}, onSuccess,
          onFailure, [this](const Answer& answer) {
            DailyRewardTable = answer.Require<DailyRewardListModel>("dailyRewardTable");
            answer.Read("userDailyRewardCount", User.DailyRewardCount);
          });
}

void ServerNetworkManager::RequestDailyReward(bool isMemoryPieceFull, OnCalendarReward onSuccess,
                                              FailureCallback onFailure) {
  RequestThen({"requestDailyReward", "RequestDailyReward", "Request Daily Reward Result"},
              {{"isMemoryPieceFull", isMemoryPieceFull}}, onFailure, [=, this](const Answer& answer) {
                answer.Read("updatedDailyRewardCount", User.DailyRewardCount);
                TakeCalendarReward(answer, onSuccess, onFailure);
              });
}

void ServerNetworkManager::RequestAttendanceEventReward(OnCalendarReward onSuccess, FailureCallback onFailure) {
  RequestThen(
      {"requestAttendanceEventReward", "RequestAttendanceEventReward", "Request Attendance Event Reward Result"}, {},
      onFailure, [=, this](const Answer& answer) {
        // The backend has stored its own day as the last one taken; keeping that here, and not the device's day, which
        // can turn an hour apart from it, stops the lobby offering a day that the backend would refuse, or hiding one
        // it owes.
        if (answer.Read("updatedAttendanceEventDayCount", User.AttendanceEventDayCount)) {
          User.LastAttendanceEventTimeStamp = Clock::UtcDayNumber();
        }
        TakeCalendarReward(answer, onSuccess, onFailure);
      });
}

void ServerNetworkManager::TakeCalendarReward(const Answer& answer, OnCalendarReward onSuccess,
                                              FailureCallback onFailure) {
  const DailyRewardModel reward{answer.Get<std::string>("itemId"), "", answer.Get("count", 0)};
  const bool isFeatherLimit = answer.Get("isFeatherLimit", false);
  GetInventory(
      false, [=] { onSuccess(isFeatherLimit, reward); }, onFailure);
}

}  // namespace lk
