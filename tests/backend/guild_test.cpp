/*
 * Checks how guild answers are written into the cached guild: which fields an operation changes,
 * and what remains when an answer lacks a key or has one that does not convert. A late-stage
 * player is logged in before each test. The tests put known values into the cache or note what it
 * holds, send a request, often with a canned answer, and look at what has changed. Errors logged
 * on the way have to be cleared by the test that expects them, as the fixture's destructor fails
 * on any that are left.
 */
#include "backend/gateway_test.h"
#include "engine/device/preferences.h"

namespace lk {
namespace {

class GuildGatewayTest : public GatewayTest {
 protected:
  GuildGatewayTest() { LogIn(server::Stage::Late); }

  ServerNetworkManager::GuildWeekCallback WeekSuccess() {
    // Drops the four numbers of the week callback, so that a success is heard as a plain "ok" in
    // Outcome.
    return [success = Success()](int, int, int, int) { success(); };
  }

  static Json BattleAnswer(const char* protectors) {
    // Lists travel as JSON text inside the answer, so an empty one is a string too. The protectors
    // are the one part that differs between callers.
    return {{"memberList", "{}"},
            {"battleTraitIndex", 1},
            {"battleProtectorList", protectors},
            {"battleUsedCharacterIdList", "[]"}};
  }
};

// Each guild operation writes what its answer is about, and leaves the rest of the cached guild as it was.
TEST_F(GuildGatewayTest, EachOperationTouchesOnlyItsOwnFields) {
  GuildModel& guild = Gateway().Guild;
  const std::string members = R"({"GuildMemberList":[{"Id":"m1","Name":"Mira1234"}]})";
  // Called again before each operation, because the one before has wiped some of the marks.
  const auto mark = [&] {
    guild.GuildId = guild.GuildMasterId = "old";
    guild.GuildName = "Old Light";
    guild.Notice = "hello";
    guild.GuildLevel = 7;
    guild.IsPrivate = true;
    guild.Score = 900;
    guild.LastLeaveGuildTimeStamp = 55;
    // Two members, so that the single member in an answer's list can be told from the mark.
    guild.GuildMemberData.GuildMemberList.assign(2, {});
    guild.ApplicantData.ApplicantList.assign(1, {});
    guild.GuildMessageList.assign(1, {});
    guild.GuildRaidData.BossId = "boss_002";
  };
  // Which of the marks are still there.
  const auto kept = [&](const std::string& operation, bool level, bool privacy, bool applicants, bool score) {
    // The four flags say whether level, privacy, applicants and score keep their marks. The last
    // three checks take no flag, as none of the operations here may touch those fields.
    EXPECT_EQ(guild.GuildLevel == 7, level) << operation;
    EXPECT_EQ(guild.IsPrivate, privacy) << operation;
    EXPECT_EQ(guild.ApplicantData.ApplicantList.size() == 1, applicants) << operation;
    EXPECT_EQ(guild.Score == 900, score) << operation;
    EXPECT_EQ(guild.LastLeaveGuildTimeStamp, 55) << operation;
    EXPECT_EQ(guild.GuildMessageList.size(), 1u) << operation;
    EXPECT_EQ(guild.GuildRaidData.BossId, "boss_002") << operation;
  };

  mark();
  AnswerNext("guildLeave", Json::Object());
  Gateway().LeaveGuild(Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  EXPECT_TRUE(guild.GuildId.empty() && guild.GuildName.empty() && guild.GuildMasterId.empty() && guild.Notice.empty());
  EXPECT_TRUE(guild.GuildMemberData.GuildMemberList.empty());
  // Leaving clears the score and keeps the applicants.
  kept("leave", true, true, true, false);

  mark();
  AnswerNext("guildDelete", Json::Object());
  Gateway().GuildDelete(Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  EXPECT_TRUE(guild.GuildId.empty() && guild.GuildName.empty() && guild.GuildMasterId.empty() && guild.Notice.empty());
  EXPECT_TRUE(guild.GuildMemberData.GuildMemberList.empty());
  // Deleting does the reverse: the applicants go and the score stays.
  kept("delete", true, true, false, true);

  mark();
  AnswerNext("guildCreate", {{"guildId", "mine"}, {"memberList", members}, {"dailyLimitDonateLeft", 3}});
  Gateway().GuildCreate("New Light", false, Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  // The answer carries no name, so "New Light" can only come from the request, while the id comes
  // from the answer.
  EXPECT_TRUE(guild.GuildId == "mine" && guild.GuildName == "New Light" && Gateway().IsGuildMaster());
  EXPECT_EQ(guild.GuildMemberData.GuildMemberList.size(), 1u);
  kept("create", false, false, true, false);
  EXPECT_EQ(guild.GuildNextExp, 100000) << "a new guild is drawn at its first level, without an earlier guild's rank";
  EXPECT_EQ(guild.DailyLimitDonateLeft, 3);

  mark();
  AnswerNext("guildJoin", {{"guildName", "Joined"}, {"guildId", "theirs"}, {"memberList", members}});
  Gateway().GuildJoin("theirs", Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  // The answer names no master; the guild's own id is expected in that place.
  EXPECT_TRUE(guild.GuildId == "theirs" && guild.GuildMasterId == "theirs" && guild.GuildName == "Joined");
  EXPECT_EQ(guild.GuildNextExp, 100000);
  // Of the four marks, joining resets the level alone.
  kept("join", false, true, true, true);

  mark();
  AnswerNext("getGuildDataAndReward",
             {{"guildName", "Faded"}, {"guildId", ""}, {"memberList", members}, {"applicantList", "{}"}});
  Gateway().GetGuildData(WeekSuccess(), Failure());
  EXPECT_EQ(Outcome(), "unknown") << "an answer without a guild is a failure";
  EXPECT_EQ(guild.GuildName, "Faded");
  EXPECT_EQ(guild.GuildMemberData.GuildMemberList.size(), 1u);
  // The answer's empty applicant list replaces the mark, and the level is reset although the whole
  // is told as a failure.
  kept("guild data", false, true, false, true);
}

TEST_F(GuildGatewayTest, RewardsReachTheCacheWhateverFollows) {
  const int gold = Gateway().Inventory.Gold, tokens = Gateway().Inventory.GuildToken;
  AnswerNext("guildRaidReceiveRewards", {{"lastBossRewardHalfGold", 300}, {"lastBossRewardGold", 5}});
  // Sent without callbacks: the reward has to reach the cache even when nobody listens.
  Gateway().GuildRaidReceiveReward({}, {});
  AnswerNext(
      "getGuildDataAndReward",
      {{"guildName", ""}, {"guildId", ""}, {"memberList", "{}"}, {"applicantList", "{}"}, {"lastWeekRewardToken", 50}});
  Gateway().GetGuildData(WeekSuccess(), Failure());
  // The answer names no guild and so counts as a failure, but its 50 tokens are credited all the
  // same.
  EXPECT_NE(Outcome(), "ok");
  // Both parts of the boss reward are added, 300 and 5.
  EXPECT_EQ(Gateway().Inventory.Gold, gold + 305);
  EXPECT_EQ(Gateway().Inventory.GuildToken, tokens + 50);
}

// Unlike the modes' answers, these keep what they wrote before a key that is missing or does not convert: it is what
// the backend has already done, or the guild as it has it now.
TEST_F(GuildGatewayTest, AGuildAnswerKeepsWhatCameBeforeABadKey) {
  GuildModel& guild = Gateway().Guild;
  const std::string members = R"({"GuildMemberList":[{"Id":"m1"},{"Id":"m2"},{"Id":"m3"}]})";
  // Captured by reference and set anew before each case, so the last check compares with the gems
  // held just before its own request.
  int gems = 0;
  const struct {
    const char* function;
    Json answer;
    std::function<void()> send;
    std::function<bool()> kept;
  } cases[] = {
      {"guildCreate",
       {{"guildId", "mine"}, {"memberList", "lots"}},
       [&] { Gateway().GuildCreate("New Light", false, Success(), Failure()); },
       [&] { return guild.GuildId == "mine"; }},
      {"guildApplicantAccept",
       {{"applicantList", R"({"ApplicantList":[]})"}},
       [&] { Gateway().GuildApplicantAccept("m9", Success(), Failure()); },
       [&] { return guild.ApplicantData.ApplicantList.empty() && Preferences::GetInt("applicant_list_count") == 0; }},
      {"guildDonate",
       {{"guildLevel", 9}, {"guildExp", "lots"}},
       [&] { Gateway().GuildDonate(100, Success(), Failure()); },
       [&] { return guild.GuildLevel == 9; }},
      {"getGuildDataAndReward",
       {{"guildName", "Kept"}, {"guildId", "kept"}, {"memberList", members}},
       [&] { Gateway().GetGuildData(WeekSuccess(), Failure()); },
       [&] { return guild.GuildName == "Kept" && guild.GuildMemberData.GuildMemberList.size() == 3; }},
      {"guildBattleRefresh",
       {{"memberList", members},
        {"lastWeekRewardGem", 7},
        {"battleTraitIndex", 2},
        {"battleProtectorList", R"(["character_001","character_002","character_003","character_004"])"},
        {"battleUsedCharacterIdList", "lots"}},
       [&] { Gateway().RefreshGuildBattle(WeekSuccess(), Failure()); },
       [&] {
         // The used characters are the bad key and come last, so trait, protectors and the 7 gems
         // are written by then. Four ids make three protectors.
         return guild.GuildBattleTraitIndex == 2 && guild.GuildProtectorList.size() == 3 &&
                Gateway().Inventory.Gem == gems + 7;
       }},
  };
  for (const auto& c : cases) {
    // With one applicant and no protectors beforehand, an emptied or a filled list afterwards must
    // be the work of the answer.
    guild.ApplicantData.ApplicantList.assign(1, {});
    guild.GuildProtectorList.clear();
    gems = Gateway().Inventory.Gem;
    AnswerNext(c.function, c.answer);
    c.send();
    EXPECT_EQ(Outcome(), "unknown") << c.function;
    // The callback has told a failure, and still the part of the answer before the bad key has to
    // be in the cache.
    EXPECT_TRUE(c.kept()) << c.function;
  }
  // The bad keys above may be logged as errors, which would otherwise fail the test in the
  // destructor.
  errors.clear();
}

TEST_F(GuildGatewayTest, ARaidAnswerThatLacksAKeyChangesNothing) {
  // Loads real raid data first, so that the comparison below is made with a filled cache and not
  // with defaults.
  Gateway().GetGuildRaidData(Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  const std::string before = Gateway().Guild.GuildRaidData.ToJson();
  // Season and boss are both readable, yet neither may arrive: a raid answer is taken whole or not
  // at all, in contrast to the guild answers above.
  AnswerNext("guildRaidRefresh", {{"currentSeason", 99}, {"bossId", "boss_003"}});
  Gateway().GetGuildRaidData(Success(), Failure());
  EXPECT_NE(Outcome(), "ok");
  EXPECT_EQ(Gateway().Guild.GuildRaidData.ToJson(), before);
  errors.clear();
}

TEST_F(GuildGatewayTest, TheBossGrowsFiercerPastTiersTenFifteenAndTwenty) {
  Gateway().GuildConfig.GuildRaidBossTraitPower = 30;
  Gateway().Setting.GuildRaidTraitIncrement = 10;
  // The base is 30, and 10 is added past each of the three tiers. Tier 16 lies past two of them,
  // which gives 30 + 2 * 10 = 50. The pairs stand on both sides of each threshold, and tier 40
  // shows that nothing more is added up there.
  for (const auto& [tier, power] :
       {std::pair{1, 30}, {10, 30}, {11, 40}, {15, 40}, {16, 50}, {20, 50}, {21, 60}, {40, 60}}) {
    Gateway().Guild.GuildRaidData.BossTier = tier;
    EXPECT_EQ(Gateway().GuildRaidTraitPower(), power) << tier;
  }
}

TEST_F(GuildGatewayTest, ProtectorsNeedFourIdsButNoTemples) {
  // One id short of the four that are needed.
  AnswerNext("guildBattleRefresh", BattleAnswer(R"(["character_001", "character_002", "character_003"])"));
  Gateway().RefreshGuildBattle(WeekSuccess(), Failure());
  EXPECT_NE(Outcome(), "ok");

  // The canned answer is used up, so both of these refreshes are answered by the backend. The pass
  // without temples has to come second, because the reset is not undone.
  for (const size_t temples : {5u, 0u}) {
    if (temples == 0) Gateway().TempleData.reset();
    Gateway().RefreshGuildBattle(WeekSuccess(), Failure());
    EXPECT_EQ(Outcome(), "ok");
    const auto& protectors = Gateway().Guild.GuildProtectorList;
    ASSERT_EQ(protectors.size(), 3u);
    // The first protector carries as many temples as the cache holds, 5 and then 0; the second has
    // none in either pass.
    EXPECT_EQ(protectors[0].TempleData.TempleList.size(), temples);
    EXPECT_TRUE(protectors[1].TempleData.TempleList.empty());
    // The level follows from the setting and not from the player's own characters: a MaxLevel of
    // 200 would give 150.
    EXPECT_EQ(protectors[2].CharacterInstanceList.at(3)->GrowthInfo.Level, Gateway().Setting.MaxLevel - 50);
  }
}

}  // namespace
}  // namespace lk
