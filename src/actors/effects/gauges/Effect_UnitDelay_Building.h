#pragma once
// The progress gauge over a building: its construction, a town hall's tier
// upgrade, a capture's occupation, the next wave. It is measured in
// simulation frames but drawn in the engine's frames: once per new
// simulation frame it takes a target fill from the progress, and the shown
// fill eases toward it at half the bar per second.
//
// Presentation only: it reads the owner's frames, team, life and fog view
// and never writes them (the owner only hears that its gauge ended, to
// forget it). A pooled clone; the links are looked up once per clone.

#include <string>

#include "actors/effects/Effect_Single.h"
#include "actors/effects/gauges/GaugeParts.h"
#include "engine/scene/Object.h"

class Building;

class Effect_UnitDelay_Building : public Effect_Single {
 public:
  static constexpr float gauge_min = 0.108f;
  static constexpr float gauge_length = 0.79f;
  static constexpr float kEaseSpeed = 0.5f;
  static constexpr float kEndDelay = 0.5f;

  Effect_UnitDelay_Building() = default;
  Effect_UnitDelay_Building(const Effect_UnitDelay_Building& other) : Effect_Single(other) {}

  // A clone of the template under the owner's parent, set up to run to
  // `end_frame`; none without template or owner.
  static Effect_UnitDelay_Building* SpawnFor(ActorData* tmpl, Building* owner, int end_frame);

  using Effect_Single::Setup;
  void Setup(Building* owner, int end_frame);
  // Restarts the gauge for that many seconds from now. With none left it
  // ends at the next simulation frame (a gauge measuring nothing would
  // otherwise never end).
  void SetRemainTime(float seconds);
  // Keeps the gauge and measures anew from now to the new end frame.
  void UpdateEndTime(int end_frame);
  void ReplaceGaugeSprige(const std::string& sprite);
  int start_frame() const { return _start_frame; }

  void Update() override;
  // The pool took it back: it forgets its owner.
  void OnDeleteByGameObjectCache();

  // --- Read by tests and tools ---
  Building* owner() const { return _owner.get(); }
  bool running() const { return _duration_frame != 0; }
  float cur_gauge() const { return _cur_gauge; }
  float target_gauge() const { return _target_gauge; }
  // The fill last written to the gauge's renderer.
  float shown_fill() const { return _links.ShownFill(); }
  const std::string& gauge_sprite() const { return _links.GaugeSprite(); }
  bool pivot_shown() const { return _links.PivotShown(); }

 private:
  void End(Building* owner);
  void Measure(int frame);

  engine::Ref<Building> _owner;
  int _duration_frame = 0;
  int _start_frame = 0;
  int _last_frame = 0;
  float _cur_gauge = 0.0f;
  float _target_gauge = 0.0f;
  int _team_type = 0;

  gauge_parts::GaugeLinks _links;
};
