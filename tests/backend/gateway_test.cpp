/*
 * Sets the gateway's managers on a backend in memory and passes every request through Handle,
 * where an answer can be edited, replaced, or left to the backend. The callbacks of Success and
 * Failure write into one list, which Outcome returns and empties after ticking the world. The
 * constructor takes over process-wide state such as clock, log, device and preferences; the
 * destructor first reports the logged errors, then gives log and clock back.
 */
#include "backend/gateway_test.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "server/world.h"

namespace lk {
namespace {

// The clock has to stand before the backend makes its world.
server::BackendOptions StartAt(int64_t now, bool populate) {
  Clock::Simulate(static_cast<double>(now));
  return {.populate = populate};
}

}  // namespace

// The transport is made before `services`, which takes ownership of it. The raw pointer stays
// behind so that tests can script faults and count what was sent.
GatewayTest::GatewayTest(bool populate)
    : backend(StartAt(kStart, populate)),
      transport(new ScriptedTransport([this](const std::string& request) { return Handle(request); })),
      services(std::unique_ptr<Transport>(transport)) {
  SetLogLevel(LogLevel::Error);
  SetLogListener([this](LogLevel level, std::string_view line) {
    log.append(line).append("\n");
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  Device::Current() = {};
  Preferences::Open("");
  world.frame_services.push_back([this] { services.Poll(); });
  world.scene().Add("Managers");
}

GatewayTest::~GatewayTest() {
  EXPECT_EQ(Join(errors, "\n"), "");
  SetLogListener(nullptr);
  SetLogLevel(LogLevel::Warning);
  Clock::UseSystemTime();
}

std::string GatewayTest::Handle(const std::string& request) {
  const Json whole = Json::ParseOrThrow(request);
  // `extract` takes the edit out of the map, so it serves one answer. The backend does carry this
  // request out, unlike a canned one.
  if (const auto edit = edits_.extract(whole["operation"].AsString())) {
    Json answer = Json::ParseOrThrow(backend.Handle(request));
    edit.mapped()(answer["data"]);
    return answer.Dump();
  }
  const Json body = whole["body"];
  if (body.Has("FunctionName")) {
    const std::string function = body["FunctionName"].AsString();
    // Stored before the canned answers are looked up, so ArgumentsOf also knows calls that the
    // backend never sees.
    arguments_[function] = body["Arguments"];
    if (const auto canned = answers_.extract(function)) return Json{{"data", {{"Answer", canned.mapped()}}}}.Dump();
  }
  return backend.Handle(request);
}

void GatewayTest::LogIn(std::optional<Stage> stage, const std::string& device) {
  if (stage) backend.PrepareGuest(device, *stage);
  Gateway().AuthKey = device;
  ASSERT_EQ(Relogin(), "ok");
}

std::string GatewayTest::Relogin() {
  Gateway().Logout();
  Gateway().Login(Success(), Failure());
  return Outcome();
}

Callback<> GatewayTest::Success() {
  return [this] { heard_.push_back("ok"); };
}

FailureCallback GatewayTest::Failure() {
  return [this](const std::string& reason) { heard_.push_back(reason); };
}

std::string GatewayTest::Outcome() {
  // Stops after 100 steps, so a request that stays unanswered ends the wait with whatever was
  // heard until then.
  for (int frame = 0; frame < 100 && services.backend.Outstanding() > 0; ++frame) world.Tick(kFixedStep);
  return Join(std::exchange(heard_, {}), ",");
}

void GatewayTest::Run(float seconds) {
  // Steps until the sum reaches `seconds`, so a time between two steps is rounded up to the next.
  for (float passed = 0; passed < seconds; passed += kFixedStep) world.Tick(kFixedStep);
}

void GatewayTest::OnBackend(const std::function<void(server::Player&)>& work) {
  backend.Transact([&](server::World& backendWorld) {
    // The player is found by the id in the gateway, so a login has to come first.
    server::Player player = backendWorld.GetPlayer(Gateway().User.PlayerId);
    work(player);
  });
}

int GatewayTest::TimesSent(const std::string& name) const {
  return static_cast<int>(std::count(transport->Sent().begin(), transport->Sent().end(), name));
}

}  // namespace lk
