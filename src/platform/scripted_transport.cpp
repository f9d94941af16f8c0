#include "platform/scripted_transport.h"

#include "base/json.h"

namespace lk {

std::optional<ScriptedTransport::Fault> ScriptedTransport::ParseFault(std::string_view word) {
  if (word == "error") return Fault::Error;
  if (word == "empty") return Fault::Empty;
  if (word == "network") return Fault::Network;
  if (word == "lose") return Fault::LoseAnswer;
  if (word == "drop") return Fault::Drop;
  return std::nullopt;
}

void ScriptedTransport::FailAtRandom(int percent, uint64_t seed) {
  failing_percent_ = percent;
  random_ = Random(seed);
}

std::optional<ScriptedTransport::Fault> ScriptedTransport::ChooseFault(const std::string& name) {
  if (auto& planned = faults_[name]; !planned.empty()) {
    const Fault fault = planned.front();
    planned.pop_front();
    return fault;
  }
  if (random_.Range(0, 100) >= failing_percent_) return std::nullopt;
  static constexpr Fault kRandomFaults[] = {Fault::Error, Fault::Empty, Fault::Network, Fault::LoseAnswer};
  return random_.Pick(kRandomFaults);
}

void ScriptedTransport::Send(std::string name, std::string request, Reply reply) {
  const auto fault = ChooseFault(name);
  sent_.push_back(name);
  if (fault != Fault::Drop) queue_.push_back({std::move(name), std::move(request), std::move(reply), fault});
}

std::optional<std::string> ScriptedTransport::Answer(const Exchange& exchange) const {
  if (!exchange.fault && observer) observer(exchange.name, exchange.request);
  if (!exchange.fault) return handler_(exchange.request);
  const bool is_function = Json::ParseOrThrow(exchange.request)["operation"] == Json("function");
  switch (*exchange.fault) {
    case Fault::Error:
      return is_function ? R"({"data":{"Answer":{"error":true}}})" : R"({"error":"scripted fault","refused":true})";
    case Fault::Empty: return is_function ? R"({"data":{}})" : "{}";
    case Fault::LoseAnswer: handler_(exchange.request); return std::nullopt;
    default: return std::nullopt;
  }
}

void ScriptedTransport::Poll() {
  if (paused_) return;
  auto due = std::exchange(queue_, {});
  for (Exchange& exchange : due) exchange.answer = Answer(exchange);
  if (reversed_) std::reverse(due.begin(), due.end());
  for (const Exchange& exchange : due) exchange.reply(exchange.answer);
}

}  // namespace lk
