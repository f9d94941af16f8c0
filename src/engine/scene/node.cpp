/*
 * Maintains the scene tree: which node owns which, which nodes are on, and where they stand in the
 * world. A node's activity in the hierarchy is derived from its own switch and its parent's state,
 * so changes to either lead to RefreshActivity, which updates the flags below and then tells the
 * objects. Starting and destroying are not done here; objects are queued in lists of the current
 * World. World position and scale are not stored but worked out from the parents at each call.
 */
#include "engine/scene/node.h"

#include "engine/scene/bind.h"
#include "engine/scene/layout.h"
#include "engine/scene/world.h"

namespace lk {

BIND(Node, SetActive, position, scale, angles);

Node::~Node() = default;

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (parent_) parent_->OnChildrenChanged();
  RefreshActivity();
}

void Node::RefreshActivity() {
  // All flags change before any hook runs, so that a hook sees the tree as it will stay.
  std::vector<Ref<Object>> changed;
  Visit([&](Node& node) {
    // A node without a parent comes out as off, which is how Clear switches its children off.
    const bool active = node.active_ && node.parent_ && node.parent_->active_in_hierarchy_;
    // What lies below depends on this flag, so an unchanged node ends the descent.
    if (active == node.active_in_hierarchy_) return false;
    node.active_in_hierarchy_ = active;
    changed.emplace_back(&node);
    for (const auto& behaviour : node.behaviours_) changed.emplace_back(behaviour.get());
    return true;
  });
  // One value serves the whole list: everything in it changed in the same direction as this node.
  // If this node did not change, the list is empty.
  const bool active = active_in_hierarchy_;
  for (const Ref<Object>& object : changed) {
    if (!active) object->StopRoutines();
    if (active && !object->started_) World::Current().starting_.push_back(object);
  }
  for (const Ref<Object>& object : changed) {
    // Tested again because an earlier hook may have destroyed the object.
    if (object && object->created_) Contain([&] { object->OnActiveChanged(active); });
  }
}

// Needs a parent. Activity is left as it was, so a move between two active parents does not switch
// the node off and on; Attach refreshes it where needed.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  std::exchange(parent_, nullptr)->OnChildrenChanged();
  return self;
}

void Node::SetParent(Node& parent) {
  // Starts at the new parent itself, so a node cannot become its own child either. A loop would
  // cut the subtree off from the scene.
  for (const Node* above = &parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(name + " cannot be put below itself");
  }
  if (!parent_) throw std::logic_error(name + " has been cleared away");
  parent.Attach(Detach());
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  const auto place = std::find_if(siblings.begin(), siblings.end(), [&](auto& node) { return node.get() == this; });
  return static_cast<int>(place - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node* parent = parent_;
  if (!parent) return;
  std::unique_ptr<Node> self = Detach();
  auto& siblings = parent->children_;
  // The index counts places among the other siblings. In A B C D, moving A to 2 inserts it into B
  // C D and gives B C A D; -1 means first and 9 means last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
  parent_ = parent;
}

Object& Node::Attach(std::unique_ptr<Object> object) {
  Object& attached = *object;
  if (Node* child = object->As<Node>()) {
    children_.emplace_back(static_cast<Node*>(object.release()));
    // Set before the refresh, which reads the parent's state.
    child->parent_ = this;
    OnChildrenChanged();
    // If both are off nothing can change, so putting a tree together in code runs no hooks.
    if (active_in_hierarchy_ || child->active_in_hierarchy_) child->RefreshActivity();
  } else {
    behaviours_.emplace_back(static_cast<Behaviour*>(object.release()));
    attached.node_ = this;
    if (active_in_hierarchy_) World::Current().starting_.emplace_back(&attached);
  }
  return attached;
}

Object& Node::Adopt(std::unique_ptr<Object> object, std::string_view child_name) {
  // Attached first, so that the creation step can already reach the nodes above.
  Object& adopted = Attach(std::move(object));
  if (Node* child = adopted.As<Node>()) {
    if (!child_name.empty()) child->name = child_name;
    World::Current().RunCreation(*child);
  } else {
    World::Current().RunCreation(adopted);
  }
  return adopted;
}

Object& Node::AddLayout(std::string_view layout, const ClassInfo& wanted) {
  if (layout.empty()) layout = wanted.name;
  std::unique_ptr<Node> copy = BuildLayout(layout);
  // Checked before adoption, so a layout of the wrong class throws while the tree is still
  // untouched.
  Object* found = copy->Get(wanted);
  if (!found) throw LayoutError(std::string(layout) + ".xml: its root is no " + wanted.name);
  Adopt(std::move(copy));
  return *found;
}

void Node::Destroy() { World::Current().doomed_.emplace_back(this); }

void Node::Clear() {
  // Emptied before any hook runs, so hooks see no children here and may add new ones without
  // disturbing the loop.
  std::vector<std::unique_ptr<Node>> former = std::exchange(children_, {});
  OnChildrenChanged();
  for (std::unique_ptr<Node>& child : former) {
    child->parent_ = nullptr;
    child->RefreshActivity();
    World::Current().graveyard_.push_back(std::move(child));
  }
}

Object* Node::Get(const ClassInfo& info) {
  if (IsA(info)) return this;
  for (const auto& behaviour : behaviours_) {
    if (behaviour->IsA(info)) return behaviour.get();
  }
  return nullptr;
}

Node* Node::Find(std::string_view wanted) const {
  // Searches a child and all below it before the next sibling. A child that is switched off hides
  // its whole subtree from the search.
  for (const auto& child : children_) {
    if (!child->active_) continue;
    if (child->name == wanted) return child.get();
    if (Node* found = child->Find(wanted)) return found;
  }
  return nullptr;
}

void Node::Visit(const std::function<bool(Node&)>& visitor) {
  if (!visitor(*this)) return;
  // By index, since the visitor may add children.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visitor);  // NOLINT(modernize-loop-convert)
}

Vec2 Node::WorldScale() const {
  // Folds the angle into -180 to 180, so 270 becomes -90 and counts as facing left, while 90 does
  // not. A negative scale on a node facing left cancels out.
  const float turn = std::remainder(angles.y, 360.f);
  const Vec2 own{turn < -45 || turn > 135 ? -scale.x : scale.x, scale.y};
  return parent_ ? own * parent_->WorldScale() : own;
}

Vec3 Node::WorldPosition() const {
  if (!parent_) return position;
  const Vec2 by = parent_->WorldScale();
  // With a parent at x 10 and scale 2, a child at x 3 stands at 16; if the parent is mirrored, at
  // 4. Depth is not scaled.
  return parent_->WorldPosition() + Vec3{position.x * by.x, position.y * by.y, position.z};
}

void Node::SetWorldPosition(Vec3 world) {
  const Vec2 by = parent_ ? parent_->WorldScale() : Vec2{1, 1};
  const Vec3 offset = parent_ ? world - parent_->WorldPosition() : world;
  // The reverse of WorldPosition. Under a scale of 0 every offset lands on the same spot, so 0 is
  // used instead of dividing.
  position = {by.x != 0 ? offset.x / by.x : 0, by.y != 0 ? offset.y / by.y : 0, offset.z};
}

}  // namespace lk
