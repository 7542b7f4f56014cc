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

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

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
  // As the engine last saw it: OnEnable ran and OnDisable has not since.
  // Read from the component alone, where isActiveAndEnabled walks up the
  // hierarchy; they differ only while an activation or a deactivation is
  // on its way down to the component.
  bool enabledInScene() const { return enable_called_; }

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
  // Asks for the lines the frame callbacks read, changing nothing. A pass
  // calls it a few components ahead of the one it runs, so that with many
  // components far apart in memory their misses overlap instead of
  // following one another. The base asks for the object's line with its
  // transform; a class whose callbacks read more of itself adds its lines.
  virtual void PrefetchCallbackLines() const;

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

 protected:
  // A component with nothing to do in its Update until something wakes it
  // says so: the frame's pass then skips it without touching it, which for
  // a battle's many idle components saves a cache miss each. Its Update
  // must do nothing while idle.
  void SetUpdateIdle(bool idle);

 public:

  // The frame callbacks a component class may override, as bits: the
  // engine keeps a list per callback of the components whose class has it.
  enum Callback : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllCallbacks = 7 };
  // The callbacks of class T: those it (or a base below Component) declares.
  // One declared out of reach (protected or private) counts as declared.
  template <typename T>
  static constexpr uint8_t CallbacksOf();

 private:
  friend class GameObject;
  friend class Engine;
  friend class RoutineRunner;
  using CloneFn = std::unique_ptr<Component> (*)(const Component&);

  GameObject* game_object_ = nullptr;
  CloneFn clone_ = nullptr;
  size_t registry_index_ = 0;
  // Its places in the engine's per-callback lists (FixedUpdate, Update, LateUpdate).
  size_t callback_index_[3] = {0, 0, 0};
  uint8_t callbacks_ = kAllCallbacks;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  bool enable_called_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroy_queued_ = false;
  bool update_idle_ = false;
  // Its routines neither finished nor stopped: while none, stopping them
  // all (which every deactivation does) need not look through the
  // engine's routines.
  int32_t routines_alive_ = 0;
};

namespace component_detail {
// The class that declares the callback T::Name finds; Component itself when
// T declares none. Where the name is out of reach the probe fails and the
// callback counts as declared.
#define ENGINE_CALLBACK_PROBE(Name)                                                           \
  template <typename T, typename = void>                                                       \
  struct Declares##Name : std::true_type {};                                                   \
  template <typename T>                                                                        \
  struct Declares##Name<T, std::void_t<decltype(&T::Name)>>                                    \
      : std::bool_constant<!std::is_same_v<decltype(&T::Name), void (Component::*)()>> {};
ENGINE_CALLBACK_PROBE(FixedUpdate)
ENGINE_CALLBACK_PROBE(Update)
ENGINE_CALLBACK_PROBE(LateUpdate)
#undef ENGINE_CALLBACK_PROBE
}  // namespace component_detail

template <typename T>
constexpr uint8_t Component::CallbacksOf() {
  return static_cast<uint8_t>((component_detail::DeclaresFixedUpdate<T>::value ? kFixedUpdate : 0) |
                              (component_detail::DeclaresUpdate<T>::value ? kUpdate : 0) |
                              (component_detail::DeclaresLateUpdate<T>::value ? kLateUpdate : 0));
}

}  // namespace engine
