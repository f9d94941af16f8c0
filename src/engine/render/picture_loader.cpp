/*
 * Keeps a list of jobs, guarded by one mutex, that worker threads and the caller of Collect both
 * work through. Place adds a job and may start a worker, Run decodes it with the mutex released,
 * and Collect removes what is done.
 */
#include "engine/render/picture_loader.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "base/files.h"

namespace lk {

struct PictureLoader::State {
  static constexpr unsigned kMostWorkers = 4;
  enum class Step { Waiting, Running, Done };
  struct Job {
    Loaded result;
    bool urgent = false;
    Step step = Step::Waiting;
  };

  // The first urgent job wins, else the oldest waiting one unless `only_urgent`.
  Job* Next(bool only_urgent) {
    Job* next = nullptr;
    for (Job& job : jobs) {
      if (job.step != Step::Waiting) continue;
      if (job.urgent) return &job;
      if (!next && !only_urgent) next = &job;
    }
    return next;
  }

  // The lock is held on entry and on return. The job stays valid in between, as list nodes do not
  // move and only finished jobs are removed.
  void Run(Job& job, std::unique_lock<std::mutex>& lock) {
    job.step = Step::Running;
    lock.unlock();
    const auto [picture, width, height] = job.result.order;
    job.result.bitmap = Bitmap::ReadPng(FindResource(picture->path + ".png").value_or(""), width, height);
    lock.lock();
    job.step = Step::Done;
    finished.notify_one();
  }

  void Work() {
    for (std::unique_lock lock(mutex); !closing;) {
      Job* job = Next(false);
      job ? Run(*job, lock) : placed.wait(lock);
    }
  }

  std::mutex mutex;
  std::condition_variable placed, finished;
  std::list<Job> jobs;
  bool closing = false;
  // Last, so that the threads are joined before anything they use is destroyed.
  std::vector<std::jthread> workers;
};

PictureLoader::PictureLoader() : state_(std::make_unique<State>()) {}

PictureLoader::~PictureLoader() {
  const std::lock_guard lock(state_->mutex);
  // Set under the mutex, so that no worker misses it between its check and its wait. Waiting jobs
  // are dropped.
  state_->closing = true;
  state_->placed.notify_all();
}

void PictureLoader::Place(const Order& order, bool urgent) {
  State& state = *state_;
  const std::lock_guard lock(state.mutex);
  for (State::Job& job : state.jobs) {
    if (job.result.order == order) return void(job.urgent |= urgent);
  }
  state.jobs.push_back({{order}, urgent});
  // One thread is left for the caller: 8 hardware threads give 4 workers, while 2, or an unknown
  // count of 0, give 1.
  const size_t most_workers = std::clamp(std::thread::hardware_concurrency(), 2u, State::kMostWorkers + 1) - 1;
  if (state.workers.size() < std::min(state.jobs.size(), most_workers)) {
    state.workers.emplace_back([&state] { state.Work(); });
  }
  state.placed.notify_one();
}

std::vector<PictureLoader::Loaded> PictureLoader::Collect() {
  State& state = *state_;
  std::unique_lock lock(state.mutex);
  while (State::Job* job = state.Next(true)) state.Run(*job, lock);
  const auto is_due = [](const State::Job& job) { return job.urgent && job.step != State::Step::Done; };
  // Workers may still be running urgent jobs that the loop above could not take.
  state.finished.wait(lock, [&] { return std::none_of(state.jobs.begin(), state.jobs.end(), is_due); });

  std::vector<Loaded> loaded;
  state.jobs.remove_if([&](const State::Job& job) {
    if (job.step == State::Step::Done) loaded.push_back(job.result);
    return job.step == State::Step::Done;
  });
  return loaded;
}

}  // namespace lk
