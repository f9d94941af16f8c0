/*
 * Holds the level and experience of an adventure group and turns the level into a percent buff, so
 * level 7 gives 14.
 */
#pragma once

#include "base/record.h"

namespace lk {

struct AdventureGroupModel {
  int Level = 0, Exp = 0, NextExp = 0;
  bool IsMaxLevel = false;
  std::vector<std::string> MasterCharacterIdList;
  RECORD(AdventureGroupModel, Level, Exp, NextExp, IsMaxLevel, MasterCharacterIdList);

  // In percent.
  static int BuffOfLevel(int level) { return 2 * level; }
  int Buff() const { return BuffOfLevel(Level); }
};

}  // namespace lk
