/*
 * Sets up new players, changes their name, language, server and push setting, and turns waiting
 * recharges into feathers. Handlers that take arguments read them through the call, which refuses
 * bad ones before anything is stored.
 */
#include <algorithm>

#include "server/accounts.h"
#include "server/call.h"

namespace lk::server {
namespace {

constexpr size_t kMaxNameLength = 20;
constexpr size_t kMaxPushTokenLength = 512;

}  // namespace

SERVER_FUNCTION(defaultPlayerSetting) {
  // Must come first, as the answer reads back what the setup has left in the player's data.
  SetUpNewPlayer(call.player);
  return {{"nextExp", call.player.data.Get("next_exp", 0)},
          {"characterSlotDungeon", call.player.data.Get<std::string>("character_slot_dungeon")},
          {"characterSlotArena", call.player.data.Get<std::string>("character_slot_arena")},
          {"inbox", call.player.data.Get<std::string>("inbox")}};
}

// Recharges that find the player at the cap are lost.
SERVER_FUNCTION(featherRecharging) {
  const int waiting = call.player.Amount("FR");
  // With a cap of 10, 7 feathers held and 5 waiting, 3 are granted and all 5 are used up. A player
  // above the cap gets 0 rather than a negative grant.
  const int recharged = std::clamp(call.player.MaxFeather() - call.player.Amount(kFeather), 0, waiting);
  call.player.Spend("FR", waiting);
  call.player.Grant(kFeather, recharged);
  return {{"rechargedFeather", recharged}};
}

SERVER_FUNCTION(updateVirtualServer) {
  const std::vector<std::string> ids = call.rules.ServerIds();
  const std::string server_id = call.OneOf("serverId", ids);
  // OneOf has made sure that the id is in the list, so the index is valid for ids. The list of
  // open servers may be shorter; a server beyond its end counts as closed.
  const size_t index = std::find(ids.begin(), ids.end(), server_id) - ids.begin();
  const auto& open = call.rules.Setting().VirtualServerAvailList;
  Require(index < open.size() && open[index], "the server is closed");
  // Later on the player has entries on their server's boards.
  Require(server_id == call.player.ServerId() || call.player.Level() == 1, "only a new player chooses a server");
  call.player.SetServerId(server_id);
  return {};
}

SERVER_FUNCTION(pushNotificationSetting) {
  call.player.notes.Set("push_off", call.Bool("isPushOff"));
  return {};
}

// No notices are ever sent, so the token is not kept.
SERVER_OPERATION(registerPush) {
  // Read only for its check: a blank or overlong token still refuses the request.
  call.Words("DeviceToken", kMaxPushTokenLength);
  return {};
}

SERVER_OPERATION(setDisplayName) {
  call.player.SetName(call.Name("DisplayName", kMaxNameLength));
  return {{"DisplayName", call.player.Name()}};
}

SERVER_OPERATION(setLanguage) {
  call.player.notes.Set("language", call.OneOf("Language", {"en", "ko", "ja", "zh-Hans", "zh-Hant"}));
  return {};
}

}  // namespace lk::server
