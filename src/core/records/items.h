#pragma once

#include "base/record.h"
#include "core/records/enums.h"

namespace lk {

// The first record of the list whose Id is `id`, or null.
template <class List>
auto FindById(List& list, std::string_view id) -> decltype(list.data()) {
  for (auto& record : list) {
    if (record.Id == id) return &record;
  }
  return nullptr;
}

// So many of one thing.
struct CountedItemModel {
  std::string Id;
  int Count = 0;
  RECORD(CountedItemModel, Id, Count);
};
using MemoryPieceModel = CountedItemModel;  // Id is the hero's.
using IngredientModel = CountedItemModel;

int CountOf(const std::vector<CountedItemModel>& items, std::string_view id);
// Appends an entry when there is none; `amount` may be negative.
void AddCount(std::vector<CountedItemModel>& items, std::string_view id, int amount);

struct MemoryPieceListModel {
  std::vector<MemoryPieceModel> MemoryPieceList;
  RECORD(MemoryPieceListModel, MemoryPieceList);

  int CountOf(std::string_view id) const { return lk::CountOf(MemoryPieceList, id); }
  void Add(std::string_view id, int amount) { AddCount(MemoryPieceList, id, amount); }
};

struct IngredientListModel {
  std::vector<IngredientModel> IngredientList;
  RECORD(IngredientListModel, IngredientList);

  int CountOf(std::string_view id) const { return lk::CountOf(IngredientList, id); }
  void Add(std::string_view id, int amount) { AddCount(IngredientList, id, amount); }
};

struct ConsumableItemModel {
  std::string InstanceId;
  int Count = 0;
  RECORD(ConsumableItemModel, InstanceId, Count);
};

}  // namespace lk
