#pragma once

#include <map>
#include <string>

namespace lk::server {
class Backend;
}

namespace lk::playtest {

// Tries spoilt copies of the game's own requests, which reach states that made-up ones do not: an open battle, a
// reward that is due. Nothing of them is kept. A fault is logged as an error.
class Tamperer {
 public:
  // Call before the true request is carried out. Only the first few of each name are tampered with.
  void TamperWith(server::Backend& backend, const std::string& name, const std::string& request);

 private:
  std::map<std::string, int> seen_;
};

}  // namespace lk::playtest
