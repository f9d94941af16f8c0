/*
 * Tells from the cached state and the balance tables whether a hero can be raised now, and builds
 * the ids and texts for gear, ranks and skills. IsAvailableUpgrade joins the separate gear, level,
 * skill and star checks and stops at the first that holds. The gear texts rest on TierOf: the id
 * takes the tier itself, while the plus mark counts from the tier's first level. SkillDescription
 * picks the skill and works out its power, and SkillBody then chooses the wording.
 */
#include "screens/heroes_shop_account/heroes/hero_rules.h"

#include <algorithm>
#include <cmath>
#include "base/lists.h"
#include "base/strings.h"
#include "core/balance/hero_growth.h"
#include "lobby/flow.h"

namespace lk {
namespace {

// The levels at which tiers 1 to 5 begin. They must ascend, because TierOf runs a binary search
// over them.
constexpr std::array kTierStarts = {0, 1, 3, 6, 10};
constexpr int kLastMarkedLevel = 14;

std::string SkillBody(const SkillInfoModel& skill, int power) {
  const std::string& type = skill.Type;
  const auto text = [&](std::string_view kind, const auto&... values) {
    return UiText(Format("skill_desc_{0}_{1}", kind, skill.Range), values...);
  };
  // Cuts the kind off the front of the type, so the type must begin with it: "BuffPATK" gives
  // "stat_patk".
  const auto statAfter = [&](std::string_view kind) { return UiText("stat_" + ToLower(type.substr(kind.size()))); };
  const auto share = [&](int whole) { return static_cast<int>(std::floor(skill.AdditionalFactor * whole)); };
  const float duration = skill.Duration;

  if (Contains(type, "AttackDebuff")) {
    return text("AttackDebuff", power, duration, statAfter("AttackDebuff"), share(power));
  }
  // Longer names are tested before the shorter ones they contain. Under HealBuff, this type would
  // ask for the text "stat_fearless".
  if (Contains(type, "HealBuffFearless")) return text("HealBuffFearless", power, duration);
  if (Contains(type, "HealBuff")) return text("HealBuff", power, duration, statAfter("HealBuff"), share(power));
  if (Contains(type, "Buff")) return text("Buff", power, duration, statAfter("Buff"));
  if (Contains(type, "Fearless")) return text(type, duration + power, power * 20 + 100, UiText("stat_atk"));
  if (Contains(type, "Reflect")) return text(type, duration + power, ToString(skill.AdditionalFactor * 100, "0.##"));
  if (Contains(type, "Taunt")) return text(type, duration, power, UiText("stat_pdef"), UiText("stat_mdef"));
  if (type == "AttackSuck") return text(type, power, share(100));
  return text(type, power, duration);
}

}  // namespace

bool IsAvailableUpgradeEquipment(const CharacterInstanceModel& hero, ItemSlotType slot) {
  // The question is about the next level: a slot at 4 must be able to reach 5, and pays the price
  // of 5.
  const int level = hero.SlotInfo[slot] + 1;
  if (!CanGearReach(hero, level, Gateway().Setting.MaxRank)) return false;
  const InventoryModel& inventory = Gateway().Inventory;
  const auto isOwned = [&](const IngredientModel& needed) {
    return inventory.OwnedIngredientInfo.CountOf(needed.Id) >= needed.Count;
  };
  const auto price = PriceOfGear(GearIdOf(hero, slot), level);
  // No price means no raise. An empty ingredient list passes, which leaves gold as the sole
  // condition.
  return price && inventory.Gold >= price->Gold &&
         std::all_of(price->Ingredients.begin(), price->Ingredients.end(), isOwned);
}

bool IsAvailableUpgradeAnyEquipment(const CharacterInstanceModel& hero) {
  for (int slot = 0; slot < kGearSlotCount; ++slot) {
    if (IsAvailableUpgradeEquipment(hero, static_cast<ItemSlotType>(slot))) return true;
  }
  return false;
}

bool IsAvailableUpgradeLevel(const CharacterInstanceModel& hero) {
  const InventoryModel& inventory = Gateway().Inventory;
  // Potions count for nothing once the hero can take no more experience; otherwise one potion of
  // one kind is enough.
  return ExpRoomOf(hero) > 0 &&
         (inventory.SmallExpPotion > 0 || inventory.NormalExpPotion > 0 || inventory.BigExpPotion > 0);
}

bool IsAvailableUpgradeSkill(const CharacterInstanceModel& hero) {
  return PlanSkillUpgrades(hero, Gateway().Inventory.Gold).Gold > 0;
}

bool IsAvailableUpgradeStar(const CharacterInstanceModel& hero) {
  // Leaves before the lookup, so that no price is asked for a star beyond kMaxStar.
  if (hero.CharacterStar() >= kMaxStar) return false;
  const StarUpInfoModel& price = Balance().GetStarUpInfo(hero.CharacterStar() + 1);
  const InventoryModel& inventory = Gateway().Inventory;
  return inventory.OwnedMemoryPieceInfo.CountOf(hero.CharacterId) >= price.MP && inventory.Gold >= price.GP;
}

bool IsAvailableUpgrade(const CharacterInstanceModel& hero) {
  return IsAvailableUpgradeAnyEquipment(hero) || IsAvailableUpgradeLevel(hero) || IsAvailableUpgradeSkill(hero) ||
         IsAvailableUpgradeStar(hero);
}

int ExpRoomOf(const CharacterInstanceModel& hero) {
  return ExpRoom(hero.GrowthInfo, Gateway().User.Level, Gateway().Setting.MaxLevel);
}

std::string GearIdOf(const CharacterInstanceModel& hero, ItemSlotType slot) {
  const CharacterGrowthInfoModel* growth = Balance().GetCharacterGrowth(hero.CharacterId);
  // A hero without a growth record gets an empty id.
  return growth ? growth->GearId(slot) : "";
}

HeroList ListedHeroes() {
  const std::vector<std::string>& hidden = Gateway().HiddenCharacter.HiddenCharacterList;
  // A copy, so that the erasing below leaves the cached list whole.
  HeroList heroes = Gateway().Catalog.CharacterList;
  std::erase_if(heroes, [&](const HeroPtr& hero) {
    return Holds(hidden, hero->CharacterId) && !Gateway().Inventory.GetPurchasedCharacterInfo(hero->CharacterId);
  });
  return heroes;
}

int GearsAtLevel(const CharacterInstanceModel& hero, int level) {
  const auto levels = hero.SlotInfo.Levels();
  // Counts exact matches: of gears at 3, 3 and 4, two stand at level 3.
  return static_cast<int>(std::count(levels.begin(), levels.end(), level));
}

int TierOf(int level) {
  // The search skips the first start, so level 0 gives tier 1. Level 4 stops at the start 6, whose
  // index 3 is the tier.
  return static_cast<int>(std::upper_bound(kTierStarts.begin() + 1, kTierStarts.end(), level) - kTierStarts.begin());
}

std::string GetConvertedId(std::string_view basicItemId, int upgradeLevel) {
  return Format("{0}_0{1}", basicItemId, TierOf(upgradeLevel));
}

std::string GetEquipmentUpgradeValueInfo(int upgradeLevel) {
  // Tiers count from 1 and the array from 0. Level 5 is in tier 3, which starts at 3, so it shows
  // "+2"; level 15 shows nothing.
  const int step = upgradeLevel - kTierStarts[TierOf(upgradeLevel) - 1];
  return step >= 1 && upgradeLevel <= kLastMarkedLevel ? Format("+{0}", step) : "";
}

std::string StatNameOf(StatType stat) {
  constexpr std::array kKeys = {"stat_hp",   "stat_hpre", "stat_spre", "stat_patk", "stat_pdef",
                                "stat_matk", "stat_mdef", "stat_cri",  "stat_flee", "stat_hit"};
  return UiText(kKeys.at(static_cast<int>(stat)));
}

std::string RankedName(const CharacterInstanceModel& hero) {
  const std::string name = NameOf(hero.CharacterId);
  return hero.CharacterRank() > 0 ? Format("+{0} {1}", hero.CharacterRank(), name) : name;
}

std::string SkillDescription(const CharacterInstanceModel& hero, int skillNumber) {
  const int index = skillNumber == 2 || skillNumber == 3 ? skillNumber - 1 : 0;
  const CharacterStatInfoModel* stats = Balance().GetCharacterStat(hero.CharacterId);
  const SkillInfoModel* skill = stats ? Balance().GetSkill(stats->SkillIds()[index]) : nullptr;
  if (!skill) throw std::out_of_range(Format("{0} has no skill {1}", hero.CharacterId, skillNumber));

  // The physical attack sets the power unless it is zero; then the magic attack does.
  const int attack = hero.CurrentPATK() != 0 ? hero.CurrentPATK() : hero.CurrentMATK();
  std::string text = skill->Target == "Rearmost" ? UiText("skill_desc_Rearmost") : "";
  text += SkillBody(*skill, skill->Power(attack, hero.SkillGrowthInfo[index]));
  if (skill->IsResetSP) text += " " + UiText("skill_desc_ResetSP");
  if (skill->IsResetBuff) text += " " + UiText("skill_desc_ResetBuff");
  if (skill->IsCharm) text += UiText("skill_desc_Charm", skill->Duration);
  return text;
}

}  // namespace lk
