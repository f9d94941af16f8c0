#include "server/registry.h"

#include <cstdio>
#include <cstdlib>

namespace lk::server {

Registry& Registry::Instance() {
  static Registry registry;
  return registry;
}

void Registry::AbortOnDuplicate(const char* name) {
  // The log may not exist yet.
  std::fprintf(stderr, "The backend defines %s twice.\n", name);
  std::abort();
}

}  // namespace lk::server
