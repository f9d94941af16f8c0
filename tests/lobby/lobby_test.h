#pragma once

#include "backend/gateway_test.h"
#include "lobby/flow.h"

namespace lk {

// The real lobby scene over the real backend.
class LobbyTest : public GatewayTest {
 protected:
  using GatewayTest::GatewayTest;

  // Loads the scene, as the end of a battle does, and lets it settle.
  void LoadLobby() {
    world.LoadScene("Outgame");
    Run(2);
  }
  // Logs in, and closes whatever greets the player.
  void OpenLobby(Stage stage) {
    LogIn(stage);
    LoadLobby();
    ClosePopups();
  }
  void ClosePopups() {
    for (Run(0.3f); Lobby().TopPopup(); Run(0.3f)) Lobby().CloseTopPopup();
  }
  static bool IsCovered() { return UIManager::Instance()->IsCanvasShowing(kLoadingCanvas); }
  // Of a label that shows.
  static std::string TextIn(const Node& screen, std::string_view name) {
    Node* label = screen.Find(name);
    return label ? label->As<Text>()->text() : "(hidden)";
  }
};

}  // namespace lk
