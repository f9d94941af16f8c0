/*
 * Decides whether pieces are still useful, and what replaces pieces or a hero that are not.
 */
#include "core/balance/calendar_rewards.h"

#include "core/balance/memory_pieces.h"
#include "core/records/hero.h"

namespace lk {

bool NeedsPieces(int star, int heldPieces) { return heldPieces < PiecesToLastStar(star); }

DailyRewardModel TicketsInPlaceOfPieces(std::string_view heroId) {
  return {"gacha", "gacha_ticket", heroId == "character_002" ? 5 : 1};
}

DailyRewardModel PiecesInPlaceOfHero(const std::string& heroId) {
  const HeroPtr hero = MakeDefaultHero(heroId);
  // An id without a default hero counts as one star and so gives 1 piece.
  const int star = hero ? hero->GrowthInfo.Star : 1;
  return {std::string(kPiecesReward), heroId, star == 3 ? 15 : star == 2 ? 5 : 1};
}

}  // namespace lk
