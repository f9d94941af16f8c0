/*
 * Puts one run of the game together in a fixed order: data folder, random seed, backend and
 * transport, and last the world with its first scene. A request goes from the services into a
 * transport, which hands it to the embedded backend or sends it to the server URL. The world gets
 * a frame service that polls the services, so answers come back to the game through it.
 */
#include "app/game.h"

#include <malloc.h>

#include <stdexcept>

#include "base/files.h"
#include "base/random.h"
#include "base/strings.h"
#include "core/managers/option_manager.h"
#include "engine/audio/mixer.h"
#include "engine/device/device.h"
#include "engine/scene/layout.h"
#include "engine/ui/canvas.h"
#include "platform/http_handler.h"
#include "platform/scripted_transport.h"
#include "platform/services.h"
#include "platform/threaded_transport.h"
#include "server/backend.h"

namespace lk {

Game::Game(const GameOptions& options) {
  if (!HasLayout(options.first_scene)) {
    throw std::runtime_error("there is no scene " + options.first_scene + " in " + ContentFolder());
  }
  // Pictures come and go by the megabyte; this hands their memory back to the system.
  mallopt(M_MMAP_THRESHOLD, 512 << 10);
  Device::Current().UseDataFolder(
      options.data_folder, [] { return OptionManager::StoredLoginMode() == OptionManager::LoginModeType::GUEST; });
  GlobalRandom() = Random(options.seed);
  ConnectBackend(options);

  world_ = std::make_unique<World>();
  world_->screen_size = Device::Current().screen_size;
  world_->frame_services.push_back([this] { services_->Poll(); });
  // Behind the fade, what the last scene has freed goes back to the system.
  world_->frame_services.push_back([this, scene = std::string()]() mutable {
    // The remembered name is empty on the first call, so nothing is trimmed then. Later a change
    // from one scene name to another trims once, because the new name is stored right after.
    if (!scene.empty() && world_->SceneName() != scene) malloc_trim(0);
    scene = world_->SceneName();
  });
  world_->LoadScene(options.first_scene);
}

Game::~Game() {
  // Left to member destruction, the world would outlive the call that closes the mixer.
  world_.reset();
  Mixer::Close();
}

void Game::ConnectBackend(const GameOptions& options) {
  const bool embedded = options.server_url.empty();
  if (embedded) {
    backend_ = std::make_unique<server::Backend>(
        server::BackendOptions{.data_folder = options.data_folder, .durable = !options.scripted, .seed = options.seed});
  }
  // Both members are looked up when a request comes, not when the handler is made, so the hook can
  // be set or cleared between frames. Without a scripted transport the hook is never consulted.
  const RequestHandler in_process = [this](const std::string& request) {
    if (!scripted_transport_ || !around_request) return backend_->Handle(request);
    std::string answer;
    // The hook has to run the action it is given before it returns; otherwise the answer stays
    // empty.
    around_request([&] { answer = backend_->Handle(request); });
    return answer;
  };

  std::unique_ptr<Transport> transport;
  if (options.scripted) {
    auto scripted = std::make_unique<ScriptedTransport>(embedded ? in_process : MakeHttpHandler(options.server_url));
    // The plain pointer is taken before the move, which leaves the unique_ptr empty.
    scripted_transport_ = scripted.get();
    transport = std::move(scripted);
  } else {
    transport = embedded ? std::make_unique<ThreadedTransport>(in_process) : MakeHttpTransport(options.server_url);
  }
  services_ = std::make_unique<Services>(std::move(transport));
}

BackendClient& Game::client() { return services_->backend; }

const DrawList& Game::Draw() {
  Canvas::DrawAll(list_);
  return list_;
}

Vec2 ParseScreenSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  const int width = ParseInt(sides.front()).value_or(0), height = ParseInt(sides.back()).value_or(0);
  // The number of parts is checked as well as the range: "1280x720x900" would otherwise pass as
  // 1280 by 900. Text that is not a number counts as 0 and fails the lower limits.
  if (sides.size() != 2 || width < 480 || height < 270 || width > 7680 || height > 4320) {
    throw std::runtime_error("--size takes WIDTHxHEIGHT, from 480x270 to 7680x4320");
  }
  return {float(width), float(height)};
}

}  // namespace lk
