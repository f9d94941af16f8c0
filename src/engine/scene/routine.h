#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace lk {

struct Task;

// What a routine can wait for.
struct Wait {
  enum class Kind { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds };

  Kind kind = Kind::Frame;
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// Resumes after the next fixed step's handlers, in the order in which the routines were started.
inline Wait FixedStep() { return {Wait::Kind::FixedStep}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

// Work that spans frames. Hand it to Object::Start, or co_await it from another routine. Take parameters by value,
// and write routines as methods: a lambda's captures do not outlive its first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ResumeCaller {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
        return done.promise().caller;
      }
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  friend class Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

// Refers to a started routine; empty and finished ones are harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  // Called from inside the routine, it takes effect at the next co_await.
  void Stop();

 private:
  std::weak_ptr<Task> task_;
};

}  // namespace lk
