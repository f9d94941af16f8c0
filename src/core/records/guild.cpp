#include "core/records/guild.h"

#include "core/balance/rules_context.h"
#include "core/records/team.h"

namespace lk {

void GuildProtectorModel::BuildCharacterInstances() {
  const std::vector<std::string>& ids = CurrentRules().Guild->GuildProtectorIdList;
  for (size_t i = 0; i < ids.size() && i < kTeamSize; ++i) {
    CharacterInstanceList.push_back(MakeHero(ids[i], {.Star = Star, .Rank = Rank, .Level = Level},
                                             SlotInfoModel::AllAt(Rank), SkillGrowthInfoModel::AllAt(Level)));
  }
}

}  // namespace lk
