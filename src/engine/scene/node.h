#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/scene/object.h"

namespace lk {

struct TemplateBase {
  std::string layout;
};

// A layout to make copies of, whose root is a T or carries one. Unless set, it is the layout named like the class.
template <class T>
struct Template : TemplateBase {};

// A named object of the scene. It owns its children, which are drawn in order, and its behaviours.
class Node : public Object {
  OBJECT(Node, Object);

  Node() { node_ = this; }
  ~Node() override;

  // Switching a node off hides all below it and ends their routines.
  void SetActive(bool active);
  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return active_in_hierarchy_; }

  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
  // Keeps the local position, and puts the node last.
  void SetParent(Node& parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // Makes a copy of a layout as the last child.
  template <class T>
  T& Add(const Template<T>& from) {
    return static_cast<T&>(AddLayout(from.layout, T::StaticClass()));
  }
  template <class T = Node>
  T& Add(std::string_view layout) {
    return static_cast<T&>(AddLayout(layout, T::StaticClass()));
  }
  // Makes a bare child node, or a behaviour on this node.
  template <class T>
  T& Create(std::string_view child_name = {}) {
    return static_cast<T&>(Adopt(std::make_unique<T>(), child_name));
  }
  // Takes a node (with all below it) or a behaviour that was put together in code, and runs its creation step.
  Object& Adopt(std::unique_ptr<Object> object, std::string_view child_name = {});
  // The same without the creation step, for putting a tree together.
  Object& Attach(std::unique_ptr<Object> object);

  // Takes effect at the end of the frame.
  void Destroy();
  // The children leave the tree at once and are destroyed at the end of the frame.
  void Clear();

  // This node if it is a T, else its first behaviour that is one.
  template <class T>
  T* Get() {
    return static_cast<T*>(Get(T::StaticClass()));
  }
  Object* Get(const ClassInfo& info);
  // The nearest T on this node or above it.
  template <class T>
  T* Above() {
    for (Node* at = this; at; at = at->parent_) {
      if (T* found = at->Get<T>()) return found;
    }
    return nullptr;
  }
  // The T of each child that has one: the cells of a list.
  template <class T>
  std::vector<Ref<T>> Children() const {
    std::vector<Ref<T>> found;
    for (const auto& child : children_) {
      if (T* object = child->Get<T>()) found.push_back(object);
    }
    return found;
  }
  // The first active node of that name below this one.
  Node* Find(std::string_view wanted) const;
  // Visits this node and all below it, parents first. Return false to skip a node's children.
  void Visit(const std::function<bool(Node&)>& visitor);

  // On the battlefield, where y is up and z leads away from the camera. Parents move, scale and mirror children.
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 world);
  // x is negative where the node is mirrored, by its scale or by facing left (`angles.y` of 180 or -90).
  Vec2 WorldScale() const;

  std::string name;
  Vec3 position;  // For a widget: an offset from where the layout put it, with y down.
  Vec2 scale{1, 1};
  Vec3 angles;  // Degrees. z turns the picture.

 protected:
  // A child came, went, moved, or was switched on or off.
  virtual void OnChildrenChanged() {}

 private:
  friend class World;

  Object& AddLayout(std::string_view layout, const ClassInfo& wanted);
  std::unique_ptr<Node> Detach();
  void RefreshActivity();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  bool active_ = true, active_in_hierarchy_ = false;
};

}  // namespace lk
