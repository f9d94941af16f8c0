#include "backend/gateway_test.h"

namespace lk {
namespace {

class GuildGatewayTest : public GatewayTest {
 protected:
  GuildGatewayTest() { LogIn(server::Stage::Late); }

  ServerNetworkManager::GuildWeekCallback WeekSuccess() {
    return [success = Success()](int, int, int, int) { success(); };
  }

  static Json BattleAnswer(const char* protectors) {
    return {{"memberList", "{}"},
            {"battleTraitIndex", 1},
            {"battleProtectorList", protectors},
            {"battleUsedCharacterIdList", "[]"}};
  }
};

TEST_F(GuildGatewayTest, ANewGuildKeepsNothingOfTheOld) {
  GuildModel& guild = Gateway().Guild;
  Gateway().GuildDelete(Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  guild.GuildLevel = 7;
  guild.Score = 900;
  guild.GuildMessageList.emplace_back();

  Gateway().GuildCreate("New Light", true, Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  EXPECT_TRUE(Gateway().IsGuildMaster());
  EXPECT_TRUE(guild.IsPrivate);
  EXPECT_EQ(guild.GuildLevel, 1);
  EXPECT_EQ(guild.Score, 0);
  EXPECT_TRUE(guild.GuildMessageList.empty());
}

TEST_F(GuildGatewayTest, RewardsReachTheCacheWhateverFollows) {
  const int gold = Gateway().Inventory.Gold, tokens = Gateway().Inventory.GuildToken;
  AnswerNext("guildRaidReceiveRewards", {{"lastBossRewardHalfGold", 300}, {"lastBossRewardGold", 5}});
  Gateway().GuildRaidReceiveReward({}, {});
  AnswerNext(
      "getGuildDataAndReward",
      {{"guildName", ""}, {"guildId", ""}, {"memberList", "{}"}, {"applicantList", "{}"}, {"lastWeekRewardToken", 50}});
  Gateway().GetGuildData(WeekSuccess(), Failure());
  EXPECT_NE(Outcome(), "ok");
  EXPECT_EQ(Gateway().Inventory.Gold, gold + 305);
  EXPECT_EQ(Gateway().Inventory.GuildToken, tokens + 50);
}

TEST_F(GuildGatewayTest, ARaidAnswerThatLacksAKeyChangesNothing) {
  Gateway().GetGuildRaidData(Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  const std::string before = Gateway().Guild.GuildRaidData.ToJson();
  AnswerNext("guildRaidRefresh", {{"currentSeason", 99}, {"bossId", "boss_003"}});
  Gateway().GetGuildRaidData(Success(), Failure());
  EXPECT_NE(Outcome(), "ok");
  EXPECT_EQ(Gateway().Guild.GuildRaidData.ToJson(), before);
  errors.clear();
}

TEST_F(GuildGatewayTest, ProtectorsNeedFourIdsButNoTemples) {
  AnswerNext("guildBattleRefresh", BattleAnswer(R"(["character_001", "character_002", "character_003"])"));
  Gateway().RefreshGuildBattle(WeekSuccess(), Failure());
  EXPECT_NE(Outcome(), "ok");

  for (const size_t temples : {5u, 0u}) {
    if (temples == 0) Gateway().TempleData.reset();
    Gateway().RefreshGuildBattle(WeekSuccess(), Failure());
    EXPECT_EQ(Outcome(), "ok");
    const auto& protectors = Gateway().Guild.GuildProtectorList;
    ASSERT_EQ(protectors.size(), 3u);
    EXPECT_EQ(protectors[0].TempleData.TempleList.size(), temples);
    EXPECT_TRUE(protectors[1].TempleData.TempleList.empty());
    EXPECT_EQ(protectors[2].CharacterInstanceList.at(3)->GrowthInfo.Level, Gateway().Setting.MaxLevel - 50);
  }
}

}  // namespace
}  // namespace lk
