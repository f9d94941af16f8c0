/*
 * Turns the hero ids kept in team slots into owned heroes, and those into an ordered line-up or a
 * power figure. Lookups go through CurrentRules, so results depend on the inventory, adventure
 * group and temple data current at the call, which must be in place first.
 */
#include "core/records/team.h"

#include <algorithm>

#include "base/lists.h"
#include "core/balance/rules_context.h"
#include "core/records/adventure_group.h"
#include "core/records/player.h"

namespace lk {
namespace {

// A template because one slot record returns its ids as a fixed array and the other as a vector.
template <class Ids>
HeroList OwnedHeroes(const Ids& ids) {
  HeroList heroes;
  for (const std::string& id : ids) {
    // An id without an owned hero gives null and is skipped, so later heroes move up and the list
    // can be shorter than the team.
    if (auto hero = CurrentRules().Inventory->GetPurchasedCharacterInfo(id)) heroes.push_back(std::move(hero));
  }
  return heroes;
}

int PlayerPower(const HeroList& heroes) {
  const RulesContext& rules = CurrentRules();
  return TotalPowerWithBuffs(heroes, rules.AdventureGroup->Buff(), 0, *rules.TempleData);
}

}  // namespace

HeroList InTeamOrder(HeroList heroes) {
  const auto key = [](const HeroPtr& hero) {
    // Defences are negated so that the larger sum sorts first: 300 + 200 gives -500, ahead of
    // -400. The int64_t keeps the sum from overflowing an int.
    return std::pair(hero->SortOrderByPosition(), -int64_t{hero->CurrentPDEF()} - hero->CurrentMDEF());
  };
  // std::sort would not promise to keep heroes with equal keys in the given order.
  std::stable_sort(heroes.begin(), heroes.end(), [&](const HeroPtr& a, const HeroPtr& b) { return key(a) < key(b); });
  return heroes;
}

CharacterSlotModel CharacterSlotModel::Of(const HeroList& heroes) {
  CharacterSlotModel team;
  // Heroes past the fourth are dropped, and places left over keep their empty id.
  for (size_t i = 0; i < heroes.size() && i < kTeamSize; ++i) *team.Places()[i] = heroes[i]->CharacterId;
  return team;
}

bool CharacterSlotModel::IsCharacterInSlots(std::string_view characterId) const { return Holds(Ids(), characterId); }

HeroList CharacterSlotModel::ToCharacterInstanceModelList() const { return InTeamOrder(OwnedHeroes(Ids())); }

int CharacterSlotModel::GetTotalPower() const { return PlayerPower(OwnedHeroes(Ids())); }

std::array<std::string*, kTeamSize> ThreeTeamCharacterSlotModel::Places(int team) {
  const std::array<std::array<std::string*, kTeamSize>, kChampionTeamCount> teams = {
      {{&Slot1, &Slot2, &Slot3, &Slot4}, {&Slot5, &Slot6, &Slot7, &Slot8}, {&Slot9, &Slot10, &Slot11, &Slot12}}};
  // A team outside 0 to 2 makes at() throw.
  return teams.at(team);
}

std::vector<std::string> ThreeTeamCharacterSlotModel::Ids() const {
  return {Slot1, Slot2, Slot3, Slot4, Slot5, Slot6, Slot7, Slot8, Slot9, Slot10, Slot11, Slot12};
}

CharacterSlotModel ThreeTeamCharacterSlotModel::Team(int team) const {
  const auto ids = Ids();
  // Team 1 starts at index 4 and takes Slot5 to Slot8. Team 3 would start at 12, past the end, and
  // at() throws.
  const int first = team * kTeamSize;
  return {ids.at(first), ids.at(first + 1), ids.at(first + 2), ids.at(first + 3)};
}

bool ThreeTeamCharacterSlotModel::IsCharacterInSlots(std::string_view characterId) const {
  return Holds(Ids(), characterId);
}

// All twelve places go into one list, so this is a single figure for the three teams together.
int ThreeTeamCharacterSlotModel::GetTotalPower() const { return PlayerPower(OwnedHeroes(Ids())); }

}  // namespace lk
