#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace lk {

// A started routine.
struct Task {
  bool IsLive() const;

  Routine routine;
  Ref<Object> owner;
  uint32_t epoch = 0;
  bool needs_active_owner = true;
  bool ended = false;
  std::coroutine_handle<> waiting;
  Wait::Kind wait = Wait::Kind::Frame;
  double wake_time = 0;
  int wait_frame = 0;
};

// Resumes routines, always in the order in which they were started.
class Scheduler {
 public:
  enum class Phase { FixedStep, Frame, EndOfFrame };

  RoutineHandle Start(Object& owner, Routine routine, bool needs_active_owner);
  void Run(Phase phase);
  void DropEnded();

 private:
  static void Resume(Task& task);

  std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace lk
