#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace lk {

struct Member;

// What a control does: the handler that its layout names, or an action set in code.
class Event {
 public:
  struct Handler {
    std::string name;
    const Member* method;
    std::vector<std::any> arguments;  // Those written in the layout.
  };

  void Connect(Object& target, std::shared_ptr<const Handler> handler);
  void Connect(Action action) { action_ = std::move(action); }
  // `value` goes to the handler's first parameter that the layout left open.
  void Fire(std::string_view value = {}) const;

  bool IsConnected() const { return handler_ || action_; }
  std::string_view HandlerName() const { return handler_ ? std::string_view(handler_->name) : std::string_view(); }

 private:
  Ref<Object> target_;
  std::shared_ptr<const Handler> handler_;
  Action action_;
};

}  // namespace lk
