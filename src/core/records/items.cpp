/*
 * Counts and adds to lists of counted items by linear search on Id, where the first match stands
 * for the id.
 */
#include "core/records/items.h"

namespace lk {

int CountOf(const std::vector<CountedItemModel>& items, std::string_view id) {
  const auto* item = FindById(items, id);
  return item ? item->Count : 0;
}

void AddCount(std::vector<CountedItemModel>& items, std::string_view id, int amount) {
  if (auto* item = FindById(items, id)) {
    // The sum has no lower limit, and an entry that reaches 0 stays in the list.
    item->Count += amount;
  } else {
    items.push_back({std::string(id), amount});
  }
}

}  // namespace lk
