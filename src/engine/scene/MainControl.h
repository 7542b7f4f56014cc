#pragma once
// The application's root component: work that must outlive the battlefield
// object that asked for it (an effect shown a moment after its actor died,
// a pooled effect returned after its duration) runs here, on the engine's
// per-frame update.
//
// Timed actions are plain records (a function and its arguments), kept in
// one reserved list, so scheduling and running them allocates nothing once
// the list has grown to the number of actions pending at once. A routine
// (a coroutine) costs a heap frame per start; hot paths use actions instead.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class MainControl : public Component {
 public:
  // What a timed action runs with: up to two objects (empty again when
  // destroyed before the action runs), a raw pointer the scheduler owns the
  // life of, two floats and two integers.
  struct Action {
    void (*run)(const Action&) = nullptr;
    // Runs instead of `run` when the action is dropped before it is due (a
    // tear-down): gives back what `data2` holds to wherever it came from.
    void (*drop)(const Action&) = nullptr;
    Ref<Component> object;
    Ref<Component> object2;
    const void* data = nullptr;
    void* data2 = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    int64_t i = 0;
    int64_t j = 0;
    double due = 0.0;
    bool realtime = false;
  };

  // The live root component; made on a root object "MainControl" of the
  // current engine on first use.
  static MainControl& instance();
  static MainControl* find() { return _instance; }
  // Makes `control` the one `instance()` hands out; nullptr lets the next use
  // make one on the current engine (a kept engine installs its own for each
  // of its runs only).
  static void Install(MainControl* control) { _instance = control; }

  // Runs the action after `seconds` of game time (or of real time) from now,
  // in the engine's update; actions due in the same update run in the order
  // they were scheduled. A delay of 0 runs in the next update.
  void After(float seconds, bool realtime, const Action& action);
  // Drops every pending action (a match tear-down or a test), each through
  // its `drop`.
  void Clear();
  size_t pending_count() const { return pending_.size(); }

  ~MainControl() override {
    if (_instance == this) _instance = nullptr;
  }
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline MainControl* _instance = nullptr;
  std::vector<Action> pending_;
  std::vector<Action> running_;
};

}  // namespace engine
