#pragma once

#include "core/records/guild.h"
#include "engine/ui/controls.h"
#include "screens/common/ranking_row.h"

namespace lk {

// "#3", or "-" for a guild that has not scored.
std::string GuildRankText(int position, int score);
// The same with more room: "# 3".
std::string GuildCardRankText(int position, int score);
// Scores count thousands of damage: "120k".
std::string GuildScoreText(int score);
// The contest's or the raid's tries left today, or when they come back.
std::string GuildTriesText(int left, int most);

// A guild's banner, which follows from its name.
class GuildCrest : public Image {
  OBJECT(GuildCrest, Image);

  void Show(std::string_view guildName);

 private:
  std::vector<Sprite> crestList;
};

// The player's guild and its place in the contest.
class GuildStanding : public Widget {
  OBJECT(GuildStanding, Widget);

  // A guild that has not scored has no rank, "-"; the ranking shows "-" for its score too, the contest panels "0k".
  enum class Unscored { DashScore, ZeroScore };
  void Refresh(Unscored unscored);

 private:
  Ref<GuildCrest> crest;
  Ref<Text> nameText, rankText, scoreText;
};

// A member's name with a caption and a figure: the common part of the donor, contest and raid rows.
class GuildTallyRow : public Widget {
  OBJECT(GuildTallyRow, Widget);

 protected:
  void Show(std::string caption, std::string shownName, std::string value);

 private:
  Ref<Text> captionText, nameText, valueText;
};

}  // namespace lk
