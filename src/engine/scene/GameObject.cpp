/*
 * Implements a scene tree in which a parent owns its children and the engine's root list owns the
 * objects without one. Moving an object passes that ownership out through Detach and back in
 * through Attach. Whether an object is active in the scene is not stored but worked out by walking
 * up its parents, so SetActive and SetParent compare the answer before and after their change and
 * tell the engine only when it flipped.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cstddef>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Messages.h"

namespace engine {
namespace {

// Works per axis, and a zero divisor gives 0 instead of infinity or NaN: (2, 3, 1) by (4, 0, 1) is
// (0.5, 0, 1).
Vector3f DivideScale(Vector3f a, Vector3f b) {
  auto divide = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
  return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

}  // namespace

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {
  set_instance_id(engine.NextInstanceId());
  transform_.set_instance_id(engine.NextInstanceId());
}

GameObject::~GameObject() {
  // Components go before the children, each unregistering itself.
  components_.clear();
  children_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Engine::Instance().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
  return original.engine().Instantiate(original, parent);
}

void GameObject::Destroy(GameObject* object) {
  if (object != nullptr) object->engine().Destroy(object);
}

void GameObject::Destroy(Component* component) {
  if (component != nullptr && component->gameObject() != nullptr) {
    component->engine().Destroy(component);
  }
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    if (!object->active_self_) return false;
  }
  return true;
}

bool GameObject::isDestroying() const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    // The flag is looked up on each ancestor too, so a child of a queued object counts as going
    // without being marked itself.
    if (object->destroy_queued_) return true;
  }
  return false;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  // Under an inactive parent both answers are false: only the object's own flag changes, and it
  // counts once the parent is active.
  bool was = activeInHierarchy();
  active_self_ = active;
  bool now = activeInHierarchy();
  if (was == now) return;
  if (now) {
    engine_->Activate(*this);
  } else {
    engine_->Deactivate(*this);
  }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
  return parent_ != nullptr ? parent_->children_ : engine_->roots_;
}

std::unique_ptr<GameObject> GameObject::Detach() {
  auto& siblings = Siblings();
  // From both ends at once: an object leaving the long list of roots was
  // mostly put there lately (a pooled effect), one leaving a pool's holder
  // mostly early, as pools hand out their oldest free clone.
  size_t front = 0, back = siblings.size();
  // The object must be in the list, as the entry at this index is dereferenced below. Five
  // siblings are tried in the order 0, 4, 1, 3, 2.
  size_t at = back;
  while (front < back) {
    if (siblings[front].get() == this) {
      at = front;
      break;
    }
    --back;
    if (siblings[back].get() == this) {
      at = back;
      break;
    }
    ++front;
  }
  auto found = siblings.begin() + static_cast<std::ptrdiff_t>(at);
  // Ownership is taken before the erase, which then removes only an empty pointer and not the
  // object.
  std::unique_ptr<GameObject> self = std::move(*found);
  siblings.erase(found);
  parent_ = nullptr;
  return self;
}

void GameObject::Attach(std::unique_ptr<GameObject> self, GameObject* parent) {
  // Set first, because Siblings() chooses the receiving list from parent_.
  parent_ = parent;
  Siblings().push_back(std::move(self));
}

bool GameObject::IsChildOf(const GameObject& other) const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    if (object == &other) return true;
  }
  return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Walking up from the new parent finds this object if the move would close a loop, which the
  // upward walks here would never leave.
  if (parent != nullptr && (parent->IsChildOf(*this) || parent->engine_ != engine_)) {
    LogError("object {} cannot be put under {}", name_, parent->name_);
    return;
  }
  // World values are read while the old parent still applies; after the move they would be
  // computed from the new one.
  Vector3f world_position = transform_.position();
  float world_rotation = transform_.rotationZ();
  Vector3f world_scale = transform_.lossyScale();
  bool was = activeInHierarchy();
  Attach(Detach(), parent);
  if (worldPositionStays) {
    transform_.SetPosition(world_position);
    transform_.SetRotationZ(world_rotation);
    Vector3f parent_scale = parent != nullptr ? parent->transform_.lossyScale() : Vector3f{1, 1, 1};
    // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
    transform_.SetLocalScale(DivideScale(world_scale, parent_scale));
  }
  // The engine is told last, when both the place in the tree and the transform are final.
  bool now = activeInHierarchy();
  if (was == now) return;
  if (now) {
    engine_->Activate(*this);
  } else {
    engine_->Deactivate(*this);
  }
}

GameObject* GameObject::GetChild(int index) const {
  // An index out of range throws; a negative one becomes a huge size_t and throws as well.
  return children_.at(static_cast<size_t>(index)).get();
}

int GameObject::GetSiblingIndex() const {
  const auto& siblings = const_cast<GameObject*>(this)->Siblings();
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  int last = static_cast<int>(siblings.size()) - 1;
  index = std::clamp(index, 0, last);
  int from = GetSiblingIndex();
  if (from == index) return;
  std::unique_ptr<GameObject> self = std::move(siblings[static_cast<size_t>(from)]);
  // The index names the final position, counted after removal: moving A to 2 in A B C D leaves B C
  // D, then B C A D.
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& added = *component;
  added.game_object_ = this;
  engine_->Register(added);
  // Stored before it is woken, so a lookup from its own Awake already finds it.
  components_.push_back(std::move(component));
  if (activeInHierarchy()) engine_->AwakeAndEnable(added);
}

void GameObject::SendMessage(std::string_view name, const std::any& argument) const {
  if (!activeInHierarchy()) return;
  // Kept from call to call (a list's rows are told theirs as it scrolls);
  // a handler that sends a message works past the end it found.
  thread_local std::vector<Ref<Component>> receivers;
  const size_t first = receivers.size();
  for (const auto& component : components_) receivers.emplace_back(component.get());
  const size_t end = receivers.size();
  const MessageRegistry& registry = MessageRegistry::Instance();
  for (size_t i = first; i < end; ++i) {
    // A component destroyed by an earlier handler reads as null here and is skipped. Entries are
    // reached by index because a nested send may reallocate the list.
    if (Component* component = receivers[i].get()) registry.Deliver(*component, name, argument);
  }
  // Cuts off only this call's entries, leaving those of an outer send in place.
  receivers.resize(first);
}

}  // namespace engine
