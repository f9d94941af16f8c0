/*
 * Derives map ids, team power and series results from the raw data of a battle. Teams are appended
 * one by one, and the power is summed again over all of them after an addition. A series is
 * recorded battle by battle, in order, because the second and third results build on what the
 * first one stored.
 */
#include "battle/setup/battle_model.h"

#include "base/format.h"

namespace lk {
namespace {

// Pads to two digits: "dungeon" and 4 give "dungeon_04".
std::string NumberedId(std::string_view prefix, int number) { return Format("{0}_{1:D2}", prefix, number); }

// Adds up unsigned, where an overflow wraps round instead of being undefined as it is for int.
int TotalPower(const std::vector<HeroList>& teams) {
  uint32_t total = 0;
  for (const HeroList& team : teams) {
    for (const HeroPtr& hero : team) total += hero->CurrentPower();
  }
  return static_cast<int>(total);
}

}  // namespace

// The first kind that matches wins, with the tower before the arenas. The second special dungeon
// borrows three normal maps in turn: floors 1, 2 and 3 give 1, 2 and 3, and floor 4 gives (4 + 2)
// % 3 + 1 = 1 again.
std::string BattleModel::ConvertedDungeonId() const {
  if (IsTowerBattle) return NumberedId("ordeal", DungeonIndex);
  if (IsArena || IsGuildArena || IsChampionArena) return NumberedId("arena", DungeonIndex);
  // The second special dungeon has no map of its own.
  if (IsSpecial && DungeonIndex == 2) return NumberedId("dungeon", (FloorIndex + 2) % 3 + 1);
  return NumberedId(IsSpecial ? "special" : "dungeon", DungeonIndex);
}

std::string BattleModel::ConvertedDungeonIdForData() const {
  return IsSpecial ? DungeonMonsterRowId(Floor()) : ConvertedDungeonId();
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
  // The last team goes through the single-list overload, which computes the power once all three
  // are in.
  BuildEnemyLists(std::move(thirdCharacterList));
}

void BattleResultModel::RecordSeriesBattle(int battleNumber, bool won) {
  // The first battle replaces the whole result, so nothing from an earlier series is left in it.
  if (battleNumber == 1) {
    *this = {.didChampionArenaFirstBattleWin = won};
  } else if (battleNumber == 2) {
    didChampionArenaSecondBattleWin = won;
    // Two equal results decide the series: two wins or two losses complete it, while a win and a
    // loss leave it open for a third battle.
    fullCompletion = won == didChampionArenaFirstBattleWin;
  } else {
    didChampionArenaThirdBattleWin = won;
    fullCompletion = true;
  }
  didWin = SeriesWins() >= 2;
}

}  // namespace lk
