/*
 * Runs actions after a delay, on game time or real time, from one component that is created on
 * first use. After stores an action with its due time, Update runs those that have come due, and
 * Clear discards the waiting ones.
 */
#include "engine/scene/MainControl.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

MainControl& MainControl::instance() {
  if (_instance == nullptr) {
    GameObject* root = Engine::Instance().CreateGameObject("MainControl");
    // Adding the component to an active object wakes it at once, and Awake sets _instance for the
    // return below.
    root->AddComponent<MainControl>();
  }
  return *_instance;
}

void MainControl::Awake() {
  if (_instance == nullptr) _instance = this;
  pending_.reserve(256);
  running_.reserve(256);
}

void MainControl::OnDestroy() {
  if (_instance == this) _instance = nullptr;
  Clear();
}

void MainControl::Clear() {
  for (const Action& a : pending_) {
    // An action that will not run gets its drop call instead.
    if (a.drop != nullptr) a.drop(a);
  }
  pending_.clear();
}

void MainControl::After(float seconds, bool realtime, const Action& action) {
  Action a = action;
  a.realtime = realtime;
  const Time& t = engine().time();
  // Stored as an absolute time on the chosen clock: 0.5 seconds asked for at 10.0 is due at 10.5.
  a.due = (realtime ? t.realtimeSinceStartup() : t.timeAsDouble()) + static_cast<double>(seconds);
  pending_.push_back(a);
}

void MainControl::Update() {
  if (pending_.empty()) return;
  const Time& t = engine().time();
  const double now_game = t.timeAsDouble();
  const double now_real = t.realtimeSinceStartup();
  // Due actions move out first: an action may schedule others, which then
  // wait for the next update.
  running_.clear();
  size_t kept = 0;
  for (size_t k = 0; k < pending_.size(); ++k) {
    const Action& a = pending_[k];
    if ((a.realtime ? now_real : now_game) >= a.due) {
      running_.push_back(a);
    } else {
      // Closes the gaps in place and keeps the order: with B due in A B C, C moves to slot 1 and
      // kept ends at 2.
      if (kept != k) pending_[kept] = a;
      ++kept;
    }
  }
  pending_.resize(kept, Action{});
  for (const Action& a : running_) {
    if (a.run != nullptr) a.run(a);
  }
  running_.clear();
}

}  // namespace engine
