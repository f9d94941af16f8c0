/*
 * Checks stat arithmetic, team order, floor access and floor rewards against small JSON tables
 * whose results can be worked out by hand. RecordsTest loads the tables and points the shared
 * rules at them and at its own inventory; heroes, teams and rewards then find their rows through
 * those rules, so a test that reloads a table changes what later calls return. Fractions are cut
 * to whole numbers at particular steps, which is why several expected values are written as sums
 * of terms already cut.
 */
#include <gtest/gtest.h>

#include "base/strings.h"
#include "core/balance/balance_tables.h"
#include "core/balance/dungeon_rewards.h"
#include "core/balance/mode_tables.h"
#include "core/balance/rules_context.h"
#include "core/records/guild.h"
#include "core/records/player.h"

namespace lk {
namespace {

// Level and star rows count from 1 and upgrade rows from 0, so level 3, star 3 and upgrade 1 are
// the last ones here. Ids are bare in this text, while lookups ask for character_knight or
// gear_pin.
constexpr const char* kGrowth = R"({
  "CharacterGrowthInfo": [{"Id": "knight", "SS": 2, "S1": "pin", "S2": "pin", "S3": "pin", "S4": "pin", "S5": "pin", "S6": "pin"},
                          {"Id": "wall"}, {"Id": "twin"}, {"Id": "archer"}, {"Id": "giant"}],
  "GearStatInfo": [{"Id": "pin", "CRI": 1}],
  "LevelUpInfo": [{"CM": 1}, {"CM": 1.15}, {"CM": 1.05}],
  "StarUpInfo": [{"MP": 0}, {"MP": 3, "CM": 0.15, "SCM": 0.05}, {"MP": 40}],
  "UpgradeInfo": [{"GM": 0}, {"CM": 0.15, "GM": 0.5}]})";
// The knight is listed twice and the first row wins, so its HP is 1000 and not 1. Defences are 40
// for the wall (20 + 20), 30 for both knight and twin, and 900 for the archer, which the team
// order test relies on.
constexpr const char* kCharacters = R"({"CharacterStatInfo": [
  {"CharacterId": "character_knight", "Position": "FRONT", "HP": 1000, "SPRE": 10, "PATK": 999, "MATK": 100, "PDEF": 30},
  {"CharacterId": "character_knight", "HP": 1},
  {"CharacterId": "character_wall", "Position": "FRONT", "PDEF": 20, "MDEF": 20},
  {"CharacterId": "character_twin", "Position": "elsewhere", "MDEF": 30},
  {"CharacterId": "character_archer", "Position": "REAR", "PDEF": 900},
  {"CharacterId": "character_giant", "Position": "CENTER", "HP": 16777216, "HPRE": 3}]})";
// There is a reward row for dungeon 1 alone. Pattern rows count from 1, and the fifth is filled
// because the first hard floor reads that one.
constexpr const char* kDungeons = R"({
  "DungeonTicketRewardInfo": [{"SG": 100, "GI": 20, "SE": 3000, "EI": 360, "R1P": "IG1", "R1T": 4, "R2P": "IG2", "R2T": 12,
                               "R3P": "IG3", "R3T": 3, "H1R": "wall"}],
  "DungeonRewardPatternInfo": [{}, {}, {}, {}, {"IG1": "01", "IG2": "05", "IG3": "06"}]})";

class RecordsTest : public testing::Test {
 protected:
  RecordsTest() {
    // The second text feeds normal and hard floors, the third special floors; here both are the
    // same.
    tables.LoadDataFromServer(kGrowth, kDungeons, kDungeons, kCharacters, "{}", "{}");
    rules->Inventory = &inventory;
  }

  // The inventory keeps the same hero that is handed back, so a change made through either is seen
  // by both.
  HeroPtr Own(const std::string& name) {
    return inventory.PurchasedCharacterList.emplace_back(MakeHero("character_" + name, {.Star = 1, .Level = 1}));
  }

  BalanceTables tables;
  TempleBalanceModel templeBalance{.TempleMaxLevel = 4, .BuffValueTable = {1, 2, 3, 4, 5}};
  InventoryModel inventory;
  // Declared last because it is built from the members above; it is also destroyed first, before
  // what it points to.
  ScopedRules rules{tables, &templeBalance};
};

