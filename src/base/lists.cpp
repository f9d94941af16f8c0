/*
 * Logs a missing list entry, outside the EntryAt template that calls it.
 */
#include "base/lists.h"

#include "base/format.h"
#include "base/log.h"

namespace lk {

void WarnOfMissingEntry(std::string_view list, int64_t index, size_t count) {
  LogWarning(Format("No entry {0} in {1}, which holds {2}", index, list, count));
}

}  // namespace lk
