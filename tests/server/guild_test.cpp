/*
 * Plays guild life out between several clients: founding, joining, applying, chat, gifts, the
 * shared boss and the weekly war between guilds. The fixture makes me the master of an open guild,
 * and the others join through the server's calls, while helpers write to the store to set the
 * boss's health or strengthen heroes. A battle is a start, a spell of time and an end whose report
 * carries the season read from a refresh; days and weeks pass by moving the world's clock.
 */
#include "core/records/guild.h"

#include <ranges>

#include "core/balance/mode_levels.h"
#include "server/guilds/guild.h"
#include "server/server_test.h"

namespace lk::server {
namespace {

constexpr int kWeek = 7 * kSecondsPerDay;

// A guild goes by its master's id, so me.Id() names my guild in these tests, and a hand-over
// changes the id. The gems come first, so that a founding is not refused for want of them.
std::string Found(Client& master, const std::string& name, bool is_private = false) {
  master.Grant(kGem, 300);
  return master.Ok("guildCreate", {{"guildName", name}, {"isPrivate", is_private}})["guildId"].AsString();
}

std::string GuildOf(const Client& player) { return player.Ok("getGuildDataAndReward")["guildId"].AsString(); }

std::vector<std::string> AppliedTo(const Client& player) {
  return FromJsonValue<ApplyGuildListModel>(player.Ok("getGuildRecommendation")["applyGuildList"]).ApplyGuildList;
}

std::vector<RecommendationGuildModel> Offered(const Client& player) {
  return FromJsonValue<RecommendationGuildListModel>(player.Ok("getGuildRecommendation")["guildList"]).GuildList;
}

class GuildTest : public ServerTest {
 protected:
  GuildTest() {
    me.SetLevel(ModeLevel::kGuild);
    Found(me, "Lamplighters");
  }

  Client NewPlayer(int level = ModeLevel::kGuild) {
    Client player = ServerTest::NewPlayer();
    player.SetLevel(level);
    return player;
  }

  Client NewMember() {
    Client member = NewPlayer();
    member.Ok("guildJoin", {{"guildId", me.Id()}});
    return member;
  }

  Json Report(const Json& refresh, int damage) const {
    return {{"currentCharacterSlotInfo", Starters()},
            {"damage", damage},
            {"season", refresh["currentSeason"]},
            {"isSuspiciousIfWin", false},
            {"difficulty", 2}};
  }

  // Start, fight, refresh, end: the report needs the current season, and an end without a start is
  // refused.
  void Raid(const Client& player, int damage) {
    player.Ok("guildRaidStart");
    Fight();
    player.Ok("guildRaidEnd", Report(player.Ok("guildRaidRefresh"), damage));
  }

  void FightInArena(const Client& player, int damage) {
    player.Ok("guildArenaStart", {{"currentCharacterSlotInfo", Starters()}});
    Fight();
    player.Ok("guildArenaEnd", Report(player.Ok("guildArenaRefresh"), damage));
  }

  // Leaves the boss of my guild with this much health.
  void WearDown(int hp) {
    Guilds guilds(world, me.ServerId());
    // This is a copy, so the new health counts once Save has written it. Me must be in a guild.
    Guild guild = *guilds.Of(me);
    guild.Boss.Hp = hp;
    guilds.Save(guild);
  }

