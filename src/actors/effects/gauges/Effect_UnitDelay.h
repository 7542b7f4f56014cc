#pragma once
// The deploy-delay gauge under a unit that is still deploying. It runs in
// real time from the deploy frames converted to seconds, fills from the
// gauge minimum toward full, and when the time is up plays its closing
// animation and goes back to its pool half a second later.
//
// Presentation only: it reads the unit's side, fog view, size and scale and
// never writes them. A pooled clone under the unit's own transform; the
// links are looked up once per clone.

#include <string>

#include "actors/effects/Effect_Single.h"
#include "actors/effects/gauges/GaugeParts.h"
#include "engine/scene/Object.h"

class Effect_UnitDelay : public Effect_Single {
 public:
  static constexpr float gauge_min = 0.108f;
  static constexpr float gauge_length = 0.79f;
  static constexpr float kEndDelay = 0.5f;

  Effect_UnitDelay() = default;
  Effect_UnitDelay(const Effect_UnitDelay& other) : Effect_Single(other) {}

  // A clone of the template under the owner's transform, set up for
  // `frames` of deploy; none without template or owner.
  static Effect_UnitDelay* SpawnFor(ActorData* tmpl, BaseActor* owner, int frames);

  using Effect_Single::Setup;
  void Setup(BaseActor* owner, int frames);

  void Update() override;
  // The pool took it back: it forgets its owner.
  void OnDeleteByGameObjectCache();

  // --- Read by tests and tools ---
  BaseActor* owner() const { return _owner.get(); }
  float duration() const { return _duration; }
  float remain_time() const { return _remain_time; }
  bool ended() const { return _ended; }
  // The fill last written to the gauge's renderer.
  float shown_fill() const { return _links.ShownFill(); }
  const std::string& gauge_sprite() const { return _links.GaugeSprite(); }
  bool pivot_shown() const { return _links.PivotShown(); }

 private:

  engine::Ref<BaseActor> _owner;
  float _duration = 0.0f;
  float _remain_time = 0.0f;
  bool _ended = false;

  gauge_parts::GaugeLinks _links;
};
