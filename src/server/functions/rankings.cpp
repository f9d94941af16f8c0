#include "server/call.h"

namespace lk::server {

// The backend knows the heroes, so it takes its own sum over the one reported.
SERVER_FUNCTION(updatePlayerPower) {
  call.Int("power");
  call.player.ServerBoard("power_player_total").Set(call.player.Id(), call.player.TotalPower());
  return {};
}

}  // namespace lk::server
