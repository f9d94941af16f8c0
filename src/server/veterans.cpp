/*
 * Derives growth from a level by whole-number formulas, so equal levels give equal results.
 * TypicalHero builds a hero without storing it, GiveTypicalBuffs writes to the player's data, and
 * LineUp merely reorders and cuts a list of ids.
 */
#include "server/veterans.h"

#include <algorithm>

#include "core/records/adventure_group.h"

namespace lk::server {
namespace {

constexpr int kLevelsPerStar = 22;
constexpr int kFirstTempleLevel = 15;
constexpr int kLevelsPerTempleLevel = 5;
constexpr int kLevelsPerGroupLevel = 12;

}  // namespace

CharacterInstanceModel TypicalHero(const Rules& rules, const std::string& hero_id, int level) {
  const SettingModel& setting = rules.Setting();
  level = std::clamp(level, 1, setting.MaxLevel);
  // Multiplied before it is divided, or the fraction would be lost. Level 1 gives rank 0, and the
  // highest level stays just below MaxRank.
  const int rank = (level - 1) * setting.MaxRank / setting.MaxLevel;
  const int skill = std::max(1, level * 4 / 5);
  CharacterInstanceModel hero(hero_id);
  hero.GrowthInfo.Level = level;
  hero.GrowthInfo.Rank = rank;
  // Level 45 adds two stars to the hero's own SS, as 45 / 22 is 2.
  hero.GrowthInfo.Star = std::min(kMaxStar, rules.Balance().GetCharacterGrowth(hero_id)->SS + level / kLevelsPerStar);
  hero.SlotInfo = SlotInfoModel::AllAt(rank);
  hero.SkillGrowthInfo = SkillGrowthInfoModel::AllAt(skill);
  return hero;
}

void GiveTypicalBuffs(Player& player) {
  const int level = player.Level();
  TempleListModel temples = player.Temples();
  for (TempleModel& temple : temples.TempleList) {
    // Level 19 still gives 0, level 20 gives 1 and level 32 gives 3. Without the max, level 9
    // would give -1.
    temple.Level = std::max(0, level - kFirstTempleLevel) / kLevelsPerTempleLevel;
  }
  player.data.Set("temple_data", temples);
  if (!player.IsRival()) return;  // A real player's group level follows from their heroes.
  player.data.Edit<AdventureGroupModel>("adventure_group_data",
                                        [&](auto& group) { group.Level = level / kLevelsPerGroupLevel; });
}

// Needs at least `count` ids.
Team LineUp(const Rules& rules, Team hero_ids, int count) {
  const auto stands_in_front = [&](const std::string& id) {
    return rules.Balance().GetCharacterStat(id)->Position == "FRONT";
  };
  for (int place = 0; place < count; ++place) {
    // Places 0, 4 and 8 want a front hero, the others do not.
    const bool wants_front = place % kTeamSize == 0;
    const auto rest = hero_ids.begin() + place;
    const auto fit = std::find_if(rest, hero_ids.end(), [&](auto& id) { return stands_in_front(id) == wants_front; });
    // A rotation, not a swap: the heroes passed over keep their order. Without a fit, whoever is
    // next stays.
    if (fit != hero_ids.end()) std::rotate(rest, fit, fit + 1);
  }
  hero_ids.resize(count);
  return hero_ids;
}

}  // namespace lk::server
