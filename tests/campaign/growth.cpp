// How the free player spends gold, gems, potions and tokens.

#include "base/format.h"
#include "core/balance/hero_growth.h"
#include "core/balance/mode_levels.h"
#include "core/records/catalog.h"
#include "free_player.h"

namespace lk::campaign {
namespace {

using server::kGem;
using server::kGold;

constexpr double kSummonSeconds = 20, kUpgradeSeconds = 2;
// A hero of the team gives way only to one who would be this much stronger at the same level and rank.
constexpr double kLoyalty = 1.12;
// Gear costs about the square of its rank, and a newcomer must be worth this much more for each unit that they lack.
constexpr double kCatchUpCost = 0.015;
constexpr int kReserveCount = 2;
// Prayers go on while they are likelier than this to be heard.
constexpr int kWorthwhileChance = kCertainChance * 3 / 10;

enum class Job { Guard, Healer, Other };

Job JobOf(const std::string& hero_id) {
  const CharacterStatInfoModel& row = *Balance().GetCharacterStat(hero_id);
  if (row.Position == "FRONT") return Job::Guard;
  return Balance().GetSkill(row.Skill3)->Type.starts_with("Heal") ? Job::Healer : Job::Other;
}

std::string GearOf(const CharacterInstanceModel& hero, int slot) {
  return Balance().GetCharacterGrowth(hero.CharacterId)->GearId(static_cast<ItemSlotType>(slot));
}

// The gear slots that keep the team from its next rank. Nobody gets ahead, since all draw on the same materials.
std::vector<std::pair<HeroPtr, int>> LaggingGear(const HeroList& team, const server::Rules& rules) {
  const int rank = std::ranges::min(team, {}, &CharacterInstanceModel::CharacterRank)->CharacterRank();
  std::vector<std::pair<HeroPtr, int>> slots;
  for (const HeroPtr& hero : team) {
    for (int slot = 0; slot < kGearSlotCount && rank < rules.Setting().MaxRank; ++slot) {
      if (hero->SlotInfo.Levels()[slot] == rank) slots.emplace_back(hero, slot);
    }
  }
  return slots;
}

}  // namespace

void FreePlayer::Grow() {
  Summon();
  ChooseTeam();
  VisitTokenShops();
  RaiseGear();
  for (const std::string& id : team_) {
    account_.Try("upgradeStar", {{"characterId", id}});
    RaiseLevel(id);
  }
  if (IsStuck()) {
    for (const std::string& id : reserves_) {
      RaiseLevel(id);
      RaiseGear({id}, NeededIngredients());
    }
  }
  // Gear comes first: a rank is worth more than the skills that its gold would buy.
  const int reserve = kGearSlotCount * Balance().GetUpgradeInfo(account_.Player().Hero(team_[0]).CharacterRank()).GP;
  for (const std::string& id : team_) {
    if (account_.Amount(kGold) > reserve && account_.Try("autoUpgradeSkill", {{"characterId", id}})) {
      Spend(kUpgradeSeconds);
    }
  }
  if (IsStuck()) {
    for (const std::string& id : reserves_) account_.Try("autoUpgradeSkill", {{"characterId", id}});
  }
  RaiseBonuses();
}

void FreePlayer::Summon() {
  while (account_.Amount(server::kGachaTicket) > 0) account_.Do("gacha", {{"gachaId", "bundle_gacha_special_01"}});
  while (!IsStuck() && account_.Try("gacha", {{"gachaId", "bundle_gacha_special_10"}})) {
    Spend(kSummonSeconds);
    if (!chronicle_.ten_draw) chronicle_.ten_draw = Now();
    account_.Try("gainCharacter");
  }
}

// One pack a day, when the feathers have run out before a floor that holds out.
bool FreePlayer::BuyFeathers() {
  const int today = static_cast<int>(Now().days);
  if (!IsStuck() || day_of_feathers_ == today || !account_.TryToBuy("bundle_feather_03", kGem)) return false;
  day_of_feathers_ = today;
  return true;
}

// One for the front, one healer and two others, by what they would be at the team's level and rank and by what it
// would cost to get them there. The next best are the reserves.
void FreePlayer::ChooseTeam() {
  const GrowthInfoModel standard = account_.Player().Hero(team_[0]).GrowthInfo;
  std::vector<std::pair<double, std::string>> ranked;
  for (const CharacterInstanceModel& hero : account_.Player().Heroes()) {
    const CharacterInstanceModel grown(hero.CharacterId,
                                       {.Star = hero.CharacterStar(), .Rank = standard.Rank, .Level = standard.Level},
                                       SlotInfoModel::AllAt(standard.Rank));
    const bool is_member = std::ranges::count(team_, hero.CharacterId) > 0;
    const int lag = std::max(0, standard.Rank * standard.Rank - hero.CharacterRank() * hero.CharacterRank());
    ranked.emplace_back(grown.CurrentPower() * (is_member ? kLoyalty : 1 / (1 + kCatchUpCost * lag)), hero.CharacterId);
  }
  std::ranges::sort(ranked, std::greater());

  team_.clear();
  for (const Job job : {Job::Guard, Job::Healer, Job::Other, Job::Other}) {
    const auto best = std::ranges::find(ranked, job, [](const auto& entry) { return JobOf(entry.second); });
    team_.push_back(best->second);
    ranked.erase(best);
  }
  reserves_.clear();
  for (const auto& [worth, id] : ranked) {
    if (std::ssize(reserves_) < kReserveCount) reserves_.push_back(id);
  }
}

void FreePlayer::RaiseLevel(const std::string& hero_id) {
  const auto lags = [&](int levels) {
    return account_.Player().Hero(hero_id).CharacterLevel() + levels <= account_.Level();
  };
  if (lags(1)) account_.Try("autoUsePotion", {{"characterId", hero_id}});
  while (lags(3) && account_.TryToBuy("exp_potion_normal", kGold)) {
    account_.Do("autoUsePotion", {{"characterId", hero_id}});
  }
}

void FreePlayer::RaiseGear() { RaiseGear(team_, {}); }

void FreePlayer::RaiseGear(const Team& heroes, const std::map<std::string, int>& kept) {
  const auto is_in_stock = [&](const IngredientModel& need) {
    return account_.Amount(need.Id) >= need.Count + (kept.contains(need.Id) ? kept.at(need.Id) : 0);
  };
  for (bool raised = true; std::exchange(raised, false);) {
    for (const auto& [hero, slot] : LaggingGear(HeroesOf(account_.Player(), heroes), account_.Rules())) {
      const GearPrice price = PriceOfGear(GearOf(*hero, slot), hero->CharacterRank() + 1).value();
      if (!std::ranges::all_of(price.Ingredients, is_in_stock) ||
          !account_.Try("upgradeGear", {{"characterId", hero->CharacterId},
                                        {"itemSlotKey", Format("Slot{0}", slot + 1)},
                                        {"itemId", GearOf(*hero, slot).substr(std::size("gear_") - 1)},
                                        {"itemNextLevel", hero->CharacterRank() + 1}})) {
        continue;
      }
      Spend(kUpgradeSeconds);
      raised = true;
    }
  }
}

void FreePlayer::RaiseBonuses() {
  if (account_.Level() >= ModeLevel::kAdventureGroup) account_.Try("adventureGroupLevelUp");
  if (account_.Level() < ModeLevel::kTemple) return;
  const auto& balance = account_.Rules().Title<TempleBalanceModel>("balance_temple_json");
  const TempleListModel temples = account_.Player().Temples();
  const TempleModel& lowest = *std::ranges::min_element(temples.TempleList, {}, &TempleModel::Level);
  if (ChanceOfPrayer(balance, lowest.Level, 0).value_or(PrayerChance{}).Base >= kWorthwhileChance &&
      lowest.Level < account_.Level() / 5 - 2) {
    account_.Try("templeLevelUp", {{"templeId", lowest.TempleId}});
  }
}

void FreePlayer::VisitTokenShops() {
  for (const std::string shop : {"Gacha", "Arena", "Guild"}) {
    if (account_.Amount("token_" + shop) == 0) continue;
    const auto listed = account_.Try("tokenShopList", {{"tokenId", shop}});
    if (!listed) continue;
    const std::map<std::string, int> missing = MissingIngredients();
    for (const auto& item : FromJsonValue<TokenShopInfoModel>((*listed)["shopItemList"]).ItemList) {
      if (item.Used || !(missing.contains(item.Id) || WantsPieces(item.Id))) continue;
      while (account_.Try("tokenShopPurchaseItem", {{"tokenId", shop}, {"itemId", item.Id}, {"itemAmount", 1}})) {
      }
    }
  }
}

std::map<std::string, int> FreePlayer::NeededIngredients() const {
  std::map<std::string, int> needed;
  for (const auto& [hero, slot] : LaggingGear(HeroesOf(account_.Player(), team_), account_.Rules())) {
    const GearPrice price = PriceOfGear(GearOf(*hero, slot), hero->CharacterRank() + 1).value();
    for (const auto& [id, count] : price.Ingredients) needed[id] += count;
  }
  return needed;
}

std::map<std::string, int> FreePlayer::MissingIngredients() const {
  std::map<std::string, int> missing = NeededIngredients();
  for (auto& [id, count] : missing) count -= account_.Amount(id);
  std::erase_if(missing, [](const auto& entry) { return entry.second <= 0; });
  return missing;
}

bool FreePlayer::WantsPieces(const std::string& hero_id) const {
  return std::ranges::count(team_, hero_id) > 0 && account_.Player().Hero(hero_id).CharacterStar() < kMaxStar;
}

}  // namespace lk::campaign
