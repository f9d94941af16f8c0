#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace lk {

class BackendClient;
class Services;
class ScriptedTransport;
namespace server {
class Backend;
}

struct GameOptions {
  std::string data_folder;
  std::string server_url;  // "" is the embedded backend.
  std::string first_scene = "Outgame";
  uint64_t seed = 0;
  // For playtests: requests run inside the frame and can be made to fail, so that a run can be repeated exactly.
  bool scripted = false;
};

// One run of the app, with or without a window. This is where the implementations of outside services are picked.
class Game {
 public:
  // The first scene comes with the first frame. Throws, with a line for the player, when the game cannot start.
  explicit Game(const GameOptions& options);
  ~Game();

  void Tick(float seconds) { world_->Tick(seconds); }
  const DrawList& Draw();

  World& world() { return *world_; }
  BackendClient& client();
  // Nothing unless the game is scripted.
  ScriptedTransport* scripted_transport() { return scripted_transport_; }
  // Nothing when the backend is a remote one.
  server::Backend* embedded_backend() { return backend_.get(); }

  // Lets a scripted game tell the time of the embedded backend from its own.
  std::function<void(const Action& serve)> around_request;

 private:
  void ConnectBackend(const GameOptions& options);

  // The world goes first, since its objects use the services.
  std::unique_ptr<server::Backend> backend_;
  std::unique_ptr<Services> services_;
  ScriptedTransport* scripted_transport_ = nullptr;
  std::unique_ptr<World> world_;
  DrawList list_;
};

// Reads "1280x720". Throws when the text is not a usable size.
Vec2 ParseScreenSize(const std::string& text);

}  // namespace lk
