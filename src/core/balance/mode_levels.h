#pragma once

#include <string_view>

// The account level at which each mode opens, for the screens' locks and the backend's checks alike.
namespace lk::ModeLevel {

inline constexpr int kHardDungeon = 5, kAdventureGroup = 5, kSupplyBox = 5;
inline constexpr int kSpecialDungeon = 10, kArena = 10;
inline constexpr int kGuild = 15, kTemple = 15;
inline constexpr int kMine = 20, kTrade = 20;
inline constexpr int kTower = 30;
inline constexpr int kChampionArena = 40;

// That of the mode in which a daily quest is played.
constexpr int OfQuest(std::string_view questId) {
  if (questId == "quest_002") return kHardDungeon;
  if (questId == "quest_003" || questId == "quest_004") return kSpecialDungeon;
  if (questId == "quest_005") return kArena;
  return questId == "quest_006" || questId == "quest_007" ? kGuild : 1;
}

}  // namespace lk::ModeLevel
