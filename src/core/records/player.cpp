/*
 * Answers questions about the player's teams, dungeon progress and inventory, and gives write
 * access to the fields behind them. Places is the single map from slot type to team: Team copies
 * through it and SetTeam writes through it. The dungeon checks build on each other, as the hard
 * check asks the normal one and the search for the highest dungeon asks either about floor 1.
 * ApplySubStars stores a derived value, so it has to run again after piece counts or stars change.
 */
#include "core/records/player.h"

#include <algorithm>

#include "base/utf8.h"

namespace lk {
namespace {

// Ends the search for the highest open dungeon, even if a later one is open too.
constexpr int kHighestReportedDungeon = 7;

// Floor 1 follows the last floor of the dungeon before: dungeon 3, floor 1 looks at dungeon 2,
// floor floorCount. Other floors look one down in their own dungeon. One star is enough.
bool IsPreviousFloorCleared(const DungeonClearInfoListModel& clears, int dungeon, int floor, int floorCount) {
  return (floor == 1 ? clears.StarOf(dungeon - 1, floorCount) : clears.StarOf(dungeon, floor - 1)) > 0;
}

}  // namespace

std::string WithoutNickNameTail(std::string_view nickName) { return Utf8::DropLast(nickName, kNickNameTailLength); }

std::string WithoutMemberNameTail(std::string_view memberName) {
  // A name of length 3 stays whole, while one of exactly 4 already goes to the cut.
  return Utf8::Length(memberName) < kNickNameTailLength ? std::string(memberName) : WithoutNickNameTail(memberName);
}

// The pointers lead into this record's own strings, so they must not outlive it.
std::array<std::string*, kTeamSize> UserModel::Places(SlotType slotType) {
  using enum SlotType;
  switch (slotType) {
    case NONE:
    case DUNGEON: break;
    case ARENA: return ArenaSlotInfo.Places();
    case ARENA_DEFENCE: return ArenaDefenceSlotInfo.Places();
    case ARENA_GUILD: return ArenaGuildSlotInfo.Places();
    case RAID_GUILD: return GuildRaidSlotInfo.Places();
    case MINE_1: return MineSlot1Info.Places();
    case MINE_2: return MineSlot2Info.Places();
    case MINE_3: return MineSlot3Info.Places();
    case MINE_4: return MineSlot4Info.Places();
    case TOWER: return TowerSlotInfo.Places();
    case CHAMPION_ARENA_1: return ArenaChampionSlotInfo.Places(0);
    case CHAMPION_ARENA_2: return ArenaChampionSlotInfo.Places(1);
    case CHAMPION_ARENA_3: return ArenaChampionSlotInfo.Places(2);
    case CHAMPION_ARENA_DEFENCE_1: return ArenaChampionDefenceSlotInfo.Places(0);
    case CHAMPION_ARENA_DEFENCE_2: return ArenaChampionDefenceSlotInfo.Places(1);
    case CHAMPION_ARENA_DEFENCE_3: return ArenaChampionDefenceSlotInfo.Places(2);
    case TRADE_1: return TradeSlot1Info.Places();
    case TRADE_2: return TradeSlot2Info.Places();
  }
  // NONE and DUNGEON land here, and so would a value without a case, so the caller gets four valid
  // places in any event.
  return DungeonSlotInfo.Places();
}

CharacterSlotModel UserModel::Team(SlotType slotType) const {
  // Places has no const form. The cast only reuses its map, and the pointers are just read from.
  const auto places = const_cast<UserModel*>(this)->Places(slotType);
  return {*places[0], *places[1], *places[2], *places[3]};
}

void UserModel::SetTeam(SlotType slotType, const CharacterSlotModel& team) {
  const auto places = Places(slotType);
  // Ids are copied before the first write, so `team` may itself be a slot of this record.
  const auto ids = team.Ids();
  for (int i = 0; i < kTeamSize; ++i) *places[i] = ids[i];
}

int UserModel::GetDungeonStarNormal(int dungeonIndex, int floorIndex) const {
  return DungeonNormalClearInfo.StarOf(dungeonIndex, floorIndex);
}

int UserModel::GetDungeonStarHard(int dungeonIndex, int floorIndex) const {
  return DungeonHardClearInfo.StarOf(dungeonIndex, floorIndex);
}

int UserModel::GetDungeonStarSpecial(int dungeonIndex, int floorIndex) const {
  return DungeonSpecialClearInfo.StarOf(dungeonIndex, floorIndex);
}

bool UserModel::CheckDungeonAvailNormal(int dungeonIndex, int floorIndex) const {
  if (floorIndex > kNormalFloorCount || dungeonIndex < 0 || floorIndex < 0) return false;
  // The very first floor has no predecessor to clear, so it is open from the start.
  return (dungeonIndex == 1 && floorIndex == 1) ||
         IsPreviousFloorCleared(DungeonNormalClearInfo, dungeonIndex, floorIndex, kNormalFloorCount);
}

bool UserModel::CheckDungeonAvailHard(int dungeonIndex, int floorIndex) const {
  if (floorIndex > kHardFloorCount || dungeonIndex < 0 || floorIndex < 0) return false;
  const bool reached = (dungeonIndex == 1 && floorIndex == 1) ||
                       IsPreviousFloorCleared(DungeonHardClearInfo, dungeonIndex, floorIndex, kHardFloorCount);
  // The normal floor that matches has to be open, not cleared: hard floor 2 asks for normal floor
  // 2 * kNormalFloorsPerHardFloor of the same dungeon.
  return reached && CheckDungeonAvailNormal(dungeonIndex, kNormalFloorsPerHardFloor * floorIndex);
}

int UserModel::GetHighestAvailDungeonIndex(bool ishard) const {
  const auto isOpen = [&](int dungeon) {
    return ishard ? CheckDungeonAvailHard(dungeon, 1) : CheckDungeonAvailNormal(dungeon, 1);
  };
  // Stops at the first closed dungeon, so an open one behind a gap does not count. With 1 to 3
  // open and 4 closed, the result is 3.
  int highest = 0;
  while (highest < kHighestReportedDungeon && isOpen(highest + 1)) ++highest;
  // Hard dungeon 1 may still be closed behind its normal floor, which leaves 0 here; the caller
  // gets 1 even then.
  return std::max(highest, 1);
}

HeroPtr InventoryModel::GetPurchasedCharacterInfo(std::string_view characterId) const {
  return FindHero(PurchasedCharacterList, characterId);
}

int& InventoryModel::ExpPotion(ExpPotionType type) {
  // The enum's value is the index, so this order must follow ExpPotionType. A value outside the
  // array makes at() throw.
  return *std::array{&SmallExpPotion, &NormalExpPotion, &BigExpPotion}.at(static_cast<int>(type));
}

int* InventoryModel::AmountOfReward(std::string_view itemId) {
  // Kinds match exactly, case included. The three tickets lead to the Count inside their item
  // record, the others straight to a field of this inventory.
  const std::pair<std::string_view, int*> amounts[] = {
      {"gold", &Gold},
      {"gem", &Gem},
      {"feather", &Feather},
      {"skip", &SkipTicket.Count},
      {"gacha", &GachaTicket.Count},
      {"booster", &BoosterTicket.Count},
      {"guild_token", &GuildToken},
      {"arena_token", &ArenaToken},
      {"trade_token", &TradeToken},
  };
  for (const auto& [kind, amount] : amounts) {
    if (kind == itemId) return amount;
  }
  return nullptr;
}

void InventoryModel::ApplySubStars() {
  // Only heroes with an entry in this list are visited; one without keeps the sub-star it had.
  for (const MemoryPieceModel& pieces : OwnedMemoryPieceInfo.MemoryPieceList) {
    const HeroPtr hero = GetPurchasedCharacterInfo(pieces.Id);
    // Pieces can belong to a hero that is not owned yet, hence the null check. A hero at kMaxStar
    // is left as it is.
    if (hero && hero->CharacterStar() != kMaxStar) {
      hero->GrowthInfo.SubStar = SubStarForPieces(hero->CharacterStar(), pieces.Count);
    }
  }
}

}  // namespace lk
