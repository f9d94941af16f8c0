#include "backend/server_network_manager.h"
#include "base/log.h"

namespace lk {

// The backend limits how often it is called. The stamp outlives the scene while the clock restarts with every scene,
// so after a load an unimportant refresh waits until the clock has passed the old stamp; a new gateway (stamp -1)
// waits its first 14 seconds.
bool ServerNetworkManager::SkipRefresh(bool isImportant, float& lastSent, const std::string& operation) {
  constexpr float kPauseSeconds = 15;
  const auto now = static_cast<float>(Time().scene);
  if (isImportant || now > lastSent + kPauseSeconds) {
    lastSent = now;
    return false;
  }
  Log("ServerNetworkManager." + operation + ": Skipped execution in order to prevent server-side limit");
  return true;
}

}  // namespace lk
