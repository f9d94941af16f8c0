/*
 * Holds the scene tree and runs its frame. Tick advances the clocks, calls hooks and routines, and
 * then destroys and loads. Starts, destructions and loads wait in queues that are emptied at fixed
 * points, so handlers do not see scenes replaced under them. The lists hold weak handles, and an
 * entry whose object has died is skipped.
 */
#include "engine/scene/world.h"

#include "base/log.h"
#include "engine/scene/layout.h"
#include "engine/scene/scheduler.h"

namespace lk {
namespace {

// After a stall, game time skips instead of catching up.
constexpr float kLongestFrame = 1.f / 3;

World* current = nullptr;
FrameTime frame_time;

// Built on first use, so makers can be added while globals of other files are still being
// initialised.
std::vector<World::SceneMaker>& SceneMakers() {
  static std::vector<World::SceneMaker> makers;
  return makers;
}

std::unique_ptr<Node> MakeScene(const std::string& name) {
  // The first maker that returns a node wins; a layout is the fallback.
  for (const World::SceneMaker maker : SceneMakers()) {
    if (std::unique_ptr<Node> scene = maker(name)) return scene;
  }
  return BuildLayout(name);
}

// Children come before their parent, so that a screen's creation step finds its parts ready.
void CollectObjects(Node& node, std::vector<Ref<Object>>& objects) {
  for (const auto& child : node.children()) CollectObjects(*child, objects);
  for (const auto& behaviour : node.behaviours()) objects.emplace_back(behaviour.get());
  objects.emplace_back(&node);
}

}  // namespace

FrameTime& Time() { return frame_time; }

World::World() : scheduler_(std::make_unique<Scheduler>()), root_(std::make_unique<Node>()) {
  current = this;
  frame_time = {};
  root_->active_in_hierarchy_ = true;
  // Must be the root's first child: LoadScene detaches from the back until one child is left, and
  // that has to be this one.
  kept_ = &root_->Create<Node>("Kept");
  scene_ = &root_->Create<Node>();
}

World::~World() {
  // Destroys the suspended coroutines, with their locals, while the objects they work on still
  // exist.
  scheduler_.reset();
  graveyard_.clear();
  // The scenes go before the managers that they may still talk to.
  while (!root_->children_.empty()) root_->children_.back()->Detach();
  current = nullptr;
}

World& World::Current() { return *current; }

void World::Tick(float seconds) {
  FrameTime& time = frame_time;
  // The cap applies before the scale. A stall of 2 seconds moves game time by 1/3 at scale 1 and
  // by 2/3 at scale 2, while `real` takes the full 2.
  const float delta = std::min(seconds, kLongestFrame) * time.scale;
  ++time.frame;
  time.unscaled_delta = seconds;
  time.delta = delta;
  time.real += seconds;
  time.now += delta;
  time.scene += delta;

  for (const Action& service : frame_services) Contain(service);
  RunStarts();

  time.delta = kFixedStep;
  // What is left over carries into the next frame: with nothing carried in, a delta of 0.05 gives
  // two steps and leaves 0.01. The small margin keeps a sum just short of a step from losing it to
  // rounding.
  for (unstepped_ += delta; unstepped_ >= kFixedStep - 1e-6; unstepped_ -= kFixedStep) {
    RunHook(Object::kFixedUpdate);
    scheduler_->Run(Scheduler::Phase::FixedStep);
    RunStarts();
  }
  time.delta = delta;

  RunHook(Object::kUpdate);
  scheduler_->Run(Scheduler::Phase::Frame);
  RunStarts();
  RunHook(Object::kLateUpdate);
  scheduler_->Run(Scheduler::Phase::EndOfFrame);

  Bury();
  RunLoads();
  // Comes after destruction and loads, so routines whose owners have just died go in the same
  // frame.
  scheduler_->DropEnded();
}

void World::SetPaused(bool paused) {
  // Handles are gathered first because OnPause may change the tree.
  std::vector<Ref<Object>> objects;
  CollectObjects(*root_, objects);
  for (const Ref<Object>& object : objects) {
    if (object && object->node().IsActiveInHierarchy()) Contain([&] { object->OnPause(paused); });
  }
}

void World::LoadScene(std::string name) {
  // A single load replaces everything, so loads and unloads queued earlier are dropped. Those
  // queued after it still run, in order.
  loads_.clear();
  loads_.emplace_back([this, name = std::move(name)] {
    // Built before the old scenes go: if this throws, Contain logs it and the present scene stays.
    std::unique_ptr<Node> scene = MakeScene(name);
    while (root_->children_.size() > 1) root_->children_.back()->Detach();
    Log("Scene: " + name);
    scene_name_ = name;
    scene_ = scene.get();
    unstepped_ = 0;
    frame_time.scene = 0;
    root_->Adopt(std::move(scene), name);
  });
}

void World::LoadSceneAdditive(std::string name) {
  loads_.emplace_back([this, name = std::move(name)] { root_->Adopt(MakeScene(name), name); });
}

void World::UnloadScene(std::string name) {
  loads_.emplace_back([this, name = std::move(name)] {
    for (const auto& scene : root_->children_) {
      // Takes the first match only and leaves at once, since detaching changes the list being
      // walked. The singly loaded scene is passed over.
      if (scene->name == name && scene.get() != scene_) return void(scene->Detach());
    }
  });
}

bool World::AddSceneMaker(SceneMaker maker) {
  SceneMakers().push_back(maker);
  return true;
}

void World::KeepAcrossLoads(Node& node) { node.SetParent(*kept_); }

Object* World::Find(const ClassInfo& info) const {
  Object* found = nullptr;
  root_->Visit([&](Node& node) {
    // Once something is found, later nodes are not asked, so the first match stands.
    if (!found && node.IsActive()) found = node.Get(info);
    return !found && node.IsActive();
  });
  return found;
}

void World::RunCreation(Node& node) {
  std::vector<Ref<Object>> objects;
  CollectObjects(node, objects);
  for (const Ref<Object>& object : objects) {
    if (object) RunCreation(*object);
  }
}

void World::RunCreation(Object& object) {
  // The flag is set before the call, so OnCreate runs at most once, even if it throws or leads
  // back here.
  if (!std::exchange(object.created_, true)) Contain([&] { object.OnCreate(); });
}

void World::RunStarts() {
  // Objects queued by an OnStart land in the emptied list and are started by the next round of
  // this loop.
  while (!starting_.empty()) {
    for (const Ref<Object>& object : std::exchange(starting_, {})) {
      // An object that is inactive by now leaves the queue unstarted and must be queued again to
      // start.
      if (!object || object->started_ || !object->node().IsActiveInHierarchy()) continue;
      object->started_ = true;
      // Joins all the hook lists; RunHook drops it from those whose hook it does not override.
      // This comes before OnStart, so an object whose OnStart throws still gets its updates.
      for (auto& hooked : hooked_) hooked.push_back(object);
      Contain([&] { object->OnStart(); });
    }
  }
}

void World::RunHook(Object::Hook hook) {
  static constexpr void (Object::*kHooks[])() = {&Object::Update, &Object::LateUpdate, &Object::FixedUpdate};
  std::vector<Ref<Object>>& hooked = hooked_[hook];
  // Survivors move forward in place and keep their order: A, a dead handle and C become A, C.
  // RunStarts appends to these lists, so it must not run during the loop.
  size_t kept = 0;
  for (const Ref<Object>& handle : hooked) {
    Object* object = handle;
    if (!object) continue;
    if (object->node().IsActiveInHierarchy()) Contain([object, hook] { (object->*kHooks[hook])(); });
    // Read after the handler, so the object has to outlive its own call. An inactive object keeps
    // its place because its flag is not set.
    if (!object->idle_[hook]) hooked[kept++] = handle;
  }
  hooked.resize(kept);
}

void World::RunLoads() {
  // The queue is taken whole, so a load requested by a load waits for the next frame.
  for (const Action& load : std::exchange(loads_, {})) Contain(load);
}

void World::Bury() {
  for (const Ref<Node>& node : std::exchange(doomed_, {})) {
    if (node && node->parent_) graveyard_.push_back(node->Detach());
  }
  // Frees the nodes only after the whole list is detached, so no destructor of theirs runs in the
  // middle of the loop above.
  graveyard_.clear();
}

}  // namespace lk
