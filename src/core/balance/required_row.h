#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lk {

// The result of a lookup by id that the caller cannot do without.
template <class Row>
const Row& RequiredRow(const Row* row, std::string_view id) {
  if (!row) throw std::out_of_range("The balance tables lack a row for " + std::string(id));
  return *row;
}

}  // namespace lk
