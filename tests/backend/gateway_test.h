#pragma once

#include <gtest/gtest.h>

#include "backend/server_network_manager.h"
#include "platform/scripted_transport.h"
#include "platform/services.h"
#include "server/backend.h"
#include "server/player.h"

namespace lk {

// The managers over the real backend, in memory and on a simulated clock. Nobody is logged in yet.
//
//   LogIn(Stage::Mid);
//   Gateway().UpgradeStar(id, Success(), Failure());
//   EXPECT_EQ(Outcome(), "ok");
class GatewayTest : public testing::Test {
 protected:
  using Fault = ScriptedTransport::Fault;
  using Stage = server::Stage;
  static constexpr int64_t kStart = 1'798'545'600;  // A Tuesday, 12:00 UTC.

  // `populate` gives the world its rivals and guilds.
  explicit GatewayTest(bool populate = false);
  // Fails the test if `errors` is not empty.
  ~GatewayTest() override;

  // As a new player, or as a prepared one.
  void LogIn(std::optional<Stage> stage = {}, const std::string& device = "test device");
  // Runs the login chain again, and gives its outcome.
  std::string Relogin();

  Callback<> Success();
  FailureCallback Failure();
  // Runs until every request is answered. Gives what the two callbacks above have heard since the last call, in order
  // and separated by commas: "ok", or the reason of a failure.
  std::string Outcome();
  void Run(float seconds);

  // Works on the logged-in player's records on the backend.
  void OnBackend(const std::function<void(server::Player&)>& work);
  // The next call of this function is not carried out, but answered so.
  void AnswerNext(const std::string& function, Json answer) { answers_[function] = std::move(answer); }
  // The next answer of this operation ("login", "getCatalog") is changed so before the gateway reads it.
  void EditNextAnswer(const std::string& operation, std::function<void(Json& data)> edit) {
    edits_[operation] = std::move(edit);
  }
  // The arguments of the function's last call.
  const Json& ArgumentsOf(const std::string& function) { return arguments_[function]; }
  // Of a function or an operation.
  int TimesSent(const std::string& name) const;

  server::Backend backend;
  ScriptedTransport* transport;
  Services services;
  World world;
  std::vector<std::string> errors;  // The logged ones. Clear those that a test expects.
  std::string log;                  // Every line.

 private:
  std::string Handle(const std::string& request);

  std::vector<std::string> heard_;
  std::map<std::string, Json> answers_, arguments_;
  std::map<std::string, std::function<void(Json&)>> edits_;
};

}  // namespace lk
