#pragma once
// After a match, drops what the battle loaded: every actor template the
// lobby castle does not show (with its pool and the team colours only those
// used), every map asset and its pool, and the battle-effect pools; then
// lets the engine unload unused assets and collect memory. The opponent-
// search screen runs it on the root when the player leaves the battle.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class GameObject;
}

class ResourceCleaner : public engine::Component {
 public:
  // The pool category of battle effects and projectiles.
  static constexpr int kEffectPoolType = 3;

  static ResourceCleaner* InitSingleton(engine::GameObject& go);
  static ResourceCleaner* instance() { return _instance; }
  ~ResourceCleaner() override {
    if (_instance == this) _instance = nullptr;
  }

  // The actor-data names of the actors the lobby castle shows; the castle
  // installs it. None: the castle shows nothing.
  static inline std::function<std::vector<std::string>()> castle_actors;
  // Clears the battlefield's current map background; the battlefield
  // installs it.
  static inline std::function<void()> clear_current_map;

  engine::Routine CleanUp();
  void cleanActors();
  void cleanMap();
  void cleanEffects();

 private:
  static inline ResourceCleaner* _instance = nullptr;
};
