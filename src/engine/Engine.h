#pragma once
// The engine: one scene, its frame loop, its times and routines.
//
// The host drives it: `Tick(real_delta)` runs one frame, in this order:
//   1. input: the input steps the host installed, then the touches and the
//      mouse events reported since the last frame become this frame's;
//   2. fixed steps: the frame's scaled time goes into an accumulator and
//      every whole fixed interval in it runs one step (`FixedUpdate`), so the
//      time scale scales the number of steps too;
//   3. `Update`;
//   4. routines waiting for a frame, seconds or a condition, then the delayed
//      calls that are due (DelayedCalls.h);
//   5. `LateUpdate`;
//   6. routines waiting for the end of the frame;
//   7. deferred destruction.
// Components are called in the order they were added; `Start` runs first in
// phases 2, 3 and 5 for components that have not started yet.
//
// One engine is current at a time (the last one made), so that code can make
// scene objects without being handed the engine.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/storage/DeviceStore.h"
#include "engine/scene/Object.h"
#include "engine/storage/Paths.h"
#include "engine/scene/Routine.h"
#include "engine/time/Time.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/input/Input.h"
#include "engine/rendering/Screen.h"

namespace engine {

class Component;
class GameObject;

struct EngineOptions {
  // Real time; a manual clock that follows the frames when not given.
  Clock* clock = nullptr;
  // Roots of the persistent data and of the temporary cache; empty keeps
  // the device store in memory only.
  std::filesystem::path persistent_root;
  std::filesystem::path cache_root;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The current engine, or nullptr.
  static Engine* Current();
  // The current engine; a std::logic_error when there is none.
  static Engine& Instance();

  void Tick(double real_delta);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  const Clock& clock() const { return *clock_; }
  RoutineRunner& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayed_calls_; }
  const Paths& paths() const { return paths_; }
  DeviceStore& deviceStore() { return device_store_; }
  // Template scene objects by name (assets/TemplateCatalogue.h).
  TemplateCatalogue& templates() { return templates_; }
  // Touches and mouse (input/Input.h); the host reports into it.
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  // The screen's size in pixels, as the host sets it.
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  void Destroy(GameObject* object);
  void Destroy(Component* component);

  int rootCount() const { return static_cast<int>(roots_.size()); }
  GameObject* GetRoot(int index) const;
  // Components of the whole scene in pre-order of the roots.
  template <typename T>
  std::vector<T*> FindComponents(bool includeInactive) const;

  // From the host.
  void ApplicationPause(bool paused);
  // Runs the quit callbacks, then saves the device store.
  void ApplicationQuit();

  using InputStep = std::function<void()>;
  int AddInputStep(InputStep step);
  void RemoveInputStep(int id);

  long long fixedStepCount() const { return fixed_step_count_; }
  int liveComponentCount() const;

  // ---- one engine for successive matches (Engine.KeptRun.cpp) ----
  // Destroys at once what waits for the end of the frame.
  void DestroyQueuedNow() { ProcessDestroyQueue(); }
  // Begins a new run on the scene as it stands: times and counts from zero
  // as in a new engine (Time::Restart), no input steps, no pending touches,
  // no routines (dropped without resuming) and no delayed calls. Instance ids go on counting,
  // so that an id never names two objects.
  void RestartRun();

 private:
  friend class GameObject;
  friend class Component;

  int NextInstanceId() { return next_instance_id_++; }
  void Register(Component& component);
  void Unregister(Component& component);
  void QueueStart(Component& component);
  void AwakeAndEnable(Component& component);
  void Disable(Component& component);
  // Callbacks of a subtree that has just become active or inactive.
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  std::unique_ptr<GameObject> CloneTree(const GameObject& original);
  void RunPendingStarts();
  void RunFixedSteps();
  // Indices of callback_lists_, in the order of Component::Callback's bits.
  static constexpr int kFixedList = 0, kUpdateList = 1, kLateList = 2;
  template <typename Call>
  void ForEachRunning(int callback, Call&& call);
  void ProcessDestroyQueue();
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void CompactRegistry();
  static bool Runs(const Component& component, size_t list);
  // Brings the component's bytes in callback_running_ up to its flags.
  void RefreshRunning(const Component& component);

  std::unique_ptr<Clock> own_clock_;
  Clock* clock_;
  Time time_;
  RoutineRunner routines_;
  DelayedCalls delayed_calls_;
  Paths paths_;
  DeviceStore device_store_;
  TemplateCatalogue templates_{*this};
  Input input_;
  Screen screen_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;  // creation order; null once destroyed
  // Per frame callback, the components whose class has it, in creation order; null once destroyed.
  std::array<std::vector<Component*>, 3> callback_lists_;
  // Beside each list, one byte a place: the component there has started, is
  // enabled and not queued for destruction (and, for Update, is not idle). A frame's pass reads these dense
  // bytes and touches only the components it calls, where reading each
  // component's own flags missed the cache once per pooled clone.
  std::array<std::vector<uint8_t>, 3> callback_running_;
  std::vector<Ref<Component>> pending_starts_;
  std::vector<Ref<GameObject>> destroy_objects_;
  std::vector<Ref<Component>> destroy_components_;
  std::vector<std::pair<int, InputStep>> input_steps_;
  Engine* previous_current_;
  int next_instance_id_ = 1;
  int next_input_step_id_ = 1;
  long long fixed_step_count_ = 0;
  size_t destroyed_components_ = 0;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

template <typename T>
std::vector<T*> engine::Engine::FindComponents(bool includeInactive) const {
  std::vector<T*> found;
  for (const auto& root : roots_) {
    for (T* match : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(match);
  }
  return found;
}
