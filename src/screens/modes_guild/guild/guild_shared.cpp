/*
 * Holds the texts and widgets that the guild tabs share, so that ranks, scores, tries and crests
 * read alike in each. A score of 0 stands for a guild that has not scored.
 */
#include "screens/modes_guild/guild/guild_shared.h"

#include "lobby/flow.h"
#include "screens/modes_guild/day_rules/day_rules.h"

namespace lk {

// The score decides, not the position: position 3 with score 0 gives "-".
std::string GuildRankText(int position, int score) { return score != 0 ? RankText(position) : "-"; }

std::string GuildCardRankText(int position, int score) { return score != 0 ? Format("# {0}", position) : "-"; }

std::string GuildScoreText(int score) { return Format("{0}k", score); }

std::string GuildTriesText(int left, int most) {
  return left != 0 ? UiText("arena_availability_info_now", left, most)
                   : UiText("time_daily_reset", DailyResetClockText());
}

BIND(GuildCrest, crestList);

void GuildCrest::Show(std::string_view guildName) {
  uint32_t hash = 0;
  // Unsigned bytes keep letters beyond ASCII from counting as negative, and the hash may wrap.
  // "AB" gives 65 * 141 + 66 = 9231.
  for (const unsigned char byte : guildName) hash = hash * 141 + byte;
  // With ten crests, 9231 picks index 1. A list of another length would give most guilds a new
  // crest.
  SetSprite(crestList[hash % crestList.size()]);
}

BIND(GuildStanding, crest, nameText, rankText, scoreText);

void GuildStanding::Refresh(Unscored unscored) {
  const GuildModel& guild = Gateway().Guild;
  crest->Show(guild.GuildName);
  nameText->SetText(guild.GuildName);
  rankText->SetText(GuildRankText(guild.Position, guild.Score));
  const bool isDashed = guild.Score == 0 && unscored == Unscored::DashScore;
  scoreText->SetText(isDashed ? "-" : GuildScoreText(guild.Score));
}

BIND(GuildTallyRow, captionText, nameText, valueText);

void GuildTallyRow::Show(std::string caption, std::string shownName, std::string value) {
  captionText->SetText(std::move(caption));
  nameText->SetText(std::move(shownName));
  valueText->SetText(std::move(value));
}

}  // namespace lk
