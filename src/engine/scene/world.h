#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace lk {

class Scheduler;

inline constexpr float kFixedStep = 0.02f;

struct FrameTime {
  float scale = 1;  // Changes how many fixed steps there are, never their length.
  float delta = 0;  // Scaled seconds of this frame; kFixedStep during a fixed step.
  float unscaled_delta = 0;
  double now = 0;    // Scaled seconds since the start.
  double real = 0;   // Unscaled seconds since the start.
  double scene = 0;  // Scaled seconds since the current scene was loaded.
  int frame = 0;
};

FrameTime& Time();

// All live objects and the frame that drives them. There is one at a time; the app or a test owns it.
class World {
 public:
  World();
  ~World();
  static World& Current();

  // First runs, fixed steps, updates, routines, late updates, the frame's end, destruction, scene loads.
  void Tick(float seconds);
  void SetPaused(bool paused);

  // A scene is the layout of that name. The present scenes go and the new one comes at the end of the frame.
  void LoadScene(std::string name);
  void LoadSceneAdditive(std::string name);
  void UnloadScene(std::string name);
  const std::string& SceneName() const { return scene_name_; }
  // Makes additive scenes that are not layouts; gives nothing for a name it does not know.
  using SceneMaker = std::unique_ptr<Node> (*)(std::string_view name);
  static bool AddSceneMaker(SceneMaker maker);

  Node& root() const { return *root_; }
  // The root of the scene that was loaded singly; before any load, an empty one.
  Node& scene() const { return *scene_; }
  void KeepAcrossLoads(Node& node);

  // Lookups see active objects only, oldest first.
  Node* Find(std::string_view name) const { return root_->Find(name); }
  Object* Find(const ClassInfo& info) const;

  Vec2 screen_size{1920, 1080};  // In pixels.
  // Runs at the start of each frame, outside any object: where answers from outside services come in.
  std::vector<Action> frame_services;
  bool quit_requested = false;

 private:
  friend class Node;
  friend class Object;

  void RunCreation(Node& node);
  void RunCreation(Object& object);
  void RunStarts();
  void RunHook(Object::Hook hook);
  void RunLoads();
  void Bury();

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Node> root_;
  Ref<Node> scene_, kept_;
  std::string scene_name_;
  std::vector<Action> loads_;
  std::vector<Ref<Object>> starting_, hooked_[Object::kHookCount];
  std::vector<Ref<Node>> doomed_;
  std::vector<std::unique_ptr<Node>> graveyard_;
  double unstepped_ = 0;
};

// The first active T, of that class or one derived from it.
template <class T>
T* FindObject() {
  return static_cast<T*>(World::Current().Find(T::StaticClass()));
}

// The one T, remembered while it lives; nothing when there is none. `static T* Instance() { return Single<T>(); }`
template <class T>
T* Single() {
  static Ref<T> instance;
  if (!instance) instance = FindObject<T>();
  return instance;
}

}  // namespace lk
