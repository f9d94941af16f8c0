#pragma once

#include "base/record.h"
#include "core/records/enums.h"

namespace lk {

struct TempleModel {
  bool IsLocked = false;
  std::string TempleId;
  int TempleTypeIndex = 0, Level = 0;
  int TryCount = 0;  // Failed tries since the last success.
  RECORD(TempleModel, IsLocked, TempleId, TempleTypeIndex, Level, TryCount);

  TempleType Type() const { return static_cast<TempleType>(TempleTypeIndex); }
  bool IsMaxLevel() const;
};

// The position of a temple in the list decides which stat it raises.
struct TempleListModel {
  std::vector<TempleModel> TempleList;
  RECORD(TempleListModel, TempleList);

  // The first with this id, or null.
  TempleModel* Find(std::string_view templeId);
};

}  // namespace lk
