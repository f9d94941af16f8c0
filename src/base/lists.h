#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lk {

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// One warning: "No entry 5 in the temples' ProbabilityTable, which holds 3".
void WarnOfMissingEntry(std::string_view list, int64_t index, size_t count);

// The entry at `index`, or null. For lists whose length the backend or the content decides, so that a screen shows
// what it can and leaves the rest blank. With a name, a missing entry is also logged as a warning that names it.
template <class Value>
const Value* EntryAt(const std::vector<Value>& list, int64_t index, std::string_view name = {}) {
  if (index >= 0 && index < std::ssize(list)) return &list[static_cast<size_t>(index)];
  if (!name.empty()) WarnOfMissingEntry(name, index, list.size());
  return nullptr;
}

}  // namespace lk
