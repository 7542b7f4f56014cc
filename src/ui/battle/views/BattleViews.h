#pragma once
// The local player's views of a battle made beside the battlefield: the fog
// of war (its mask texture and overlay graphic) and the territory. They
// plug into the field as its views (field/FieldViews.h), so the field, its
// actors and its match reach them without knowing them; they read the match
// and write render state only. Their builds run on worker 1 of the job
// service, which is started here when none runs.

#include <memory>

#include "app/headless/HeadlessViews.h"
#include "field/FieldViews.h"

class FieldDomination;
class Field;
class FogRenderer;
class FogSystem;

namespace engine {
class Engine;
}

class BattleViews : public HeadlessViews, public FieldViews {
 public:
  // Makes both views in `engine` and plugs them into the battlefield.
  BattleViews(engine::Engine& engine, Field& field);
  // Lets the builds in flight complete (their jobs belong to the views),
  // unplugs them, and stops the job service if it was started here. The
  // view objects go with their engine's other objects.
  ~BattleViews() override;
  BattleViews(const BattleViews&) = delete;
  BattleViews& operator=(const BattleViews&) = delete;

  // Headless runs (app/headless/HeadlessViews.h) make these views from now on.
  static void InstallForHeadlessRuns();

  FogSystem& fog() const { return *fog_; }
  FogRenderer& fog_renderer() const { return *fog_renderer_; }
  FieldDomination& domination() const { return *domination_; }
  void WaitIdle() const override;

  // --- The field's views ---
  void OnFieldPurged() override;
  void OnFieldReset() override;
  void OnFieldHidden() override;
  void OnFieldStepped() override;
  void OnMatchFogUpdated() override;
  void OnMatchCleared() override;
  void ApplyFog(engine::Transform& effect) override;
  void OnMineOccupied(Mine& mine) override;
  void OnMineUnoccupied(Mine& mine) override;
  void BlinkTerritory() override;

 private:
  bool Busy() const;

  Field* field_ = nullptr;
  FogSystem* fog_ = nullptr;
  FogRenderer* fog_renderer_ = nullptr;
  FieldDomination* domination_ = nullptr;
  bool owns_jobs_ = false;
};
