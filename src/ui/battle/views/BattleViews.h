#pragma once
// The local player's views of a battle that the host makes beside the
// battlefield: the fog of war (its mask texture and overlay graphic) and the
// territory. They read the match and write render state only; their builds
// run on worker 1 of the job service, which is started here when none runs.

#include <memory>

class FieldDomination;
class Field;
class FogRenderer;
class FogSystem;

namespace engine {
class Engine;
}

class BattleViews {
 public:
  // Makes both views in `engine` and hands them to the battlefield.
  BattleViews(engine::Engine& engine, Field& field);
  // Lets the builds in flight complete (their jobs belong to the views), and
  // stops the job service if it was started here. The view objects go with
  // their engine's other objects.
  ~BattleViews();
  BattleViews(const BattleViews&) = delete;
  BattleViews& operator=(const BattleViews&) = delete;

  FogSystem& fog() const { return *fog_; }
  FogRenderer& fog_renderer() const { return *fog_renderer_; }
  FieldDomination& domination() const { return *domination_; }
  // Runs the job service's completions until no view build is in flight.
  void WaitIdle() const;

 private:
  bool Busy() const;

  Field* field_ = nullptr;
  FogSystem* fog_ = nullptr;
  FogRenderer* fog_renderer_ = nullptr;
  FieldDomination* domination_ = nullptr;
  bool owns_jobs_ = false;
};
