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
  Steady::time_point queued = Steady::now();
  std::optional<Steady::time_point> started;  // once the handler has it
  std::optional<std::string> answer;
  bool answered = false;
};

// What the two threads share. The worker keeps it alive, since it may outlive the transport.
struct Line {
  RequestHandler handler;
  std::chrono::duration<double> time_limit{};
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
      // One that waited its whole limit in line is not sent late: its failure is then the truth.
      if (time_limit.count() > 0 && Steady::now() - exchange->queued >= time_limit) {
        exchange->answered = true;
        continue;
      }
      exchange->started = Steady::now();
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
};

}  // namespace

struct ThreadedTransport::State {
  std::shared_ptr<Line> line = std::make_shared<Line>();
  std::deque<Waiting> waiting;
  std::thread worker;

  bool Limited() const { return line->time_limit.count() > 0; }

  // Timed from its start once the handler has it, so that a request which waited behind slow ones is not failed while
  // it may still be carried out: the handler's own limits end it.
  bool Overdue(const Exchange& exchange) const {
    return Limited() && Steady::now() - exchange.started.value_or(exchange.queued) >= line->time_limit;
  }
};

ThreadedTransport::ThreadedTransport(RequestHandler handler, double time_limit_seconds)
    : state_(std::make_unique<State>()) {
  state_->line->handler = std::move(handler);
  state_->line->time_limit = std::chrono::duration<double>(time_limit_seconds);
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
  state_->waiting.push_back({exchange, std::move(reply)});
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
      } else if (state_->Overdue(*first.exchange)) {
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