  // The starting heroes at the top of their growth.
  void Season(Client player) const {
    for (const std::string& id : FromJsonText<TextMap>(Starters()) | std::views::values) {
      player.SaveHero(*MakeHero(id, {.Star = kMaxStar, .Rank = 9, .Level = 70}, SlotInfoModel::AllAt(9),
                                SkillGrowthInfoModel::AllAt(70)));
    }
  }
};

TEST_F(GuildTest, ApplyAcceptKickAndHandOver) {
  Client ann = NewPlayer(), bob = NewPlayer(), cy = NewPlayer(), rival = NewPlayer();
  me.Ok("guildPrivateSet", {{"isPrivate", true}});
  Found(rival, "Snuffers", true);
  // The guild was open and is now private, so a plain join is turned away and the player has to
  // apply.
  EXPECT_EQ(ann.Reason("guildJoin", {{"guildId", me.Id()}}), "changed");
  for (const Client& player : {ann, bob, cy}) player.Ok("privateGuildJoin", {{"guildId", me.Id()}});
  ann.Ok("privateGuildJoin", {{"guildId", rival.Id()}});

  me.Ok("guildApplicantAccept", {{"applicantId", ann.Id()}});
  me.Ok("guildApplicantAccept", {{"applicantId", bob.Id()}});
  EXPECT_EQ(GuildOf(ann), me.Id());
  // Ann had applied to both guilds. Joining one drops her other application, so the second master
  // has nothing left to accept.
  EXPECT_TRUE(rival.Refused("guildApplicantAccept", {{"applicantId", ann.Id()}}));
  EXPECT_TRUE(AppliedTo(ann).empty());

  me.Ok("kickGuildMember", {{"memberId", bob.Id()}});
  EXPECT_EQ(GuildOf(bob), "");
  EXPECT_TRUE(bob.Refused("guildMessageRefresh"));

  EXPECT_EQ(me.Ok("guildMasterTransfer", {{"newGuildMasterId", ann.Id()}})["guildId"].AsString(), ann.Id());
  EXPECT_EQ(GuildOf(me), ann.Id());
  // The application cy made under the old id moves with the guild to the new one, and the old id
  // finds nothing.
  EXPECT_EQ(AppliedTo(cy), std::vector{ann.Id()});
  EXPECT_TRUE(cy.Refused("getGuildWithId", {{"guildId", me.Id()}}));
  EXPECT_TRUE(me.Refused("guildDelete"));

  ann.Ok("guildDelete");
  EXPECT_EQ(GuildOf(me), "");
  EXPECT_TRUE(AppliedTo(cy).empty());
}

TEST_F(GuildTest, OnlyItsOwnMasterRunsAGuild) {
  Client member = NewMember(), other = NewMember(), heir = NewMember();
  Client first = NewPlayer(), second = NewPlayer(), stranger = NewPlayer(), outsider = NewPlayer();
  Found(stranger, "Snuffers");
  me.Ok("guildPrivateSet", {{"isPrivate", true}});
  for (const Client& player : {first, second}) player.Ok("privateGuildJoin", {{"guildId", me.Id()}});
  // The vote on the boss's next tier opens once the boss is beaten, so member fells it with one
  // point of damage before the rights are tried.
  WearDown(1);
  Raid(member, 1);

  // names_a_player marks the calls that point at someone of my guild, whom stranger, the master of
  // another guild, must not reach. The rest act on the caller's own guild, where stranger has the
  // right.
  const struct {
    const char* function;
    Json arguments;
    bool names_a_player = false;
  } rights[] = {{"getGuildApplicantList", {}},
                {"guildApplicantAccept", {{"applicantId", first.Id()}}, true},
                {"guildApplicantRefuse", {{"applicantId", second.Id()}}, true},
                {"kickGuildMember", {{"memberId", other.Id()}}, true},
                {"guildNoticeUpdate", {{"content", "Hello"}}},
                {"guildPrivateSet", {{"isPrivate", false}}},
                {"upgradeNextBossTier", {{"isAgree", true}}},
                {"guildMasterTransfer", {{"newGuildMasterId", heir.Id()}}, true}};
  // The refusals come first because the master's call uses up its case: an applicant is accepted,
  // a member is gone. The hand-over stands last, as me is no master after it.
  for (const auto& right : rights) {
    SCOPED_TRACE(right.function);
    EXPECT_TRUE(member.Refused(right.function, right.arguments));
    EXPECT_TRUE(outsider.Refused(right.function, right.arguments));
    EXPECT_TRUE(!right.names_a_player || stranger.Refused(right.function, right.arguments));
    me.Ok(right.function, right.arguments);
  }
  EXPECT_TRUE(member.Refused("guildDelete"));
  EXPECT_TRUE(heir.Refused("guildLeave"));
  EXPECT_TRUE(heir.Refused("kickGuildMember", {{"memberId", heir.Id()}}));
}

TEST_F(GuildTest, JoiningHasItsLimits) {
  Client novice = NewPlayer(ModeLevel::kGuild - 1);
  novice.Grant(kGem, 300);
  EXPECT_EQ(novice.Reason("guildJoin", {{"guildId", me.Id()}}), "level_too_low");
  EXPECT_EQ(novice.Reason("guildCreate", {{"guildName", "Novices"}, {"isPrivate", false}}), "level_too_low");

  Client leaver = NewMember(), removed = NewMember();
  leaver.Ok("guildLeave");
  EXPECT_EQ(leaver.Reason("guildJoin", {{"guildId", me.Id()}}), "cooldown");
  me.Ok("kickGuildMember", {{"memberId", removed.Id()}});
  EXPECT_EQ(removed.Reason("guildJoin", {{"guildId", me.Id()}}), "cooldown");
  EXPECT_EQ(removed.Ok("getGuildDataAndReward")["lastGuildLeaveTimeStamp"].AsInt64(), world.Now());
  Wait(world.rules.Setting().GuildReJoinCoolTime);
  leaver.Ok("guildJoin", {{"guildId", me.Id()}});
  removed.Ok("guildJoin", {{"guildId", me.Id()}});
  EXPECT_EQ(leaver.Reason("guildJoin", {{"guildId", me.Id()}}), "already_member");
  // Starts from 3 because me, leaver and removed are already in; the loop fills the remaining
  // places.
  for (size_t members = 3; members < kGuildSize; ++members) NewMember();

  Client late = NewPlayer();
  EXPECT_EQ(late.Reason("guildJoin", {{"guildId", me.Id()}}), "full");
  late.Grant(kGem, 300);
  // Two characters, a hyphen, blanks alone, my guild's name in another case, and 17 characters.
  for (const char* name : {"ab", "a-b c", "    ", "lamplighters", "seventeen letters"}) {
    EXPECT_TRUE(late.Refused("guildCreate", {{"guildName", name}, {"isPrivate", false}})) << name;
  }
}

TEST_F(GuildTest, MembersTalkLikeAndDonate) {
  Client member = NewMember();
  // The message claims to come from me, but the chat below shows it under member's id: the sender
  // is taken from the caller. The markup is kept as written.
  member.Ok("guildMessageAdd", {{"message", "안녕 <b>"}, {"Id", me.Id()}});
  EXPECT_TRUE(member.Refused("guildMessageAdd", {{"message", std::string(kMaxGuildMessageLength + 1, 'a')}}));
  // A right-to-left override, an isolate pair and a terminal escape, which would change how the
  // text around them shows.
  for (const char* turned : {"gg \u202Eedoc", "\u2067hidden\u2069", "\x1b[2J"}) {
    EXPECT_TRUE(member.Refused("guildMessageAdd", {{"message", turned}})) << turned;
  }
  const auto chat = FromJsonValue<std::vector<GuildMessageModel>>(me.Ok("guildMessageRefresh")["messageRecord"]);
  ASSERT_EQ(chat.size(), 1u);
  EXPECT_EQ(chat[0].Id, member.Id());
  EXPECT_EQ(chat[0].Message, "안녕 <b>");

  EXPECT_TRUE(me.Refused("guildSendLikeToMember", {{"memberId", me.Id()}}));
  me.Ok("guildSendLikeToMember", {{"memberId", member.Id()}});
  EXPECT_TRUE(me.Refused("guildSendLikeToMember", {{"memberId", member.Id()}}));

  for (Client* donor : {&me, &member}) donor->Grant(kGold, 200000);
  me.Ok("guildDonate", {{"donateAmount", 60000}});
  EXPECT_TRUE(me.Refused("guildDonate", {{"donateAmount", 1}}));
  const Json level = member.Ok("guildDonate", {{"donateAmount", 60000}});
  EXPECT_EQ(level["guildLevel"].AsInt(), 2);
  // The two gifts make 120000: level 2 with 20000 left over fits a first level of 100000.
  EXPECT_EQ(level["guildExp"].AsInt(), 20000);
}

TEST_F(GuildTest, ABossPaysEachShareOnceAndGrowsByVote) {
  Client member = NewMember();
  const Json boss = me.Ok("guildRaidRefresh");
  const int tokens = boss["bossRewardToken"].AsInt();
  EXPECT_TRUE(me.Refused("guildRaidEnd", Report(boss, 1)));
  EXPECT_TRUE(me.Refused("upgradeNextBossTier", {{"isAgree", true}}));

  Season(me);
  Season(member);
  Raid(me, boss["bossMaxHP"].AsInt() / 4);
  // Member has not fought, yet gets the share for the first quarter: what the boss lost counts for
  // the whole guild.
  EXPECT_EQ(member.Ok("guildRaidReceiveRewards")["lastBossRewardQuarterToken"].AsInt(), tokens / 10);
  me.Ok("guildRaidStart");
  EXPECT_TRUE(me.Refused("guildRaidEnd", Report(boss, 1))) << "these heroes have fought";

  // One point above half, the half share is not yet due; member's blow of the same size then fells
  // the boss.
  WearDown(boss["bossMaxHP"].AsInt() / 2 + 1);
  Raid(member, boss["bossMaxHP"].AsInt() / 2 + 1);
  EXPECT_EQ(me.Reason("guildRaidStart"), "raid_over");
  // Me comes twice, to show that a share is not paid again. For 100 tokens the shares are 10 at a
  // quarter, 20 at half and 100 for the kill, 130 in all.
  for (Client* player : {&me, &member, &me}) {
    player->Ok("guildRaidReceiveRewards");
    EXPECT_EQ(player->Amount(kGuildToken), tokens / 10 + tokens / 5 + tokens);
  }

  EXPECT_EQ(me.Ok("upgradeNextBossTier", {{"isAgree", true}})["error"], Json(false));
  Wait(kSecondsPerDay);
  const Json next = me.Ok("guildRaidRefresh");
  EXPECT_EQ(next["bossTier"].AsInt(), 2);
  EXPECT_EQ(next["bossHP"].AsInt(), boss["bossMaxHP"].AsInt() + world.rules.Setting().GuildRaidBossHpIncrement);
  Wait(3 * kSecondsPerDay);
  EXPECT_EQ(me.Ok("guildRaidRefresh")["bossTier"].AsInt(), 1);
}

TEST_F(GuildTest, AWeekPaysThoseWhoScoredOnce) {
  Client idle = NewMember(), rival = NewPlayer();
  Found(rival, "Snuffers");
  // Score is counted by battle, a point for each full 1000 damage: 10,900 gives 10, three times
  // makes 30. Rounding the sum of 32,700 instead would give 32.
  for (int battle = 0; battle < 3; ++battle) FightInArena(me, 10'900);
  EXPECT_EQ(me.Reason("guildArenaStart", {{"currentCharacterSlotInfo", Starters()}}), "exceeded_daily_limit");
  FightInArena(rival, 50'000);
  EXPECT_EQ(me.Ok("getGuildArenaRank")["myGuildRank"].AsInt(), 1);

  Wait(5 * kWeek);
  const Json result = me.Ok("guildBattleRefresh");
  EXPECT_EQ(result["lastWeekPosition"].AsInt(), 1);
  EXPECT_EQ(result["lastWeekScore"].AsInt(), 30);
  EXPECT_EQ(result["guildScore"].AsInt(), 0);
  // The week's tokens came no later than the refresh above, so none of these calls reports them
  // again, and idle, who never fought, gets none.
  for (const char* function : {"getGuildDataAndReward", "guildArenaRefresh", "guildBattleRefresh"}) {
    EXPECT_FALSE(me.Ok(function).Has("lastWeekRewardToken"));
    EXPECT_FALSE(idle.Ok(function).Has("lastWeekRewardToken"));
  }
  EXPECT_EQ(me.Amount(kGuildToken), 1000);
}

TEST_F(GuildTest, TheGuildBattleTakesOverAndCapsEasyScores) {
  EXPECT_EQ(me.Reason("guildBattleStart"), "war_changed");
  Season(me);
  Wait(kWeek - kSecondsPerDay);
  // Begun on the last day of the arena's week and ended a day later in the battle's week: the open
  // fight carries over, though its end goes through guildBattleEnd.
  me.Ok("guildArenaStart", {{"currentCharacterSlotInfo", Starters()}});
  Wait(kSecondsPerDay);
  me.Ok("guildBattleEnd", Report(me.Ok("guildBattleRefresh"), 900'000));
  const Json after = me.Ok("guildBattleRefresh");
  // By the arena's measure 900,000 damage would be 900 points; the battle gives 500.
  EXPECT_EQ(after["guildScore"].AsInt(), 500);
  EXPECT_EQ(FromJsonValue<Team>(after["battleUsedCharacterIdList"]).size(), 4u);
  EXPECT_EQ(FromJsonValue<Team>(after["battleProtectorList"]).size(), 4u);
}

TEST_F(GuildTest, DamageBeyondTheTeamAndTheTimeIsRefused) {
  Season(me);
  const Json boss = me.Ok("guildRaidRefresh");
  me.Ok("guildRaidStart");
  Wait(2);
  EXPECT_TRUE(me.Refused("guildRaidEnd", Report(boss, 200'000))) << "no team deals that in two seconds";
  Fight();
  EXPECT_TRUE(me.Refused("guildRaidEnd", Report(boss, INT_MAX)));
  // Refused reports leave the raid open, so the same start serves all three. The boss then loses
  // 200,000 once, so the refused ones took nothing from it.
  me.Ok("guildRaidEnd", Report(boss, 200'000));
  EXPECT_EQ(me.Ok("guildRaidRefresh")["bossHP"].AsInt(), boss["bossHP"].AsInt() - 200'000);

  me.Ok("guildArenaStart", {{"currentCharacterSlotInfo", Starters()}});
  Fight();
  EXPECT_TRUE(me.Refused("guildArenaEnd", Report(me.Ok("guildArenaRefresh"), INT_MAX)));
  me.Ok("guildArenaEnd", Report(me.Ok("guildArenaRefresh"), 400'000));
  EXPECT_EQ(me.Ok("guildArenaRefresh")["guildScore"].AsInt(), 400);
}

TEST_F(WorldTest, RivalsKeepGuildsAlive) {
  me.SetLevel(ModeLevel::kGuild);
  const auto offered = Offered(me);
  ASSERT_EQ(offered.size(), 12u);
  const auto closed = std::find_if(offered.begin(), offered.end(), [](const auto& guild) { return guild.IsPrivate; });
  me.Ok("privateGuildJoin", {{"guildId", closed->GuildId}});
  // Within this minute the guild's side answers the application, so myGuildId names it without
  // another request to join.
  Wait(kSecondsPerMinute);
  EXPECT_EQ(me.Ok("getGuildRecommendation")["myGuildId"].AsString(), closed->GuildId);
  me.Ok("getGuildArenaTeam", {{"opponentId", me.ServerBoard("arena_guild_player").Top(1).at(0).PlayerId}});

  Wait(3 * kWeek);
  EXPECT_EQ(FromJsonValue<Team>(me.Ok("getGuildArenaRank")["guildNameList"]).size(), 12u);
  EXPECT_GT(me.Ok("guildRaidRefresh")["bossHP"].AsInt(), 0);
  const Client late = PreparedPlayer(Stage::Late);
  // The guild's id is the player's own, so a player prepared this far already leads one.
  EXPECT_EQ(GuildOf(late), late.Id());
}

}  // namespace
}  // namespace lk::server
