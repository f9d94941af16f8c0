#pragma once

#include "backend/gateway_test.h"
#include "lobby/flow.h"

namespace lk {

// The real lobby scene over the real backend.
class LobbyTest : public GatewayTest {
 protected:
  // Logs in, and clears away what greets the player.
  void OpenLobby(Stage stage) {
    LogIn(stage);
    world.LoadScene("Outgame");
    Run(2);
    ClosePopups();
  }
  void ClosePopups() {
    for (Run(0.3f); Lobby().TopPopup(); Run(0.3f)) Lobby().CloseTopPopup();
  }
  static bool IsCovered() { return UIManager::Instance()->IsCanvasShowing(kLoadingCanvas); }
};

}  // namespace lk
