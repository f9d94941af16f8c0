#include "platform/threaded_transport.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/log.h"

namespace lk {
namespace {

using Steady = std::chrono::steady_clock;

struct Exchange {
  std::string request;
  std::optional<std::string> answer;
  bool answered = false;
};

// What the two threads share. The worker keeps it alive, since it may outlive the transport.
struct Line {
  RequestHandler handler;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::shared_ptr<Exchange>> queue;
  bool closing = false;
  bool busy = false;

  void Work() {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [this] { return closing || !queue.empty(); });
      if (queue.empty()) return;
      const auto exchange = queue.front();
      queue.pop_front();
      busy = true;
      lock.unlock();
      auto answer = Handle(exchange->request);
      lock.lock();
      busy = false;
      exchange->answer = std::move(answer);
      exchange->answered = true;
    }
  }

  std::optional<std::string> Handle(const std::string& request) const {
    try {
      return handler(request);
    } catch (const std::exception& error) {
      LogError(std::string("ThreadedTransport: ") + error.what());
      return std::nullopt;
    }
  }
};

struct Waiting {
  std::shared_ptr<Exchange> exchange;
  Transport::Reply reply;
  Steady::time_point sent;
};

}  // namespace

struct ThreadedTransport::State {
  std::shared_ptr<Line> line = std::make_shared<Line>();
  std::chrono::duration<double> time_limit{};
  std::deque<Waiting> waiting;
  std::thread worker;

  bool Limited() const { return time_limit.count() > 0; }
};

ThreadedTransport::ThreadedTransport(RequestHandler handler, double time_limit_seconds)
    : state_(std::make_unique<State>()) {
  state_->line->handler = std::move(handler);
  state_->time_limit = std::chrono::duration<double>(time_limit_seconds);
  state_->worker = std::thread([line = state_->line] { line->Work(); });
}

ThreadedTransport::~ThreadedTransport() {
  Line& line = *state_->line;
  bool abandon = false;
  {
    const std::lock_guard lock(line.mutex);
    line.closing = true;
    if (state_->Limited()) line.queue.clear();
    abandon = state_->Limited() && line.busy;  // A silent server must not hold up quitting.
  }
  line.changed.notify_one();
  if (abandon) {
    state_->worker.detach();
  } else {
    state_->worker.join();
  }
}

void ThreadedTransport::Send(std::string /*name*/, std::string request, Reply reply) {
  auto exchange = std::make_shared<Exchange>(Exchange{std::move(request)});
  state_->waiting.push_back({exchange, std::move(reply), Steady::now()});
  {
    const std::lock_guard lock(state_->line->mutex);
    state_->line->queue.push_back(std::move(exchange));
  }
  state_->line->changed.notify_one();
}

void ThreadedTransport::Poll() {
  auto& waiting = state_->waiting;
  for (size_t due = waiting.size(); due > 0 && !waiting.empty(); --due) {
    std::optional<std::string> answer;
    {
      const std::lock_guard lock(state_->line->mutex);
      const Waiting& first = waiting.front();
      if (first.exchange->answered) {
        answer = std::move(first.exchange->answer);
      } else if (state_->Limited() && Steady::now() - first.sent >= state_->time_limit) {
        std::erase(state_->line->queue, first.exchange);
      } else {
        return;
      }
    }
    const Reply reply = std::move(waiting.front().reply);
    waiting.pop_front();
    reply(answer);
  }
}

int ThreadedTransport::Outstanding() const { return static_cast<int>(state_->waiting.size()); }

}  // namespace lk
