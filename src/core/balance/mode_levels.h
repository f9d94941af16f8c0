#pragma once

// The account level at which each mode opens, for the screens' locks and the backend's checks alike.
namespace lk::ModeLevel {

inline constexpr int kHardDungeon = 5, kAdventureGroup = 5, kSupplyBox = 5;
inline constexpr int kSpecialDungeon = 10, kArena = 10;
inline constexpr int kGuild = 15, kTemple = 15;
inline constexpr int kMine = 20, kTrade = 20;
inline constexpr int kTower = 30;
inline constexpr int kChampionArena = 40;

}  // namespace lk::ModeLevel
