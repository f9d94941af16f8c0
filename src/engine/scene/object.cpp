/*
 * Ties scene objects to weak handles and to routines. An object takes a slot when it is built and
 * raises that slot's generation when it dies; a handle compares its own copy of the generation
 * with the slot's, so it turns null without anyone keeping track of handles. Start, After and
 * Repeat wrap work in routines and pass them to the current world's scheduler.
 */
#include "engine/scene/object.h"

#include "base/log.h"
#include "engine/scene/bind.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace lk {
namespace {

// Each live object has a slot, whose generation rises when the object dies. Slot 0 stands for no object.
struct Slots {
  std::vector<uint32_t> generations{0};
  std::vector<uint32_t> unused;
};

Slots& AllSlots() {
  static Slots slots;
  return slots;
}

constexpr uint32_t kNoGeneration = 0;

Routine RunAfter(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

Routine RunRepeatedly(float seconds, Action action) {
  // The due time is a running sum, so late frames do not add up. With a period of 0.5, a call that
  // comes at 0.53 is followed by a wait of 0.47.
  for (double next = Time().now + seconds;; next += seconds) {
    co_await Seconds(static_cast<float>(next - Time().now));
    // An exception that left the action would end the routine, and with it all later repeats.
    Contain(action);
  }
}

}  // namespace

// Lets an empty handle, with slot 0 and generation 0, be tested before any object exists.
const uint32_t* RefBase::generations_ = &kNoGeneration;

void RefBase::Reset(Object* object) {
  object_ = object;
  slot_ = object ? object->slot_ : 0;
  generation_ = generations_[slot_];
}

Object* RefBase::Require() const {
  if (Object* found = object()) return found;
  throw std::logic_error(object_ ? "Used an object that has been destroyed" : "Used a reference that was never set");
}

void Contain(const Action& action) {
  try {
    action();
  } catch (const std::exception& error) {
    LogError(std::string("Exception: ") + error.what());
  }
}

Object::Object() {
  Slots& slots = AllSlots();
  if (slots.unused.empty()) {
    slot_ = static_cast<uint32_t>(slots.generations.size());
    slots.generations.push_back(0);
    // Growing the vector may move its data, so the pointer that handles read through must be
    // renewed here. Reusing a slot moves nothing.
    RefBase::generations_ = slots.generations.data();
  } else {
    slot_ = slots.unused.back();
    slots.unused.pop_back();
  }
}

Object::~Object() {
  // Must come before the slot is given out again, or old handles would match the next object in
  // it.
  ++AllSlots().generations[slot_];
  AllSlots().unused.push_back(slot_);
}

ClassInfo& Object::StaticClass() {
  static ClassInfo& info = DeclareClass("Object", nullptr);
  return info;
}

const std::string& Object::ClassName() const { return Class().name; }

bool Object::IsA(const ClassInfo& info) const { return Class().DerivesFrom(info); }

RoutineHandle Object::Start(Routine routine) {
  if (!node().IsActiveInHierarchy()) return {};
  return World::Current().scheduler_->Start(*this, std::move(routine), true);
}

RoutineHandle Object::After(float seconds, Action action) { return Start(RunAfter(seconds, std::move(action))); }

RoutineHandle Object::Repeat(float seconds, Action action) {
  // Passing false unties the routine from the owner's epoch, so StopRoutines does not end it
  // either. It ends with the owner or through the returned handle.
  return World::Current().scheduler_->Start(*this, RunRepeatedly(seconds, std::move(action)), false);
}

}  // namespace lk
