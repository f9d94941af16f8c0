/*
 * Sends the hero growth requests of the server through a test client and checks what they take,
 * give and refuse. The fixture's helpers set levels and exact balances, so that each refusal has
 * one intended cause; a test then usually changes that one thing and repeats the request. Expected
 * amounts come from the balance tables and price functions where they can. The client, the backend
 * and its rules are shared by all steps of a test, so later checks rely on what earlier requests
 * left behind, and the order of steps matters.
 */
#include "core/balance/hero_growth.h"

#include "core/balance/mode_levels.h"
#include "core/records/rewards.h"
#include "server_test.h"

namespace lk::server {
namespace {

const std::string kHero = "character_001";

class HeroGrowthTest : public ServerTest {
 protected:
  // Takes the arguments by value, so the caller's object keeps its own content.
  Json About(Json arguments = {}) const {
    arguments["characterId"] = kHero;
    return arguments;
  }

  std::string Gear(int slot) const { return Balance().GetCharacterGrowth(kHero)->GearId(ItemSlotType(slot)); }

  // Slots count from 0 here but from 1 in the request: slot 0 is sent as "Slot1". The item ID is
  // the gear ID after its first underscore.
  Json GearUpgrade(int slot, int level) const {
    return About({{"itemSlotKey", "Slot" + std::to_string(slot + 1)},
                  {"itemId", Gear(slot).substr(Gear(slot).find('_') + 1)},
                  {"itemNextLevel", level}});
  }

  // Adds the price to what the client already holds, so repeated calls pile up. The price is read
  // without a check: the slot and level must have one.
  void Afford(int slot, int level) {
    const GearPrice price = *PriceOfGear(Gear(slot), level);
    for (const IngredientModel& ingredient : price.Ingredients) me.Grant(ingredient.Id, ingredient.Count);
    me.Grant(kGold, price.Gold);
  }

  // Works on a copy, which counts only once it is saved. Leaving out the rank sets it back to 0;
  // experience stays as it was.
  void SetHero(int level, int rank = 0) {
    CharacterInstanceModel hero = me.Hero(kHero);
    hero.GrowthInfo.Level = level;
    hero.GrowthInfo.Rank = rank;
    me.SaveHero(hero);
  }

  // Makes the balance exactly this amount, whatever was held before; Grant alone would add to it.
  void Hold(std::string_view goods, int amount) {
    me.Spend(goods, me.Amount(goods));
    me.Grant(goods, amount);
  }

  // A table with a single row leaves the draw no choice, so each summon gives this hero. It
  // replaces the rates in the backend, and so for every client of the test.
  void RigSummons(const std::string& hero) {
    const Json table = Json::Array({Json{{"CharacterId", hero}, {"Weight", 1}}});
    backend.GetRules().SetTitle("summon_rates_json", ToJsonText(Json{{"Normal", table}, {"Special", table}}));
  }

