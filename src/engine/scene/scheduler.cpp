/*
 * Drives coroutines in slices. Awaiting a Wait writes the coroutine to resume, the kind of wait
 * and the due time into the task that `running` points to, and Run later resumes the tasks that
 * are due in its phase. A Wait may therefore be awaited only in a routine that Resume has entered.
 * Ended tasks are skipped and stay in the list until DropEnded.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/world.h"

namespace lk {
namespace {

// Sums of frame times are inexact; without this a wait could last a frame longer than it should.
constexpr double kTolerance = 1e-5;

Task* running = nullptr;

bool IsDue(const Task& task, Scheduler::Phase phase) {
  using enum Wait::Kind;
  if (task.wait == FixedStep) return phase == Scheduler::Phase::FixedStep;
  if (task.wait == EndOfFrame) return phase == Scheduler::Phase::EndOfFrame;
  // A wait begun in this frame is never due in its Frame phase, so even Seconds(0) lasts until the
  // next frame.
  if (phase != Scheduler::Phase::Frame || task.wait_frame == Time().frame) return false;
  return task.wait == Frame || (task.wait == Seconds ? Time().now : Time().real) + kTolerance >= task.wake_time;
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  running->waiting = waiting;
  running->wait = kind;
  running->wait_frame = Time().frame;
  running->wake_time = (kind == Kind::Seconds ? Time().now : Time().real) + seconds;
}

// StopRoutines raises the owner's count, so the copy taken at the start no longer matches. The
// owner is tested before it is read.
bool Task::IsLive() const { return !ended && owner && (!needs_active_owner || owner->routine_epoch_ == epoch); }

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && task->IsLive();
}

void RoutineHandle::Stop() {
  // Only marks the task. Its coroutine stays allocated until DropEnded, so a routine can stop
  // itself while it runs.
  if (const auto task = task_.lock()) task->ended = true;
}

RoutineHandle Scheduler::Start(Object& owner, Routine routine, bool needs_active_owner) {
  const auto task = std::make_shared<Task>(Task{std::move(routine), &owner, owner.routine_epoch_, needs_active_owner});
  task->waiting = task->routine.handle_;
  tasks_.push_back(task);
  Resume(*task);
  return RoutineHandle(task);
}

void Scheduler::Run(Phase phase) {
  // Routines started during the pass have had their first slice already.
  // NOLINTNEXTLINE(modernize-loop-convert): the list grows meanwhile.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    // The reference stays valid when the list grows, since the task lives on the heap and only its
    // pointer moves.
    Task& task = *tasks_[i];
    if (IsDue(task, phase) && task.IsLive()) Resume(task);
  }
}

void Scheduler::DropEnded() {
  std::erase_if(tasks_, [](const auto& task) { return !task->IsLive(); });
}

void Scheduler::Resume(Task& task) {
  // Routines can nest: one that starts another runs the other's first slice in here. Restoring the
  // outer task makes its next wait land in its own record.
  Task* outer = std::exchange(running, &task);
  // This may be an inner routine that the task's own one awaits, which is why the check below
  // looks at the outermost handle.
  task.waiting.resume();
  running = outer;
  if (!task.routine.handle_.done()) return;
  task.ended = true;
  // Rethrows what the routine left stored, so that Contain can log it.
  Contain([&] { task.routine.await_resume(); });
}

}  // namespace lk
