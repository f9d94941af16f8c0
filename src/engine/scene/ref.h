#pragma once

#include <concepts>
#include <cstdint>

namespace lk {

class Object;

// The part of a handle that does not depend on the type.
class RefBase {
 public:
  Object* object() const { return generations_[slot_] == generation_ ? object_ : nullptr; }
  void Reset(Object* object = nullptr);

 protected:
  // Throws when the object is gone, which ends the running handler and nothing else.
  Object* Require() const;

 private:
  friend class Object;
  static const uint32_t* generations_;

  Object* object_ = nullptr;
  uint32_t slot_ = 0, generation_ = 0;
};

// A weak handle to a scene object: it turns null when the object is destroyed. T may be only declared.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(T* object) { Reset(object); }
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : RefBase(other) {}

  T* get() const { return static_cast<T*>(object()); }
  operator T*() const { return get(); }
  explicit operator bool() const { return object() != nullptr; }
  T* operator->() const { return static_cast<T*>(Require()); }
  T& operator*() const { return *operator->(); }
};

// A field that a layout may leave unbound.
template <class T>
class OptionalRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
};

}  // namespace lk
