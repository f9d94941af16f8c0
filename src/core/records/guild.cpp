#include "core/records/guild.h"

#include "base/strings.h"
#include "base/utf8.h"
#include "core/balance/rules_context.h"
#include "core/records/team.h"

namespace lk {

bool IsValidGuildName(std::string_view name) {
  // Spaces alone would make a guild that nobody can see the name of. Characters are counted as the name field and the
  // backend count them against the longest name, and not in 16-bit units as a nickname's are.
  return Utf8::Length(name) >= 3 && !Trim(name).empty() && Utf8::HasOnlyLettersDigitsAndSpaces(name);
}

GuildMemberModel* GuildModel::FindMember(std::string_view playerId) {
  for (GuildMemberModel& member : GuildMemberData.GuildMemberList) {
    if (member.Id == playerId) return &member;
  }
  return nullptr;
}

void GuildProtectorModel::BuildCharacterInstances() {
  const std::vector<std::string>& ids = CurrentRules().Guild->GuildProtectorIdList;
  for (size_t i = 0; i < ids.size() && i < kTeamSize; ++i) {
    CharacterInstanceList.push_back(MakeHero(ids[i], {.Star = Star, .Rank = Rank, .Level = Level},
                                             SlotInfoModel::AllAt(Rank), SkillGrowthInfoModel::AllAt(Level)));
  }
}

}  // namespace lk
