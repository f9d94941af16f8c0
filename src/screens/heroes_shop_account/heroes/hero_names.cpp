/*
 * Turns stat kinds and heroes into the names that the player reads.
 */
#include "screens/heroes_shop_account/heroes/hero_names.h"

#include "lobby/flow.h"

namespace lk {

std::string StatNameOf(StatType stat) {
  // Indexed by the enum's value, so the keys must keep StatType's order; at() throws beyond the
  // last one.
  constexpr std::array kKeys = {"stat_hp",   "stat_hpre", "stat_spre", "stat_patk", "stat_pdef",
                                "stat_matk", "stat_mdef", "stat_cri",  "stat_flee", "stat_hit"};
  return UiText(kKeys.at(static_cast<int>(stat)));
}

std::string RankedName(const CharacterInstanceModel& hero) {
  const std::string name = NameOf(hero.CharacterId);
  return hero.CharacterRank() > 0 ? Format("+{0} {1}", hero.CharacterRank(), name) : name;
}

}  // namespace lk