  Json Summon(const std::string& kind) { return me.Ok("gacha", {{"gachaId", "bundle_gacha_" + kind}}); }
};

TEST_F(HeroGrowthTest, GearWaitsForTheRankWhichRisesWithTheSixthSlot) {
  for (int slot = 0; slot < kGearSlotCount; ++slot) {
    EXPECT_EQ(me.Hero(kHero).CharacterRank(), 0);
    // The price of level 2 is in hand each time, so the refusal comes from the rank and not from
    // missing goods. The rank is still 0 at the start of the last pass and 1 only after it.
    Afford(0, 2);
    EXPECT_TRUE(me.Refused("upgradeGear", GearUpgrade(0, 2)));
    Afford(slot, 1);
    me.Ok("upgradeGear", GearUpgrade(slot, 1));
  }
  EXPECT_EQ(me.Hero(kHero).CharacterRank(), 1);

  // The key names the first slot but the item belongs to the second. The goods for the first
  // slot's level 2 are still held, so only the mismatch can refuse it.
  Json other_gear = GearUpgrade(1, 2);
  other_gear["itemSlotKey"] = "Slot1";
  EXPECT_TRUE(me.Refused("upgradeGear", other_gear));
  EXPECT_TRUE(me.Refused("upgradeGear", GearUpgrade(0, 1)));
  me.Ok("upgradeGear", GearUpgrade(0, 2));
}

TEST_F(HeroGrowthTest, ASkillUpgradeIsAllOrNothing) {
  const auto raise = [&](int count) { return About({{"skillSlotId", "Skill2Level"}, {"upgradeCount", count}}); };
  SetHero(6);
  // One gold short of five steps. Had the four affordable ones been taken, the later upgrade by
  // five would not end at level 6.
  Hold(kGold, PriceOfSkill(1, 5) - 1);
  EXPECT_TRUE(me.Refused("upgradeSkill", raise(5)));
  // Gold for six steps is there, but 1 + 6 = 7 passes the hero's level of 6. Five steps then leave
  // exactly the price of the sixth, the one to level 7.
  Hold(kGold, PriceOfSkill(1, 6));
  EXPECT_TRUE(me.Refused("upgradeSkill", raise(6)));
  me.Ok("upgradeSkill", raise(5));
  EXPECT_EQ(me.Hero(kHero).Skill2Level(), 6);
  EXPECT_EQ(me.Amount(kGold), Balance().GetLevelUpInfo(7).S);

  // What the first skill cannot use goes to the next one that can.
  Hold(kGold, PriceOfSkill(1, 2) + PriceOfSkill(1, 1));
  // The first skill goes from 1 to 3 for PriceOfSkill(1, 2). The rest is one first step, too
  // little for its level 4; the second skill already stands at the hero's level, so the third goes
  // from 1 to 2 and no gold is left.
  me.Ok("autoUpgradeSkill", About());
  EXPECT_EQ(me.Hero(kHero).Skill1Level(), 3);
  EXPECT_EQ(me.Hero(kHero).Skill3Level(), 2);
  EXPECT_EQ(me.Amount(kGold), 0);
}

TEST_F(HeroGrowthTest, ExperienceStopsOneShortOfTheLevelAboveTheAccounts) {
  me.SetLevel(12);
  for (const char* potion : {"exp_potion_small", "exp_potion_normal", "exp_potion_big"}) Hold(potion, 50);
  // Must be read before drinking, since it depends on the hero's present level and experience.
  const int room = ExpRoom(me.Hero(kHero).GrowthInfo, 12);
  EXPECT_TRUE(me.Ok("autoUsePotion", About())["didGetExp"].AsBool());
  EXPECT_EQ(me.Hero(kHero).CharacterLevel(), 12);
  EXPECT_EQ(me.Hero(kHero).CharacterExp(), Balance().GetLevelUpInfo(13).C - 1);
  const int drunk = 60 * (50 - me.Amount("exp_potion_small")) + 300 * (50 - me.Amount("exp_potion_normal")) +
                    1500 * (50 - me.Amount("exp_potion_big"));
  // Waste stays below the 60 points of the smallest potion: a whole potion too many would reach 60
  // or more.
  EXPECT_LT(drunk - room, 60);

  const int left = me.Amount("exp_potion_big");
  // A full hero is no error: the request is accepted, reports no experience and leaves the potion
  // unspent.
  EXPECT_FALSE(me.Ok("usePotion", About({{"potionId", "exp_potion_big"}, {"usedCount", 1}}))["didGetExp"].AsBool());
  EXPECT_EQ(me.Amount("exp_potion_big"), left);
}

// The top account level takes its heroes no higher, but their experience still runs up to the level above.
TEST_F(HeroGrowthTest, AHeroAtTheAccountsTopLevelFillsItsLevelToOneShort) {
  const int top = world.rules.Setting().MaxLevel;
  me.SetLevel(top);
  ASSERT_EQ(me.Level(), top);
  SetHero(top);
  Hold("exp_potion_small", 1);
  Hold("exp_potion_big", 500);
  EXPECT_TRUE(me.Ok("usePotion", About({{"potionId", "exp_potion_small"}, {"usedCount", 1}}))["didGetExp"].AsBool());
  // The one small potion counts in full, which shows that experience still gathers at the top
  // level.
  EXPECT_EQ(me.Hero(kHero).CharacterExp(), 60);
  EXPECT_TRUE(me.Ok("autoUsePotion", About())["didGetExp"].AsBool());
  EXPECT_EQ(me.Hero(kHero).CharacterLevel(), top);
  EXPECT_EQ(me.Hero(kHero).CharacterExp(), Balance().GetLevelUpInfo(top + 1).C - 1);
  EXPECT_FALSE(me.Ok("autoUsePotion", About())["didGetExp"].AsBool());
}

TEST_F(HeroGrowthTest, AHeroAtTheTablesLastLevelIsCapped) {
  const int last = Balance().LevelCount();
  // Calls the growth functions directly, without a request. Past the last level there is nothing
  // to fill, so the room is 0 and not one short of a next level.
  GrowthInfoModel growth{.Level = last - 1};
  AddHeroExp(growth, 1'000'000, last);
  EXPECT_EQ(growth.Level, last);
  EXPECT_EQ(ExpRoom(growth, last), 0);
}

TEST_F(HeroGrowthTest, UnlockingTakesThePiecesOfTheNextStarOnce) {
  const std::string id = "character_048";
  const int price = Balance().GetStarUpInfo(4).MP;
  me.Grant(Pieces(id), price - 1);
  EXPECT_TRUE(me.Refused("unlockCharacter", {{"characterId", id}}));
  // Brings the pieces to twice the price. The unlocking takes one price, so the second try could
  // pay in full and is refused only because the hero is owned.
  me.Grant(Pieces(id), price + 1);
  me.Ok("unlockCharacter", {{"characterId", id}});
  EXPECT_TRUE(me.Refused("unlockCharacter", {{"characterId", id}}));
  EXPECT_EQ(me.Amount(Pieces(id)), price);
}

TEST_F(HeroGrowthTest, AHeroGivenAgainIsWorthTheirUnlocking) {
  const std::string hero = "character_032";
  // A second player takes the hero twice: the first gift is the hero, the second turns into
  // pieces. Those pieces must pay for the unlocking on the first client with none left over.
  Client other = NewPlayer();
  other.GrantItem(hero);
  other.GrantItem(hero);
  me.Grant(Pieces(hero), other.Amount(Pieces(hero)));
  me.Ok("unlockCharacter", {{"characterId", hero}});
  EXPECT_EQ(me.Amount(Pieces(hero)), 0);
}

TEST_F(HeroGrowthTest, TicketsPayOnlyForSingleSummonsAndDuplicatesGiveTokens) {
  RigSummons("character_032");
  // Ten normal summons cost 900 gems. With 899 the request is refused although 20 tickets are
  // held, so tickets do not stand in for a bundle of ten.
  Hold(kGem, 899);
  Hold(kGachaTicket, 20);
  EXPECT_TRUE(me.Refused("gacha", {{"gachaId", "bundle_gacha_normal_10"}}));
  me.Grant(kGem, 1);
  const Json answer = Summon("normal_10");
  const auto results = FromJsonValue<GachaResultListModel>(answer["result"]).GachaResultList;
  ASSERT_EQ(results.size(), 10u);
  // All ten draws give the same hero: the first is new and brings no tokens, the other nine bring
  // 15 each, 135 in all.
  EXPECT_EQ(results[0].Token, 0);
  EXPECT_EQ(me.Amount(kGachaToken), 9 * 15);
  EXPECT_EQ(answer["gachaLevel"].AsInt(), 2);
  // No gems are left, so a ticket pays. Each summon gives one point: 10 + 1 = 11.
  Summon("special_01");
  EXPECT_EQ(me.Amount(kGachaTicket), 19);
  EXPECT_EQ(me.Amount("GP"), 11);

  EXPECT_TRUE(me.Refused("gainCharacter"));
  Hold("GP", 200);
  EXPECT_EQ(me.Ok("gainCharacter")["gachaPointLevel"].AsInt(), 2);
  EXPECT_TRUE(me.Refused("gainCharacter"));
}

TEST_F(HeroGrowthTest, TheCashbackPaysOnceAndOnlyForAMiss) {
  me.SetLevel(20);
  RigSummons(kHero);
  Hold(kGem, 1000);
  // Both summons cost 1000 gems and miss the pick-up hero. The first cost comes back, the second
  // does not, although registering again is accepted.
  for (const int gems_after : {1000, 0}) {
    me.Ok("registerGemCashback");
    Summon("special_10");
    EXPECT_EQ(me.Amount(kGem), gems_after);
  }

  Client lucky = PreparedPlayer(Stage::Mid);
  // Now the draw is sure to give the pick-up hero, so the cost is not returned. A fresh player is
  // needed, as the first has used up the cashback.
  RigSummons(world.rules.Setting().PickUpGachaCharacterId);
  const int gems = lucky.Amount(kGem);
  lucky.Ok("registerGemCashback");
  lucky.Ok("gacha", {{"gachaId", "bundle_gacha_special_10"}});
  EXPECT_EQ(lucky.Amount(kGem), gems - 1000);
}

TEST_F(HeroGrowthTest, PointsBuyThePickUpHeroOnce) {
  const int price = world.rules.Title<int>("price_exchange_pickup_character");
  Hold("GP", price - 1);
  EXPECT_TRUE(me.Refused("gainCharacter"));
  // Enough for two, so the second refusal is not for lack of points, and one price must remain.
  Hold("GP", 2 * price);
  me.Ok("gainCharacter");
  EXPECT_TRUE(me.OwnsHero(world.rules.Setting().PickUpGachaCharacterId));
  EXPECT_TRUE(me.Refused("gainCharacter"));
  EXPECT_EQ(me.Amount("GP"), price);
}

TEST_F(HeroGrowthTest, PrayersAlwaysCostAndFailuresRaiseTheChance) {
  const TempleBalanceModel balance{1, 30, {0, 0}, {0, kCertainChance}, {0, 1}};
  backend.GetRules().SetTitle("balance_temple_json", balance.ToJson());
  const ScopedRules formulas = world.rules.ForFormulas();
  const Json temple{{"templeId", "temple_03"}};
  // Enough for three prayers at 30. The failed and the successful one are paid, the refused ones
  // are not: 90 - 60 = 30.
  Hold(kGem, 90);
  EXPECT_TRUE(me.Refused("templeLevelUp", temple));
  me.SetLevel(ModeLevel::kTemple);
  EXPECT_FALSE(me.Ok("templeLevelUp", temple)["isLevelUp"].AsBool());
  EXPECT_TRUE(me.Ok("templeLevelUp", temple)["isLevelUp"].AsBool());
  EXPECT_TRUE(me.Refused("templeLevelUp", temple));
  EXPECT_EQ(me.Amount(kGem), 30);
  EXPECT_EQ(ChanceOfPrayer(balance, 1, 0)->Total, 0);

  // Tables without the chance of the next level refuse the prayer before it costs anything.
  backend.GetRules().SetTitle("balance_temple_json", TempleBalanceModel{3, 30, {0}, {0}, {0, 1}}.ToJson());
  Hold(kGem, 90);
  EXPECT_TRUE(me.Refused("templeLevelUp", Json{{"templeId", "temple_01"}}));
  EXPECT_EQ(me.Amount(kGem), 90);
}

TEST_F(HeroGrowthTest, HeroesRaiseTheGroupAndMasteryPaysOnce) {
  me.SetLevel(ModeLevel::kAdventureGroup);
  EXPECT_TRUE(me.Refused("adventureGroupLevelUp"));
  SetHero(69, 10);
  EXPECT_TRUE(me.Refused("requestMasterCharacterReward", About()));
  // Level 70 is what counts: rank 10 did not make up for level 69, and rank 9 does not stand in
  // the way.
  SetHero(70, 9);
  EXPECT_EQ(me.Ok("requestMasterCharacterReward", About())["rewardGem"].AsInt(), 300);
  EXPECT_TRUE(me.Refused("requestMasterCharacterReward", About()));

  me.SetLevel(ModeLevel::kAdventureGroup - 1);
  EXPECT_TRUE(me.Refused("adventureGroupLevelUp"));
  me.SetLevel(ModeLevel::kAdventureGroup);
  const Json before = me.Ok("refreshAdventureGroupData");
  const Json after = me.Ok("adventureGroupLevelUp");
  EXPECT_EQ(after["level"].AsInt(), 1);
  // Experience beyond the level's need carries over instead of being lost.
  EXPECT_EQ(after["exp"].AsInt(), before["exp"].AsInt() - before["nextExp"].AsInt());
}

TEST_F(HeroGrowthTest, TheSupplyBoxOpensOnceAPeriod) {
  const Json gold{{"isAds", true}, {"isGold", true}, {"isFeather", false}};
  EXPECT_TRUE(me.Refused("requestSupplyBox", gold));
  me.SetLevel(ModeLevel::kSupplyBox);
  EXPECT_TRUE(me.Refused("requestSupplyBox", {{"isAds", false}, {"isGold", true}, {"isFeather", true}}));
  const int ads = me.Amount("AD");
  EXPECT_EQ(me.Ok("requestSupplyBox", gold)["rewardGoldAmount"].AsInt(), 3000);
  EXPECT_EQ(me.Amount("AD"), ads - 1) << "the ad rate takes an ad ticket";
  Wait(world.rules.Setting().SupplyBoxPeriod - 1);
  EXPECT_TRUE(me.Refused("requestSupplyBox", gold));
  Wait(1);
  // The period is over, so only the missing ad ticket can refuse this. The refusal does not start
  // a new period: the request without an ad succeeds right after it.
  me.Spend("AD", me.Amount("AD"));
  EXPECT_TRUE(me.Refused("requestSupplyBox", gold)) << "no ad left today";
  EXPECT_EQ(me.Ok("requestSupplyBox", {{"isAds", false}, {"isGold", true}, {"isFeather", false}})["rewardGoldAmount"],
            Json(world.rules.Setting().SupplyBoxGoldRewardAmount));
}

TEST_F(HeroGrowthTest, GrowthSupportNeedsThePackageAndTheLevelAndPaysOnce) {
  const auto step = [](const char* id) { return Json{{"growthSupportRewardId", id}}; };
  me.SetLevel(9);
  EXPECT_TRUE(me.Refused("requestGrowthSupportSecond", step("growth_support_02_05")));
  me.GrantItem("bundle_package_growth_2");
  EXPECT_EQ(me.Ok("requestGrowthSupportSecond", step("growth_support_02_05"))["rewardBigPotionAmount"].AsInt(), 10);
  // Already paid, above the account's level of 9, and from a package that was not granted.
  for (const char* id : {"growth_support_02_05", "growth_support_02_10", "growth_support_01_05"}) {
    EXPECT_TRUE(me.Refused("requestGrowthSupportSecond", step(id))) << id;
  }
}

}  // namespace
}  // namespace lk::server
