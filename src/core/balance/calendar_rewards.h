#pragma once

#include "core/records/rewards.h"

// What the login calendars give in place of a reward that is of no use. The game shows what the backend pays.
namespace lk {

inline constexpr std::string_view kPiecesReward = "memoryPiece", kHeroReward = "character";

// Whether the pieces held fall short of the last star.
bool NeedsPieces(int star, int heldPieces);
DailyRewardModel TicketsInPlaceOfPieces(std::string_view heroId);
// By the star that the hero starts with.
DailyRewardModel PiecesInPlaceOfHero(const std::string& heroId);

}  // namespace lk
