/*
 * Raises heroes and takes the price for it: unlocking, gear, skills, stars and experience. Most
 * requests load a hero into a local copy, check the wish against the balance tables, spend the
 * materials, change the copy and store it with SaveHero; without that last step the change would
 * be lost. The potion requests share Drink, which spends, adds the experience and saves in one go.
 */
#include "core/balance/hero_growth.h"

#include <algorithm>

#include "server/call.h"

namespace lk::server {
namespace {

// The order matters here and in the next list: a key's position becomes the ItemSlotType of the
// gear, or the index into the hero's skill levels.
const std::vector<std::string> kGearKeys = {"Slot1", "Slot2", "Slot3", "Slot4", "Slot5", "Slot6"};
const std::vector<std::string> kSkillKeys = {"Skill1Level", "Skill2Level", "Skill3Level"};
const std::vector<std::string> kPotionsBigFirst = {"exp_potion_big", "exp_potion_normal", "exp_potion_small"};

// Turns a key into its position, so "Slot3" gives 2. It relies on OneOf returning one of the
// choices; anything else would give an index past the end.
int IndexOfChoice(const Call& call, std::string_view key, const std::vector<std::string>& choices) {
  return static_cast<int>(std::find(choices.begin(), choices.end(), call.OneOf(key, choices)) - choices.begin());
}

CharacterInstanceModel HeroOf(const Call& call) { return call.player.Hero(call.Text("characterId")); }

int ExpOfPotion(const Call& call, const std::string& potion) {
  return FromJsonText<int>(call.rules.Item(potion).CustomData.at("exp"));
}

int RoomOf(const Call& call, const CharacterInstanceModel& hero) {
  return ExpRoom(hero.GrowthInfo, call.player.Level());
}

void Drink(Call& call, CharacterInstanceModel& hero, const std::string& potion, int count) {
  call.player.Spend(potion, count);
  // The product is widened to 64 bits first, since a large count times the experience of one
  // potion may not fit an int.
  AddHeroExp(hero.GrowthInfo, int64_t{count} * ExpOfPotion(call, potion), call.player.Level());
  call.player.SaveHero(hero);
}

}  // namespace

SERVER_FUNCTION(unlockCharacter) {
  const std::string id = call.OneOf("characterId", call.rules.HeroIds());
  Require(call.player.GrantHero(id), "the hero is owned already");
  // The price depends on the star of the hero as granted, so the grant has to come before this
  // line.
  call.player.Spend(Pieces(id), Balance().GetStarUpInfo(call.player.Hero(id).CharacterStar() + 1).MP);
  return {};
}

SERVER_FUNCTION(upgradeGear) {
  CharacterInstanceModel hero = HeroOf(call);
  const auto slot = static_cast<ItemSlotType>(IndexOfChoice(call, "itemSlotKey", kGearKeys));
  const std::string gear = Balance().GetCharacterGrowth(hero.CharacterId)->GearId(slot);
  // Raises the level in the local copy already, so the checks below and the rank further down see
  // the new level.
  const int level = ++hero.SlotInfo[slot];
  Require("gear_" + call.Text("itemId") == gear, "the slot holds another gear");
  Require(call.Int("itemNextLevel") == level, "that is not the gear's next level");
  Require(CanGearReach(hero, level, call.rules.Setting().MaxRank), "the hero's rank is too low");

  const GearPrice price = PriceOfGear(gear, level).value();
  for (const IngredientModel& ingredient : price.Ingredients) call.player.Spend(ingredient.Id, ingredient.Count);
  call.player.Spend(kGold, price.Gold);

  const auto levels = hero.SlotInfo.Levels();
  // The rank is that of the weakest slot. Levels 3, 3, 3, 3, 3, 2 make rank 2, and raising the
  // last slot to 3 makes rank 3.
  hero.GrowthInfo.Rank = *std::min_element(levels.begin(), levels.end());
  call.player.SaveHero(hero);
  return {};
}

SERVER_FUNCTION(upgradeSkill) {
  CharacterInstanceModel hero = HeroOf(call);
  int& level = hero.SkillGrowthInfo[IndexOfChoice(call, "skillSlotId", kSkillKeys)];
  const int count = call.Int("upgradeCount", 1);
  // A hero of level 20 with a skill at 15 can take 5 more. Subtracting, instead of adding count to
  // level, keeps a huge count from overflowing.
  Require(count <= hero.CharacterLevel() - level, "a skill cannot pass its hero's level");
  call.player.Spend(kGold, PriceOfSkill(level, count));
  level += count;
  call.player.SaveHero(hero);
  return {};
}

SERVER_FUNCTION(autoUpgradeSkill) {
  CharacterInstanceModel hero = HeroOf(call);
  const SkillPlan plan = PlanSkillUpgrades(hero, call.player.Amount(kGold));
  Require(plan.Gold > 0, "no skill can be raised");
  call.player.Spend(kGold, plan.Gold);
  hero.SkillGrowthInfo = plan.Levels;
  call.player.SaveHero(hero);
  return {};
}

SERVER_FUNCTION(upgradeStar) {
  CharacterInstanceModel hero = HeroOf(call);
  Require(hero.CharacterStar() < kMaxStar, "the hero has every star");
  // The star goes up first, so the price is that of the star being reached.
  const StarUpInfoModel& price = Balance().GetStarUpInfo(++hero.GrowthInfo.Star);
  call.player.Spend(Pieces(hero.CharacterId), price.MP);
  call.player.Spend(kGold, price.GP);
  call.player.SaveHero(hero);
  return {};
}

SERVER_FUNCTION(usePotion) {
  CharacterInstanceModel hero = HeroOf(call);
  const std::string potion = call.OneOf("potionId", kPotionsBigFirst);
  const int count = call.Int("usedCount", 1);
  const bool has_room = RoomOf(call, hero) > 0;
  // Without room nothing is spent. With room the whole count is drunk, even if fewer would have
  // filled it.
  if (has_room) Drink(call, hero, potion, count);
  return {{"didGetExp", has_room}};
}

// Drinks what fits whole, big potions first, and fills the rest with the smallest one that is left.
SERVER_FUNCTION(autoUsePotion) {
  CharacterInstanceModel hero = HeroOf(call);
  const int room = RoomOf(call, hero);
  const std::string* smallest_left = nullptr;
  for (const std::string& potion : kPotionsBigFirst) {
    // The room is worked out anew for each size, as the potions before have used some of it. With
    // potions of 1000, 200 and 50 and a room of 1270, this drinks one of each and leaves 20, which
    // one more small potion then covers.
    Drink(call, hero, potion, std::min(call.player.Amount(potion), RoomOf(call, hero) / ExpOfPotion(call, potion)));
    // Each smaller size that is left replaces the bigger one, so the loop ends with the smallest.
    if (call.player.Amount(potion) > 0) smallest_left = &potion;
  }
  if (smallest_left && RoomOf(call, hero) > 0) Drink(call, hero, *smallest_left, 1);
  return {{"didGetExp", RoomOf(call, hero) < room}};
}

}  // namespace lk::server
