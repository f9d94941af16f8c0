#include "core/balance/calendar_rewards.h"

#include "core/balance/balance_tables.h"
#include "core/balance/rules_context.h"
#include "core/records/hero.h"

namespace lk {

bool NeedsPieces(int star, int heldPieces) {
  int needed = 0;
  for (; star < kMaxStar; ++star) needed += Balance().GetStarUpInfo(star + 1).MP;
  return heldPieces < needed;
}

DailyRewardModel TicketsInPlaceOfPieces(std::string_view heroId) {
  return {"gacha", "gacha_ticket", heroId == "character_002" ? 5 : 1};
}

DailyRewardModel PiecesInPlaceOfHero(const std::string& heroId) {
  const HeroPtr hero = MakeDefaultHero(heroId);
  const int star = hero ? hero->GrowthInfo.Star : 1;
  return {std::string(kPiecesReward), heroId, star == 3 ? 15 : star == 2 ? 5 : 1};
}

}  // namespace lk
