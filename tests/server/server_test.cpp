/*
 * Lets a test act as a signed-in player against a backend in the same process. Client turns each
 * call into JSON text and hands it to Backend::Handle, while its Player part works on the world
 * directly. The fixture opens the world on a simulated clock and numbers its devices from 1, so me
 * is always "device 1" and can be logged in again by that name.
 */
#include "server/server_test.h"

#include "base/clock.h"
#include "base/log.h"
#include "server/storage.h"

namespace lk::server {

Client::Client(Backend& backend, World& world, const Json& login)
    : Player(world, login["PlayerId"].AsString()), backend_(&backend), session_(login["Session"].AsString()) {}

Json Client::Operation(const std::string& operation, const Json& body, const std::string& request_id) const {
  Json request{{"operation", operation}, {"session", session_}, {"body", body}};
  // An empty id would be refused as malformed, so it is left out and the request goes without one.
  if (!request_id.empty()) request["requestId"] = request_id;
  return Json::ParseOrThrow(backend_->Handle(request.Dump()));
}

Json Client::Send(const std::string& function, const Json& arguments) const {
  const Json reply = Operation("function", {{"FunctionName", function}, {"Arguments", arguments}});
  EXPECT_FALSE(reply.Has("error")) << function << ": " << reply.Dump();
  return reply["data"]["Answer"];
}

Json Client::Ok(const std::string& function, const Json& arguments) const {
  const Json reply = Operation("function", {{"FunctionName", function}, {"Arguments", arguments}});
  const Json& answer = reply["data"]["Answer"];
  EXPECT_TRUE(answer.IsObject() && answer["error"] != Json(true)) << function << ": " << reply.Dump();
  return answer;
}

bool Client::Refused(const std::string& function, const Json& arguments) const {
  const std::string before = GetWorld().storage.Dump();
  const bool refused = Send(function, arguments)["error"] == Json(true);
  EXPECT_TRUE(!refused || before == GetWorld().storage.Dump()) << function << " refused but changed the world";
  return refused;
}

std::string Client::Reason(const std::string& function, const Json& arguments) const {
  return FromJsonValue<std::string>(Send(function, arguments)["reasonOfError"]);
}

// Members are built in the order of their declaration: world needs backend, and me needs both as
// well as devices_. The starters are read in the body, once me exists.
ServerTest::ServerTest(bool populate)
    : backend({.populate = populate}), world(Open()), formulas_(world.rules.ForFormulas()), me(NewPlayer()) {
  starters_ = LoadTeam(me, "character_slot_dungeon");
}

ServerTest::~ServerTest() {
  // The listener and the clock belong to the whole process and would otherwise stay in place for
  // the next test.
  SetLogListener(nullptr);
  Clock::UseSystemTime();
}

World& ServerTest::Open() {
  Clock::Simulate(kStart);
  SetLogListener([](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; });
  backend.GetRules().SetSetting("VirtualServerCount", 2);

  World* opened = nullptr;
  backend.Transact([&](World& world) { opened = &world; });
  return *opened;
}

Client ServerTest::LogIn(const std::string& device_id) {
  const Json request{{"operation", "login"}, {"body", {{"Kind", "device"}, {"Key", device_id}}}};
  return {backend, world, Json::ParseOrThrow(backend.Handle(request.Dump()))["data"]};
}

Client ServerTest::NewPlayer() {
  Client client = LogIn("device " + std::to_string(++devices_));
  client.Ok("defaultPlayerSetting");
  client.SetName("Player " + std::to_string(devices_));
  return client;
}

Client ServerTest::PreparedPlayer(Stage stage) {
  const std::string device_id = "device " + std::to_string(++devices_);
  backend.PrepareGuest(device_id, stage);
  return LogIn(device_id);
}

void ServerTest::Wait(int64_t seconds) {
  Clock::Advance(static_cast<double>(seconds));
  // The world keeps a time of its own, so it is set here for reads that go through no request. The
  // seconds may be negative, which turns the clock back.
  world.SetNow(Clock::Now());
}

std::string ServerTest::Slots(const Team& team) { return ToSlots(team).Dump(); }

}  // namespace lk::server
