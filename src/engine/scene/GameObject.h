#pragma once
// A scene object: a name, its own active flag, a transform, a place in the
// hierarchy (parent, children in sibling order) and components.
//
// Objects live in the scene of one `Engine` and are made by it (`Create`,
// `Instantiate`); the scene owns them. `Destroy` is deferred to the end of
// the frame and takes the children along. Until then the object and its
// pointers stay valid; afterwards only a `Ref` tells that it is gone.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Engine;

class GameObject : public Object {
 public:
  GameObject(const GameObject&) = delete;
  ~GameObject();

  // In the current engine's scene, under parent or as a new root.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // A deep copy of original (components, children, active flags, local
  // transform values) under parent or as a new root. Creation callbacks run
  // once the whole copy is built, when it is active in the scene.
  static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  // Marked for destruction at the end of the frame (itself or an ancestor).
  bool isDestroying() const;

  // Asks for the line SetActive reads, changing nothing.
  void PrefetchActiveState() const { __builtin_prefetch(&active_self_); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  // Moves this object (with its subtree) under parent, last among its
  // children, or to the roots of the scene. With worldPositionStays the
  // world position, rotation and scale are kept, else the local values.
  // Parenting to itself or to its own descendant is refused with an error.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  // Room for `count` children, so that many can be put under this object
  // without its child list growing (as a pooled clone's reparenting would).
  void ReserveChildren(size_t count) { children_.reserve(count); }
  GameObject* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Whether this object is other or below it.
  bool IsChildOf(const GameObject& other) const;

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  int componentCount() const { return static_cast<int>(components_.size()); }
  Component* GetComponentAt(int index) const { return components_.at(index).get(); }

  // The first component of this object that is a T, in component order.
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // This object and its subtree in pre-order (an object before its
  // children, children in sibling order); objects inactive in the scene are
  // skipped unless includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // The same, appended to `found` (a caller's reused list: no heap once warm).
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const;
  // This object, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const;

  // Calls the handler registered under name (see Messages.h) on every
  // component of this object that has one; not on children. Nothing is
  // delivered while the object is inactive in the scene.
  void SendMessage(std::string_view name, const std::any& argument = {}) const;

 private:
  friend class Engine;
  friend class Component;

  GameObject(Engine& engine, std::string name);

  template <typename T>
  static std::unique_ptr<Component> CloneAs(const Component& original) {
    return std::make_unique<T>(static_cast<const T&>(original));
  }
  void AttachComponent(std::unique_ptr<Component> component);
  template <typename Visit>
  void VisitPreOrder(bool includeInactive, Visit&& visit) const;
  std::vector<std::unique_ptr<GameObject>>& Siblings();
  std::unique_ptr<GameObject> Detach();
  void Attach(std::unique_ptr<GameObject> self, GameObject* parent);

  Engine* engine_;
  std::string name_;
  bool active_self_ = true;
  bool destroy_queued_ = false;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "a component derives from engine::Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  if constexpr (std::is_copy_constructible_v<T>) raw->clone_ = &CloneAs<T>;
  raw->callbacks_ = Component::CallbacksOf<T>();
  AttachComponent(std::move(component));
  return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <typename Visit>
void GameObject::VisitPreOrder(bool includeInactive, Visit&& visit) const {
  if (!includeInactive && !activeInHierarchy()) return;
  if (!visit(*this)) return;
  for (const auto& child : children_) {
    child->VisitPreOrder(includeInactive, visit);
  }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitPreOrder(includeInactive, [&found](const GameObject& object) {
    if (found == nullptr) found = object.GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  GetComponentsInChildren(found, includeInactive);
  return found;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& found, bool includeInactive) const {
  VisitPreOrder(includeInactive, [&found](const GameObject& object) {
    for (const auto& component : object.components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return true;
  });
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    if (T* match = object->GetComponent<T>()) return match;
  }
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return game_object_->GetComponent<T>();
}

}  // namespace engine
