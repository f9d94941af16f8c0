#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "platform/transport.h"

namespace lk {

// The transport of tests and playtests: it runs its handler inside Poll, so a run can be repeated exactly, and it
// goes wrong on request.
class ScriptedTransport : public Transport {
 public:
  enum class Fault {
    Error,       // a function answers "error": true; any other operation is refused
    Empty,       // the answer holds nothing
    Network,     // the backend cannot be reached
    LoseAnswer,  // as Network, but after the request was carried out
    Drop,        // no callback, ever
  };
  // From "error", "empty", "network", "lose" or "drop".
  static std::optional<Fault> ParseFault(std::string_view word);

  explicit ScriptedTransport(RequestHandler handler) : handler_(std::move(handler)) {}

  // The next request of this function or operation goes wrong. Calls add up.
  void FailNext(const std::string& name, Fault fault) { faults_[name].push_back(fault); }
  // From now on that share of all requests ends in Error, Empty, Network or LoseAnswer.
  void FailAtRandom(int percent, uint64_t seed);
  // While on, the answers of one Poll arrive last first.
  void SetReversed(bool reversed) { reversed_ = reversed; }
  // While on, nothing is carried out or answered.
  void SetPaused(bool paused) { paused_ = paused; }
  // Hears of each request just before it is carried out as it was meant to be.
  std::function<void(const std::string& name, const std::string& request)> observer;
  // The names of all requests so far.
  const std::vector<std::string>& Sent() const { return sent_; }

  void Send(std::string name, std::string request, Reply reply) override;
  void Poll() override;
  int Outstanding() const override { return static_cast<int>(queue_.size()); }

 private:
  struct Exchange {
    std::string name, request;
    Reply reply;
    std::optional<Fault> fault;
    std::optional<std::string> answer;
  };

  std::optional<Fault> ChooseFault(const std::string& name);
  std::optional<std::string> Answer(const Exchange& exchange) const;

  RequestHandler handler_;
  std::vector<Exchange> queue_;
  std::map<std::string, std::deque<Fault>> faults_;
  std::vector<std::string> sent_;
  Random random_;
  int failing_percent_ = 0;
  bool reversed_ = false;
  bool paused_ = false;
};

}  // namespace lk
