#pragma once

#include <memory>

#include "platform/transport.h"

namespace lk {

// Runs a handler on a thread of its own, one request at a time and in order, so that it never stalls a frame.
class ThreadedTransport : public Transport {
 public:
  // With a time limit, a request that has waited that long in line ends as unreachable unsent, however many are queued
  // before it, and one that the handler has had that long ends so too.
  explicit ThreadedTransport(RequestHandler handler, double time_limit_seconds = 0);
  // Without a time limit, what was sent is still carried out, so a last write is not lost on quitting.
  ~ThreadedTransport() override;

  void Send(std::string name, std::string request, Reply reply) override;
  void Poll() override;
  int Outstanding() const override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lk