TEST_F(RecordsTest, LookupsTakeFullIdsAndRefuseNumbersOutsideTheTables) {
  EXPECT_EQ(tables.GetCharacterStat("character_knight")->HP, 1000);
  EXPECT_TRUE(tables.GetCharacterGrowth("character_knight") && tables.GetGearStat("gear_pin"));
  EXPECT_FALSE(tables.GetCharacterGrowth("knight") || tables.GetGearStat("pin") || MakeDefaultHero("character_none"));
  EXPECT_THROW(tables.GetStarUpInfo(0), std::out_of_range);
  EXPECT_THROW(tables.GetUpgradeInfo(2), std::out_of_range);
  // MakeHero accepts an unknown id and the failure comes when a stat is read, whereas
  // MakeDefaultHero gives null at once.
  EXPECT_THROW(MakeHero("character_none")->CurrentPower(), std::out_of_range);

  // A failed load must leave the old tables whole: the bad text is the last of six, and the title
  // data lacks the other keys, yet the three levels are still there afterwards.
  EXPECT_THROW(tables.LoadDataFromServer("{}", "{}", "{}", "{}", "{}", "broken"), JsonError);
  EXPECT_FALSE(tables.LoadFromTitleData({{"balance_growth_json", "{}"}}));
  EXPECT_EQ(tables.LevelCount(), 3);
}

TEST_F(RecordsTest, EachTermIsASinglePrecisionProductCutOnItsOwn) {
  const HeroPtr hero = Own("knight");
  hero->GrowthInfo.Level = 2;
  // 1.15 in single precision is slightly below 1.15, but 100 times it rounds back to 115. In
  // double precision the product would stay under 115 and be cut to 114.
  EXPECT_EQ(hero->CurrentMATK(), 115);
  hero->GrowthInfo.Level = 3;
  // The same arithmetic goes the other way for 1.05: the nearest float product lies just under
  // 105, so the cut gives 104.
  EXPECT_EQ(hero->CurrentMATK(), 104);
  hero->GrowthInfo = {.Star = 2, .SubStar = 3, .Rank = 1, .Level = 2};
  // Level, star, sub stars and rank each add a term: 10 * 1.15 is cut to 11, then 10 * 0.15, 10 *
  // (3 * 0.05) and 10 * 0.15 are each cut to 1. Cutting the sum once would give 16 instead of 14.
  EXPECT_EQ(hero->CurrentSPRE(), 11 + 1 + 1 + 1);
  EXPECT_EQ(hero->CurrentHP(), 1150 + 150 + 150 + 150);
  EXPECT_EQ(Own("giant")->CurrentPower(), 5033166) << "2^24 + 3 is rounded to 2^24 + 4 first";
}

TEST_F(RecordsTest, GearIsSummedBeforeItIsCutAndReloadedOnlyByForce) {
  const HeroPtr hero = Own("knight");
  EXPECT_EQ(hero->CRIbyGears(), 0);
  hero->SlotInfo = SlotInfoModel::AllAt(1);
  // Changing the slots does not touch the gear values already worked out; they stay at 0 until a
  // forced load.
  EXPECT_EQ(hero->CRIbyGears(), 0);
  hero->LoadGearModifiers(true);
  // Six pins give 1 * 0.5 each. Their sum is 3, while cutting each one first would leave 0.
  EXPECT_EQ(hero->CurrentCRI(), 3);

  const HeroPtr bare = MakeHero("character_wall", {.Star = 1, .Rank = 1, .Level = 1});
  StatBlock byGears;
  for (int stat = 0; stat < kStatCount; ++stat) byGears[stat] = bare->StatByGears(static_cast<StatType>(stat));
  // The wall's growth row names no gear, yet at rank 1 six of its stats still come out as 3.
  EXPECT_EQ(byGears, (StatBlock{3, 3, 3, 0, 3, 0, 3, 0, 0, 3}));
}

