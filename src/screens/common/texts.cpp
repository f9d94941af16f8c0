/*
 * Turns ids, amounts and times into the texts that the screens show. Names and titles come from
 * the entity texts by a key built from the id, and most other wording from the interface texts.
 * Times are cut down to whole units by integer division, never rounded up.
 */
#include "screens/common/texts.h"

#include "base/clock.h"
#include "base/strings.h"
#include "core/managers/texts.h"

namespace lk {

std::string AmountText(int64_t amount) { return Format("{0:#,###0.#}", amount); }

std::string AmountOf(int64_t amount, std::string_view nameKey) { return AmountText(amount) + " " + UiText(nameKey); }

std::string LevelText(int level) { return Format("Lv {0}", level); }

std::string NameOf(std::string_view id) { return EntityText(Format("{0}_name", id)); }

std::string TitleOf(std::string_view id) { return EntityText(Format("{0}_title", id)); }

std::string TimeLeftText(int64_t seconds, std::string_view soonKey) {
  // The units are tried from the largest down, so 90,000 seconds read as 1 day, and 7,199 as 1
  // hour.
  if (seconds >= kSecondsPerDay) return UiText("time_days", seconds / kSecondsPerDay);
  if (seconds >= kSecondsPerHour) return UiText("time_hours", seconds / kSecondsPerHour);
  if (seconds >= kSecondsPerMinute) return UiText("time_mins", seconds / kSecondsPerMinute);
  return UiText(soonKey);
}

std::string AgeText(const std::string& family, int hours) {
  constexpr int kHoursPerDay = 24;
  if (hours == 0) return UiText(family + "_recent");
  // From 24 hours on, whole days count: 47 hours give 1 day and 48 give 2.
  return hours < kHoursPerDay ? UiText(family + "_hours", hours) : UiText(family + "_days", hours / kHoursPerDay);
}

std::string HoursAgoText(int hour) {
  // Both sides are whole hours, so 10:59 against hour 10 is a difference of 0 and reads as recent.
  // The absolute value keeps an hour ahead of the clock from giving a negative age.
  return AgeText("raid_time", std::abs(static_cast<int>(Clock::EpochSeconds() / kSecondsPerHour) - hour));
}

std::string ServerNameText(std::string_view serverId) {
  return ToUpper(EntityText(Format("server_{0}", serverId.empty() ? "01" : serverId)));
}

std::string ClockText(int64_t seconds) {
  // Hours do not wrap at a day: 3,725 seconds give 01:02:05, and 90,000 give 25:00:00.
  return Format("{0:D2}:{1:D2}:{2:D2}", seconds / kSecondsPerHour, seconds / kSecondsPerMinute % 60, seconds % 60);
}

std::string OwnedItemText(const std::string& itemName, int owned) {
  return Format("{0} ({1})", itemName, UiText("owned_item_info", owned));
}

std::string PickUpBonusText(const std::string& heroId) {
  constexpr int kPickUpFactor = 3;
  return UiText("gacha_pickup_bonus", TitleOf(heroId), NameOf(heroId), kPickUpFactor);
}

}  // namespace lk
