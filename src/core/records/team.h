#pragma once

#include "core/records/hero.h"

namespace lk {

inline constexpr int kTeamSize = 4, kChampionTeamCount = 3;

// Front line first; within a line, the higher defence first; otherwise as given.
HeroList InTeamOrder(HeroList heroes);

// Hero ids, with "" for an empty place. The heroes are looked up in the thread's current inventory.
struct CharacterSlotModel {
  std::string Slot1, Slot2, Slot3, Slot4;
  RECORD(CharacterSlotModel, Slot1, Slot2, Slot3, Slot4);

  // The first four, from the first place on.
  static CharacterSlotModel Of(const HeroList& heroes);
  std::array<std::string, kTeamSize> Ids() const { return {Slot1, Slot2, Slot3, Slot4}; }
  std::array<std::string*, kTeamSize> Places() { return {&Slot1, &Slot2, &Slot3, &Slot4}; }
  bool IsCharacterInSlots(std::string_view characterId) const;
  // The owned heroes, in team order.
  HeroList ToCharacterInstanceModelList() const;
  // With the player's adventure group and temple buffs.
  int GetTotalPower() const;
  bool operator==(const CharacterSlotModel&) const = default;
};

struct ThreeTeamCharacterSlotModel {
  std::string Slot1, Slot2, Slot3, Slot4, Slot5, Slot6, Slot7, Slot8, Slot9, Slot10, Slot11, Slot12;
  RECORD(ThreeTeamCharacterSlotModel, Slot1, Slot2, Slot3, Slot4, Slot5, Slot6, Slot7, Slot8, Slot9, Slot10, Slot11,
         Slot12);

  // Teams count from 0.
  CharacterSlotModel Team(int team) const;
  std::array<std::string*, kTeamSize> Places(int team);
  std::vector<std::string> Ids() const;
  HeroList FirstTeamCharacterInstanceModelList() const { return Team(0).ToCharacterInstanceModelList(); }
  HeroList SecondTeamCharacterInstanceModelList() const { return Team(1).ToCharacterInstanceModelList(); }
  HeroList ThirdTeamCharacterInstanceModelList() const { return Team(2).ToCharacterInstanceModelList(); }
  bool IsCharacterInSlots(std::string_view characterId) const;
  int GetTotalPower() const;
};

}  // namespace lk
