/*
 * Compares a temple's level with the maximum in the current rules' balance, and finds temples by
 * id with a linear scan.
 */
#include "core/records/temple.h"

#include "core/balance/mode_tables.h"
#include "core/balance/rules_context.h"

namespace lk {

bool TempleModel::IsMaxLevel() const { return Level >= CurrentRules().TempleBalance->TempleMaxLevel; }

TempleModel* TempleListModel::Find(std::string_view templeId) {
  for (TempleModel& temple : TempleList) {
    if (temple.TempleId == templeId) return &temple;
  }
  return nullptr;
}

}  // namespace lk
