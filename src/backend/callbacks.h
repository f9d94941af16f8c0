#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace lk {

// What a caller hands to a request. Calling an absent one does nothing, and an exception that leaves one is logged and
// stops there, so that it is never mistaken for a failure of the request.
template <class... Values>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class F>
  requires(std::is_invocable_v<F&, Values...> && !std::is_same_v<F, Callback>) Callback(F function)
      : function_(std::move(function)) {}

  void operator()(Values... values) const {
    if (function_) Contain([&] { function_(values...); });
  }
  explicit operator bool() const { return function_ != nullptr; }

 private:
  std::function<void(Values...)> function_;
};

// A failure callback, which may take the reason or nothing.
class FailureCallback {
 public:
  FailureCallback() = default;
  FailureCallback(std::nullptr_t) {}
  template <class F>
  requires(!std::is_same_v<F, FailureCallback> &&
           (std::is_invocable_v<F&> || std::is_invocable_v<F&, const std::string&>)) FailureCallback(F function) {
    if constexpr (std::is_invocable_v<F&, const std::string&>) {
      callback_ = std::move(function);
    } else {
      callback_ = [plain = Callback<>(std::move(function))](const std::string&) { plain(); };
    }
  }

  void operator()(const std::string& reason = "unknown") const { callback_(reason); }
  explicit operator bool() const { return static_cast<bool>(callback_); }

 private:
  Callback<const std::string&> callback_;
};

// Joins parallel requests: give each the result as its success callback, and the last to finish calls `done`.
inline Callback<> AfterAll(int count, Callback<> done) {
  return [left = std::make_shared<int>(count), done] {
    if (--*left == 0) done();
  };
}

}  // namespace lk
