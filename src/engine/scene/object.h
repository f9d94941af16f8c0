#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace lk {

class ClassInfo;
class Node;

using Action = std::function<void()>;

// Runs `action`; an exception that leaves it is logged as an error and goes no further.
void Contain(const Action& action);

// Opens the body of every scene class. Its source file then lists, with BIND, what layouts may set and call.
#define OBJECT(Name, Parent)                                                          \
 public:                                                                              \
  using Base = Parent;                                                                \
  static ::lk::ClassInfo& StaticClass() {                                             \
    static ::lk::ClassInfo& info = ::lk::DeclareClass(#Name, &Parent::StaticClass()); \
    return info;                                                                      \
  }                                                                                   \
  const ::lk::ClassInfo& Class() const override { return StaticClass(); }             \
  template <class Tag>                                                                \
  static bool Describe()

ClassInfo& DeclareClass(std::string_view name, const ClassInfo* parent);

template <class F>
struct Guarded {
  Ref<Object> owner;
  mutable F callback;

  template <class... A>
  requires std::is_invocable_v<F&, A...>
  void operator()(A&&... arguments) const {
    if (owner) callback(std::forward<A>(arguments)...);
  }
};

// What nodes and the behaviours on them have in common: hooks, routines and weak handles.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  static ClassInfo& StaticClass();
  virtual const ClassInfo& Class() const { return StaticClass(); }
  const std::string& ClassName() const;
  bool IsA(const ClassInfo& info) const;
  template <class T>
  T* As() {
    return IsA(T::StaticClass()) ? static_cast<T*>(this) : nullptr;
  }

  // The node itself, or the one that carries this behaviour.
  Node& node() const { return *node_; }

  // Runs the routine up to its first wait. It ends when the node goes inactive or dies, and does not start on an
  // inactive node.
  RoutineHandle Start(Routine routine);
  void StopRoutines() { ++routine_epoch_; }
  RoutineHandle After(float seconds, Action action);
  // Keeps firing while the node is inactive.
  RoutineHandle Repeat(float seconds, Action action);

  // Wraps a callback so that it is dropped once this object is gone.
  template <class F>
  Guarded<F> Guard(F callback) {
    return {this, std::move(callback)};
  }

 protected:
  // Once the whole layout or scene stands and its fields are bound, active or not.
  virtual void OnCreate() {}
  // Before the first frame in which the node is active.
  virtual void OnStart() {}
  // The node, or one above it, was switched on or off after its creation.
  virtual void OnActiveChanged(bool /*active*/) {}
  // The app goes to the background or comes back.
  virtual void OnPause(bool /*paused*/) {}

 private:
  friend class Node;
  friend class RefBase;
  friend class Scheduler;
  friend class World;
  friend struct Task;

  // Called while the node is active. These defaults take the object off the list, so that only overrides cost time.
  enum Hook { kUpdate, kLateUpdate, kFixedUpdate, kHookCount };
  virtual void Update() { idle_[kUpdate] = true; }
  virtual void LateUpdate() { idle_[kLateUpdate] = true; }
  virtual void FixedUpdate() { idle_[kFixedUpdate] = true; }

  Node* node_ = nullptr;
  uint32_t slot_;
  uint32_t routine_epoch_ = 0;
  bool created_ = false, started_ = false;
  bool idle_[kHookCount] = {};
};

// Logic that rides on a node. In a layout it is a child element of that node: <BlinkPulse autoPulse="true"/>.
class Behaviour : public Object {
  OBJECT(Behaviour, Object);
};

}  // namespace lk