TEST_F(RecordsTest, BuffsNeedAllFiveTemplesAndSpareTheLesserStats) {
  const HeroPtr hero = Own("knight");
  TempleListModel temples{{{.Level = 0}, {.Level = 1}, {.Level = 2}, {.Level = 3}}};
  // With four temples the temple share is dropped but the other percentages count: 999 * 1.10 is
  // cut to 1098.
  EXPECT_EQ(hero->GetCurrentPATKWithBuffs(10, 0, temples), 1098);
  temples.TempleList.push_back({.Level = 4});
  EXPECT_TRUE(temples.TempleList[4].IsMaxLevel());
  // The fifth temple serves HP: level 4 reads 5 from the table, and 10 + 20 + 5 percent on 1000
  // gives 1350.
  EXPECT_EQ(hero->GetCurrentHPWithBuffs(10, 20, temples), 1350);
  // Power takes three tenths of HP, 405, and the other stats whole. PATK, MATK and PDEF gain 31,
  // 32 and 33 percent from the first three temples, and SPRE stays at 10 because no buff reaches
  // it.
  EXPECT_EQ(hero->GetCurrentPowerWithBuffs(10, 20, temples), 405 + 10 + 1308 + 132 + 39);
  EXPECT_EQ(hero->GetCurrentPowerWithBuffs(0, 0, std::nullopt), hero->CurrentPower());
}

// Bad growth fails on the first row that is read: the stat row, then the five temples of a buffed power, then the
// level, star and upgrade rows.
TEST_F(RecordsTest, BadDataFailsOnTheFirstRowRead) {
  // Gives the text of the failure, or "nothing". A negative badTemple asks for plain power, which
  // reads no temples.
  const auto failure = [](const HeroPtr& hero, int badTemple) {
    TempleListModel temples{std::vector<TempleModel>(kTempleCount)};
    if (badTemple >= 0) temples.TempleList[badTemple].Level = 99;
    try {
      badTemple < 0 ? hero->CurrentPower() : hero->GetCurrentPowerWithBuffs(0, 0, temples);
    } catch (const std::out_of_range& error) {
      return std::string(error.what());
    }
    return std::string("nothing");
  };
  const struct {
    const char* id;
    GrowthInfoModel growth;
    int badTemple;
    const char* fails;
  } cases[] = {{"character_knight", {.Star = 0, .Rank = 9, .Level = 0}, -1, "no level 0"},
               {"character_knight", {.Star = 0, .Rank = 9, .Level = 1}, -1, "no star 0"},
               {"character_knight", {.Star = 1, .Rank = 9, .Level = 1}, -1, "no upgrade 9"},
               {"character_knight", {.Star = 0, .Level = 0}, 0, "99"},
               {"character_none", {.Star = 1, .Level = 1}, 4, "a row for character_none"}};
  for (const auto& c : cases) {
    const std::string failed = failure(MakeHero(c.id, c.growth), c.badTemple);
    EXPECT_TRUE(Contains(failed, c.fails)) << failed;
  }
  TempleListModel temples{std::vector<TempleModel>(kTempleCount)};
  temples.TempleList[2].Level = 99;
  // The broken temple is the third, while PATK reads the first, whose level 0 adds 1 percent.
  EXPECT_EQ(Own("knight")->GetCurrentPATKWithBuffs(0, 0, temples), 999 * 101 / 100) << "one stat reads its own temple";
}

TEST_F(RecordsTest, TeamsStandByLineThenDefenceThenPlace) {
  for (const char* name : {"knight", "wall", "twin", "archer"}) Own(name);
  UserModel user;
  user.SetTeam(SlotType::CHAMPION_ARENA_2,
               {"character_archer", "character_twin", "character_knight", "character_wall"});
  // The third team has a gap and a giant that is not in the inventory; both are skipped and the
  // archer moves up to the first slot.
  user.SetTeam(SlotType::CHAMPION_ARENA_3, {"", "character_giant", "character_archer"});
  const ThreeTeamCharacterSlotModel& teams = user.ArenaChampionSlotInfo;
  // An unknown position counts as front, so the twin stands with wall and knight. Wall leads with
  // 40; twin and knight tie at 30 and keep the order they were set in. The archer's 900 does not
  // lift it out of the rear.
  EXPECT_EQ(CharacterSlotModel::Of(teams.SecondTeamCharacterInstanceModelList()).Ids(),
            (std::array<std::string, 4>{"character_wall", "character_twin", "character_knight", "character_archer"}));
  EXPECT_EQ(CharacterSlotModel::Of(teams.ThirdTeamCharacterInstanceModelList()).ToJson(),
            R"({"Slot1":"character_archer","Slot2":"","Slot3":"","Slot4":""})");
  // The archer stands in two teams and is counted twice; the giant adds nothing.
  EXPECT_EQ(teams.GetTotalPower(), 1439 + 40 + 30 + 2 * 900);
}

