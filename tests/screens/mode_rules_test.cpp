#include <gtest/gtest.h>

#include <optional>

#include "core/balance/hero_growth.h"
#include "core/balance/mode_tables.h"
#include "core/records/guild.h"
#include "core/records/mine_trade.h"
#include "core/records/player.h"
#include "core/records/settings.h"
#include "screens/modes_guild/dungeons/sweep_rules.h"
#include "screens/modes_guild/dungeons/ui_popup_tower.h"
#include "screens/modes_guild/guild/guild_donations.h"
#include "screens/modes_guild/mine_trade/mine_trade_rules.h"

namespace lk {
namespace {

TEST(NameRules, BoardsDropEveryShortNameAndTheGuildKeepsIt) {
  const std::tuple<const char*, const char*, const char*> kCases[] = {
      {"Rowan#a1b", "Rowan", "Rowan"}, {"Rowan", "R", "R"},  {"abcd", "", ""}, {"abc", "", "abc"},
      {"별빛1234", "별빛", "별빛"},    {"별빛", "", "별빛"}, {"", "", ""}};
  for (const auto& [name, onBoards, inTheGuild] : kCases) {
    EXPECT_EQ(WithoutNickNameTail(name), onBoards) << name;
    EXPECT_EQ(WithoutMemberNameTail(name), inTheGuild) << name;
  }
}

TEST(SweepRules, ABoosterTicketCoversTenPlays) {
  // More plays counted than the tickets cover leave none, never fewer.
  for (const auto& [tickets, used, left] :
       {std::tuple{0, 0, 0}, {1, 0, 10}, {1, 7, 3}, {3, 9, 21}, {0, 4, 0}, {1, 12, 0}}) {
    EXPECT_EQ(BoosterUsesLeft(tickets, used), left) << tickets << " tickets, " << used << " used";
  }
}

TEST(SweepRules, TheButtonsFollowStarsFeathersTicketsAndTries) {
  const DailyTries unlisted3{3, 3}, unlisted2{2, 2}, unlisted1{1, 1}, spent{3, 0, true}, oneLeft{3, 1, true};
  // A play costs 6 feathers. The buttons read minus, plus, skip and start, with "-" for one that is off.
  const struct {
    const char* what;
    int stars, plays, feathers, tickets, cost;
    std::optional<DailyTries> tries;  // Of hard and special floors.
    const char* buttons;
  } kCases[] = {
      {"two stars, enough to start", 2, 1, 6, 9, 6, {}, "---S"},
      {"two stars, short", 2, 1, 5, 9, 6, {}, "----"},
      {"a hard floor costs five more", 3, 1, 10, 9, 11, unlisted3, "----"},
      {"one play", 3, 1, 20, 10, 6, {}, "-PKS"},
      {"two plays", 3, 2, 20, 10, 12, {}, "MPK-"},
      {"a fourth play is dearer than the feathers", 3, 3, 20, 10, 18, {}, "M-K-"},
      {"as many plays as tickets", 3, 2, 99, 2, 12, {}, "M-K-"},
      {"no tries left today", 3, 1, 99, 9, 11, spent, "---S"},
      {"the last try", 3, 1, 99, 9, 11, oneLeft, "--KS"},
      {"an unlisted hard floor stops adding at three", 3, 3, 99, 9, 23, unlisted3, "M-K-"},
      {"an unlisted special floor stops adding at two", 3, 2, 99, 9, 12, unlisted2, "M-K-"},
      {"an allowance of one holds no cap", 3, 1, 99, 9, 11, unlisted1, "-PKS"},
      {"an unlisted floor may sweep past its allowance", 3, 4, 99, 9, 29, unlisted1, "MPK-"},
  };
  for (const auto& [what, stars, plays, feathers, tickets, cost, tries, buttons] : kCases) {
    const SweepButtons got = ButtonsOf({.stars = stars,
                                        .plays = plays,
                                        .feathers = feathers,
                                        .skipTickets = tickets,
                                        .feathersPerPlay = 6,
                                        .cost = cost,
                                        .countsTries = tries.has_value(),
                                        .tries = tries.value_or(DailyTries{})});
    const std::string shown{got.minus ? 'M' : '-', got.plus ? 'P' : '-', got.skip ? 'K' : '-', got.start ? 'S' : '-'};
    EXPECT_EQ(shown, buttons) << what;
  }
}

TEST(TowerRules, AFloorsBuffRaisesHealthAttacksAndDefences) {
  // HP, HPRE, SPRE, PATK, PDEF, MATK, MDEF, CRI, FLEE, HIT.
  const StatBlock enemy{1000, 10, 5, 101, 50, 0, 49, 3, 4, 6};
  for (const auto& [buff, power] : {std::pair{20, 620}, {0, 521}, {100, 1021}}) {
    EXPECT_EQ(TowerEnemyPower(enemy, buff), power) << buff;
  }
}

TEST(AdventureRules, AHeroIsMasteredOwnedAtTheTopLevelAndTheNinthRank) {
  const AdventureGroupBalanceModel balance{.UnlockExpReward = 100, .RankUpExpReward = 50, .LevelUpExpReward = 10};
  ASSERT_EQ(FullMasteryPoints(balance, 60), 1150);
  const std::tuple<int, int, bool, int> kCases[] = {{60, 11, true, 1150}, {60, 9, true, 1150}, {60, 8, true, 1100},
                                                    {59, 11, true, 1140}, {1, 0, true, 110},   {0, 0, false, 0}};
  for (const auto& [level, rank, isOwned, points] : kCases) {
    EXPECT_EQ(MasteryPoints(balance, level, rank, isOwned), points) << level << ", rank " << rank;
  }
}

TEST(TempleRules, EachFailedPrayerAddsItsLevelsBonus) {
  const TempleBalanceModel balance{.TempleMaxLevel = 5,
                                   .ProbabilityTable = {0, 5000, 4000, 3000, 1500, 1000},
                                   .ProbabilityBonusTable = {0, 100, 100, 200, 250, 300}};
  const std::tuple<int, int, int, int> kCases[] = {
      {0, 0, 5000, 5000}, {3, 2, 1500, 2000}, {4, 40, 1000, 13000}, {5, 3, 0, 0}};
  for (const auto& [level, tries, base, total] : kCases) {
    const std::optional<PrayerChance> chance = ChanceOfPrayer(balance, level, tries);
    ASSERT_TRUE(chance) << level;
    EXPECT_EQ(std::pair(chance->Base, chance->Total), std::pair(base, total)) << level << ", " << tries << " tries";
  }

  // Tables that stop short of a level have no chance for it, rather than a made-up one.
  TempleBalanceModel shortTables = balance;
  shortTables.ProbabilityTable.resize(3);
  shortTables.ProbabilityBonusTable.resize(4);
  for (const int level : {2, 3, 4}) EXPECT_FALSE(ChanceOfPrayer(shortTables, level, 0)) << level;
  EXPECT_TRUE(ChanceOfPrayer(shortTables, 1, 0));
}

TEST(MineRules, EachSecondOnScreenAddsASecondsWorthOfGems) {
  std::vector<MineModel> mines(4);
  mines[0] = {.IsDeployed = true, .MinutesLeft = 5, .RewardRate = 36};
  mines[1] = {.IsDeployed = true, .MinutesLeft = 10, .RewardRate = 72};
  mines[2] = {.IsDeployed = true, .IsCompleted = true, .CollectedGems = 7, .RewardRate = 36};
  GemTick tick;
  EXPECT_EQ(tick.Advance(0.6f, mines), GemTick::Step::Wait);
  EXPECT_EQ(tick.Advance(0.6f, mines), GemTick::Step::Tick);
  EXPECT_EQ(CollectedGemsText(mines[0].CollectedGems), "0<size=30>.0100</size>");
  EXPECT_EQ(CollectedGemsText(mines[1].CollectedGems), "0<size=30>.0200</size>");
  EXPECT_EQ(mines[2].CollectedGems, 7);

  // The shorter time, five minutes, runs out on screen; a fresh drawing counts from naught again.
  int ticks = 1;
  GemTick::Step step = GemTick::Step::Tick;
  for (; step != GemTick::Step::RanOut && ticks < 400; ++ticks) step = tick.Advance(1, mines);
  EXPECT_EQ(ticks, 300);
  tick.Restart();
  EXPECT_EQ(tick.Advance(1, mines), GemTick::Step::Tick);
  EXPECT_EQ(CollectedGemsText(1234.56789f), "1234<size=30>.5679</size>");
}

TEST(TradeRules, AnOverdueExpeditionIsDueNow) {
  for (const auto& [finish, now, left] : {std::tuple{1000, 940, 60}, {1000, 1000, 0}, {1000, 1130, 0}}) {
    EXPECT_EQ(TradeMinutesLeft(finish, now), left) << finish << " at " << now;
  }
}

TEST(GuildRules, AGuildIsNamedInThreeOrMoreLettersDigitsAndSpaces) {
  // A letter beyond the 16-bit range counts once, as it does towards the longest name.
  const std::pair<const char*, bool> kCases[] = {
      {"ab", false},
      {"ab c", true},
      {"Wick and Wax", true},
      {"a-b", false},
      {"", false},
      {"   ", false},
      {"한글길", true},
      {"勇者9", true},
      {"ab!", false},
      {"\U00020000\U00020001", false},
      {"\U00020000\U00020001\U00020002", true},
  };
  for (const auto& [name, isValid] : kCases) EXPECT_EQ(IsValidGuildName(name), isValid) << name;
}

TEST(GuildRules, TheLastLevelTakesOnlyTheGoldItStillNeeds) {
  const SettingModel setting{.GuildMaxLevel = 10, .MaxGuildDonateValue = 1000};
  const struct {
    int level, exp, nextExp, gold;
    DonationLimit limit;
  } kCases[] = {{5, 0, 900, 5000, {1000, 1000}}, {5, 0, 900, 300, {300, 1000}},    {9, 800, 1000, 5000, {200, 200}},
                {9, 800, 1000, 150, {150, 200}}, {9, 0, 3000, 5000, {1000, 3000}}, {10, 0, 0, 5000, {1000, 1000}}};
  for (const auto& [level, exp, nextExp, gold, limit] : kCases) {
    const GuildModel guild{.GuildLevel = level, .GuildExp = exp, .GuildNextExp = nextExp};
    const DonationLimit got = DonationLimitOf(guild, setting, gold);
    EXPECT_EQ(std::pair(got.most, got.named), std::pair(limit.most, limit.named)) << "level " << level << ", " << gold;
  }
}

}  // namespace
}  // namespace lk
