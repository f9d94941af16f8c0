#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lk {

// A count of a currency or a price: "128,400".
std::string AmountText(int64_t amount);
// "1,500 Gold", with the name of that interface text.
std::string AmountOf(int64_t amount, std::string_view nameKey);
// "Lv 12"
std::string LevelText(int level);
// Of a hero, an item or anything else that has an id.
std::string NameOf(std::string_view id);
std::string TitleOf(std::string_view id);
// Whole days, hours or minutes, whichever is the largest that fits; below a minute, the text of `soonKey`.
std::string TimeLeftText(int64_t seconds, std::string_view soonKey = "time_end_soon");
// How long ago, by the texts "<family>_recent", "<family>_hours" and "<family>_days".
std::string AgeText(const std::string& family, int hours);
// How long ago that hour, counted from 1970, was.
std::string HoursAgoText(int hour);
// In capitals; "" is the first server.
std::string ServerNameText(std::string_view serverId);
// "hh:mm:ss"
std::string ClockText(int64_t seconds);
// An item's name and how many of it the player has.
std::string OwnedItemText(const std::string& itemName, int owned);
// How much likelier the pick-up summon makes its hero.
std::string PickUpBonusText(const std::string& heroId);

}  // namespace lk
