#pragma once
// A component: behaviour attached to a scene object, with the life-cycle
// callbacks the engine calls.
//
// Order for one component: `Awake` once, when its object is (or first
// becomes) active in the scene; `OnEnable` each time it becomes active and
// enabled; `Start` once, before its first `FixedUpdate`/`Update`/`LateUpdate`;
// `FixedUpdate` in every fixed step, `Update` and `LateUpdate` once per frame
// while active and enabled; `OnDisable` when it stops being active and
// enabled; `OnDestroy` when it is destroyed after having been awake.
// `OnApplicationPause` and `OnApplicationQuit` come from the host.
//
// A clone of an object copies its components with their copy constructors;
// this base copies only the enabled flag, so a clone has its own identity,
// life cycle and routines. Pointers a component holds are copied as they are.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  virtual ~Component();

  GameObject* gameObject() const { return game_object_; }
  Transform& transform() const;
  Engine& engine() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Life-cycle callbacks. Public so that a pool can run creation and start
  // again on an object it hands out a second time.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}

  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Delayed calls by name (DelayedCalls.h): the handler this class
  // registered under `name` runs after `seconds` of game time, enabled or
  // not; cancelled by the name, and with the component.
  void Invoke(std::string_view name, float seconds);
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

  template <typename T>
  T* GetComponent() const;

 private:
  friend class GameObject;
  friend class Engine;
  using CloneFn = std::unique_ptr<Component> (*)(const Component&);

  GameObject* game_object_ = nullptr;
  CloneFn clone_ = nullptr;
  size_t registry_index_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  bool enable_called_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroy_queued_ = false;
};

}  // namespace engine