TEST_F(RecordsTest, SubStarsFollowTheMemoryPieces) {
  const HeroPtr hero = Own("knight");
  // Each row is star, pieces, expected sub star. The third star costs 40 pieces, so at star 2, 25
  // pieces make two full quarters and 60 stop at 3. Star 5 is past the table and counts as full,
  // and star 1 stays at 0 even with 60.
  for (const auto& [star, pieces, subStar] : {std::array{2, 25, 2}, {2, 60, 3}, {5, 0, 3}, {1, 60, 0}}) {
    hero->GrowthInfo.Star = star;
    // Pieces for a character the player does not own are passed over.
    inventory.OwnedMemoryPieceInfo = {{{"character_none", 1}, {hero->CharacterId, pieces}}};
    inventory.ApplySubStars();
    EXPECT_EQ(hero->CharacterSubStar(), subStar) << star << " " << pieces;
  }
}

TEST_F(RecordsTest, FloorsOpenAfterTheOneBeforeAndHardOnesBesideTheirNormalFloor) {
  UserModel user;
  auto& normal = user.DungeonNormalClearInfo.ClearInfoList;
  // A floor listed with 0 does not count as cleared, so nothing opens after it.
  normal = {{"01_01", 0}};
  EXPECT_TRUE(user.CheckDungeonAvailNormal(1, 1));
  EXPECT_FALSE(user.CheckDungeonAvailNormal(1, 2) || user.CheckDungeonAvailHard(1, 1));
  EXPECT_EQ(user.GetHighestAvailDungeonIndex(true), 1);

  // Just the floor before is looked at: 01_15 opens dungeon 2 although 01_05 to 01_14 are not
  // listed. The first hard floor asks for normal floor 4, the second for normal floor 9 as well as
  // the first hard floor.
  normal = {{"01_04", 1}, {"01_15", 3}};
  user.DungeonHardClearInfo.ClearInfoList = {{"01_01", 2}};
  EXPECT_TRUE(user.CheckDungeonAvailHard(1, 1) && user.CheckDungeonAvailNormal(2, 1));
  EXPECT_FALSE(user.CheckDungeonAvailHard(1, 2) || user.CheckDungeonAvailNormal(1, 16));
  normal.push_back({"01_09", 1});
  EXPECT_TRUE(user.CheckDungeonAvailHard(1, 2));
  EXPECT_EQ(user.GetHighestAvailDungeonIndex(false), 2);
  for (int dungeon = 2; dungeon <= 8; ++dungeon) normal.push_back({DungeonClearId(dungeon, 15), 1});
  // The last floor of dungeon 8 is cleared too, but the index stops at 7.
  EXPECT_EQ(user.GetHighestAvailDungeonIndex(false), 7);
}

TEST_F(RecordsTest, FloorRewardsComeFromTheRowsThatExist) {
  // Gold is 100 + 5 * 20, since this hard floor counts as the fifth floor. The first ingredient
  // has tier 4 in its row but still ends in _01.
  EXPECT_EQ(HardFloorReward(1, 1).ToJson(),
            (DungeonRewardCacheModel{true, false, 1, 1, 200, "ingredient_01_01", "ingredient_05_12", "ingredient_06_03",
                                     "character_wall"}
                 .ToJson()));
  // 3000 + 2 * 360 makes 3720 experience, paid as two potions of each size.
  const auto special = SpecialFloorReward(1, 2);
  EXPECT_EQ((std::array{special.rewardBigPotion, special.rewardNormalPotion, special.rewardSmallPotion}),
            (std::array{2, 2, 2}));
  // Five pattern rows give five normal floors and one hard floor, as the second hard floor would
  // need row ten; the other ten are special floors.
  EXPECT_EQ(AllFloorRewards().size(), 5u + 1 + 10);
}

