#include "battle/setup/battle_model.h"

#include "base/format.h"
#include "base/geometry.h"
#include "core/balance/balance_tables.h"
#include "core/balance/required_row.h"

namespace lk {
namespace {

// A monster has its last level and rank on this floor.
constexpr float kTopFloor = 15;

std::string NumberedId(std::string_view prefix, int number) { return Format("{0}_{1:D2}", prefix, number); }

int TotalPower(const std::vector<HeroList>& teams) {
  uint32_t total = 0;
  for (const HeroList& team : teams) {
    for (const HeroPtr& hero : team) total += hero->CurrentPower();
  }
  return static_cast<int>(total);
}

// The floor of a normal dungeon whose pattern and strength this one borrows.
int EffectiveFloor(const BattleModel& battle) {
  constexpr int kSpecialFloors[] = {1, 7, 15, 3, 15, 7, 15, 7, 11, 15};
  const int floor = battle.FloorIndex;
  if (battle.IsHard) return floor * 5;
  if (!battle.IsSpecial) return floor;
  return floor >= 1 && floor <= std::ssize(kSpecialFloors) ? kSpecialFloors[floor - 1] : 1;
}

int Between(std::pair<int, int> ends, float share) {
  return static_cast<int>(Lerp(static_cast<float>(ends.first), static_cast<float>(ends.second), share));
}

DungeonMob MobOf(const BattleModel& battle, std::string_view slot) {
  const std::string id = battle.ConvertedDungeonIdForData();
  const DungeonMobInfoModel& row = RequiredRow(Balance().GetDungeonMobInfo(id), id);
  return row.Mob(slot).value_or(*row.Mob("Slot6"));
}

}  // namespace

std::string BattleModel::ConvertedDungeonId() const {
  if (IsTowerBattle) return NumberedId("ordeal", DungeonIndex);
  if (IsArena || IsGuildArena || IsChampionArena) return NumberedId("arena", DungeonIndex);
  // The second special dungeon has no map of its own.
  if (IsSpecial && DungeonIndex == 2) return NumberedId("dungeon", (FloorIndex + 2) % 3 + 1);
  return NumberedId(IsSpecial ? "special" : "dungeon", DungeonIndex);
}

std::string BattleModel::ConvertedDungeonIdForData() const {
  if (!IsSpecial) return ConvertedDungeonId();
  return NumberedId("special", DungeonIndex + (FloorIndex <= 3 ? 0 : FloorIndex <= 5 ? 2 : FloorIndex <= 7 ? 4 : 6));
}

void BattleModel::BuildAllyList(HeroList characterList) {
  CharacterList.push_back(std::move(characterList));
  CharacterListPowerWithoutBuffs = TotalPower(CharacterList);
}

void BattleModel::BuildEnemyLists() { BuildEnemyLists(BuildEnemyList(1), BuildEnemyList(2), BuildEnemyList(3)); }

void BattleModel::BuildEnemyLists(HeroList characterList) {
  EnemyList.push_back(std::move(characterList));
  EnemyListPowerWithoutBuffs = TotalPower(EnemyList);
}

void BattleModel::BuildEnemyLists(HeroList firstCharacterList, HeroList secondCharacterList,
                                  HeroList thirdCharacterList) {
  EnemyList.push_back(std::move(firstCharacterList));
  EnemyList.push_back(std::move(secondCharacterList));
  BuildEnemyLists(std::move(thirdCharacterList));
}

HeroList BattleModel::BuildEnemyList(int wave) const {
  const int floor = EffectiveFloor(*this);
  const float share = static_cast<float>(floor) / kTopFloor;
  HeroList monsters;
  for (const std::string& slot : GetSlotList(wave, floor)) {
    const std::string id = GetMobIdWithSlot(slot);
    const int star = RequiredRow(Balance().GetCharacterGrowth(id), id).StartStar();
    int level = Between(GetMobLevelWithSlot(slot), share) * (IsHard ? 2 : 1);
    if (!IsSpecial) level = std::min(level, DungeonIndex <= 8 ? 99 : 129);
    const int rank = Between(GetMobRankWithSlot(slot), share);
    monsters.push_back(MakeHero(id, {.Star = star, .Rank = rank, .Level = level}, SlotInfoModel::AllAt(rank),
                                SkillGrowthInfoModel::AllAt(level)));
  }
  return monsters;
}

std::array<std::string, 4> BattleModel::GetSlotList(int wave, int floor) {
  return Balance().GetDungeonMobPatternInfo(0, floor).Wave(wave == 1 || wave == 2 ? wave - 1 : 2);
}

std::string BattleModel::GetMobIdWithSlot(std::string_view slot) const { return MobOf(*this, slot).CharacterId; }

std::pair<int, int> BattleModel::GetMobLevelWithSlot(std::string_view slot) const {
  const DungeonMob mob = MobOf(*this, slot);
  return {mob.StartLevel, mob.EndLevel};
}

std::pair<int, int> BattleModel::GetMobRankWithSlot(std::string_view slot) const {
  const DungeonMob mob = MobOf(*this, slot);
  return {mob.StartRank, mob.EndRank};
}

void BattleResultModel::RecordSeriesBattle(int battleNumber, bool won) {
  if (battleNumber == 1) {
    *this = {.didChampionArenaFirstBattleWin = won};
  } else if (battleNumber == 2) {
    didChampionArenaSecondBattleWin = won;
    fullCompletion = won == didChampionArenaFirstBattleWin;
  } else {
    didChampionArenaThirdBattleWin = won;
    fullCompletion = true;
  }
  didWin = SeriesWins() >= 2;
}

}  // namespace lk
