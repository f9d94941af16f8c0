/*
 * Reports a node that carries a behaviour more than once.
 */
#include "core/managers/repeated_behaviour.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/node.h"

namespace lk {

void ReportIfRepeated(const Behaviour& behaviour, std::string_view complaint) {
  const Node& node = behaviour.node();
  int count = 0;
  // The given behaviour counts itself, so 1 is the normal result.
  for (const auto& other : node.behaviours()) count += other->IsA(behaviour.Class());
  if (count > 1) LogError(Format("{0}{1}{2}", node.parent() ? node.parent()->name + "/" : "", node.name, complaint));
}

}  // namespace lk