TEST_F(RecordsTest, IngredientIdsCarryTheirTierInTwoDigitsSaveTheFirstIngredient) {
  for (const auto& [base, tier, id] : {std::tuple{"ingredient_05", 3, "ingredient_05_03"},
                                       {"ingredient_05", 12, "ingredient_05_12"},
                                       {"ingredient_01", 1, "ingredient_01_01"},
                                       {"ingredient_01", 4, "ingredient_01_01"},
                                       {"", 3, "_03"}}) {
    EXPECT_EQ(IngredientIdAtTier(base, tier), id) << base << " " << tier;
  }
  const auto& pattern = tables.GetDungeonMainRewardPatternInfo(5);
  EXPECT_EQ(RewardIngredientId(pattern, "IG2", 7), "ingredient_05_07");
  EXPECT_EQ(RewardIngredientId(pattern, "IG4", 7), "_07") << "a pattern outside the three columns matches nothing";
}

TEST_F(RecordsTest, FloorGoldGrowsByFloorAndExperienceIsPaidInTheLargestPotionsFirst) {
  tables.LoadDataFromServer(kGrowth, R"({
    "DungeonTicketRewardInfo": [{}, {}, {"SG": 100, "GI": 20, "R1P": "IG1", "R1T": 2, "H2R": "twin"}],
    "DungeonRewardPatternInfo": [{}, {}, {}, {}, {}, {}, {"IG1": "07"}, {}, {}, {"IG1": "10"}]})",
                            "{}", kCharacters, "{}", "{}");
  const DungeonRewardCacheModel normal = NormalFloorReward(3, 7), hard = HardFloorReward(3, 2);
  // Floor 7 pays 100 + 7 * 20, and the second hard floor pays as floor ten, 100 + 10 * 20.
  EXPECT_EQ(normal.Gold, 240);
  EXPECT_EQ(hard.Gold, 300);
  EXPECT_EQ(hard.rewardMemoryPiece, "character_twin");
  EXPECT_EQ(normal.rewardIngredient1, "ingredient_07_02");
  EXPECT_EQ(hard.rewardIngredient1, "ingredient_10_02") << "the second hard floor takes the tenth floor's pattern";
  EXPECT_TRUE(normal.rewardMemoryPiece.empty());

  const struct {
    // The results fit potions worth 1500, 300 and 60: 3720 is 2 * 1500 + 2 * 300 + 2 * 60. What is
    // left below 60 is lost, as with 359, and a negative amount pays nothing.
    int exp, big, normal, small;
  } cases[] = {{3720, 2, 2, 2}, {1560, 1, 0, 1}, {1500, 1, 0, 0}, {359, 0, 1, 0},
               {59, 0, 0, 0},   {0, 0, 0, 0},    {-400, 0, 0, 0}};
  for (const auto& c : cases) {
    tables.LoadDataFromServer(kGrowth, "{}", R"({"DungeonTicketRewardInfo": [{"SE": )" + std::to_string(c.exp) + "}]}",
                              kCharacters, "{}", "{}");
    const DungeonRewardCacheModel special = SpecialFloorReward(1, 1);
    EXPECT_EQ((std::array{special.rewardBigPotion, special.rewardNormalPotion, special.rewardSmallPotion}),
              (std::array{c.big, c.normal, c.small}))
        << c.exp;
  }
}

TEST_F(RecordsTest, ProtectorsAreTheGuildsFirstFourAtTheGivenGrowth) {
  const GuildModel guild{.GuildProtectorIdList = {"a", "b", "c", "d", "e"}};
  // The protectors' ids are read from the guild in the rules, so it has to be set before the
  // instances are built.
  rules->Guild = &guild;
  GuildProtectorModel protector{.Star = 5, .Rank = 8, .Level = 120};
  protector.BuildCharacterInstances();
  ASSERT_EQ(protector.CharacterInstanceList.size(), 4u);
  // A trip through custom data has to keep the growth: the one star, rank and level given above
  // reach the relic slot and the third skill.
  const CharacterInstanceModel copy("d", protector.CharacterInstanceList[3]->ToCustomData());
  EXPECT_EQ((std::array{copy.CharacterStar(), copy.SlotRelicUpgrade(), copy.Skill3Level()}), (std::array{5, 8, 120}));
}

TEST_F(RecordsTest, UnreadableTextLeavesARecordAsItWas) {
  GrowthInfoModel growth{.Star = 1};
  // Star is readable and Level is not; the 4 must not be kept when the whole text is refused.
  EXPECT_THROW(growth.FromJson(R"({"Star": 4, "Level": "high"})"), JsonError);
  EXPECT_EQ(growth.Star, 1);
}

}  // namespace
}  // namespace lk
