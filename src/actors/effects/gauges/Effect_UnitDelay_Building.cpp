/*
 * Runs a building's progress bar on two clocks. SpawnFor clones the gauge and Setup stores a start
 * frame and a duration; Update then calls Measure at most once per new simulation frame to set a
 * target fill, and eases the drawn fill toward it in the engine's own frames. _duration_frame is
 * also the running flag: at zero nothing is measured, and SetRemainTime and UpdateEndTime do
 * nothing. Measure hands over to End at full progress or once the owner has fallen, and End starts
 * the close and the return to the pool.
 */
#include "actors/effects/gauges/Effect_UnitDelay_Building.h"

#include <algorithm>

#include "actors/templates/ActorData.h"
#include "actors/buildings/Building.h"
#include "actors/effects/gauges/GaugeParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/NameHash.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/SpriteRenderer.h"
#include "foundation/FrameTime.h"

namespace {

constexpr int32_t id_end = engine::NameHash("end");

void RegisterMessages() {
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<Effect_UnitDelay_Building>(
        "OnDeleteByGameObjectCache", &Effect_UnitDelay_Building::OnDeleteByGameObjectCache);
    return true;
  }();
  (void)registered;
}

// The owner is gone for the gauge once it fell or went back to its pool.
bool Fallen(const Building* owner) { return owner == nullptr || !owner->isActiveAndEnabled() || owner->is_dead(); }

}  // namespace

Effect_UnitDelay_Building* Effect_UnitDelay_Building::SpawnFor(ActorData* tmpl, Building* owner, int end_frame) {
  if (tmpl == nullptr || owner == nullptr) return nullptr;
  RegisterMessages();
  // The clone becomes a sibling of the building, so the building's own scale and rotation don't
  // reach it.
  auto* gauge = CloneAs<Effect_UnitDelay_Building>(tmpl, owner->transform().parent());
  if (gauge != nullptr) gauge->Setup(owner, end_frame);
  return gauge;
}

void Effect_UnitDelay_Building::Setup(Building* owner, int end_frame) {
  BeginUse();
  _owner = owner;
  _links.Find(_actor_data, *gameObject());
  const Vector2f shown = owner->VisualPosition();
  transform().SetLocalPosition({shown.x, shown.y, 0.0f});
  if (_links.pivot != nullptr) _links.pivot->SetActive(owner->IsFogRevealed());
  if (_links.animator != nullptr) _links.animator->Rebind();
  _team_type = owner->team_type();
  _links.ShowSide(owner->isMyTeam());
  const int now = FrameTime::frame;
  // An end at or before now still runs one frame, so that the gauge ends.
  _duration_frame = std::max(1, end_frame - now);
  // With _last_frame at now, Update skips measuring until the simulation moves on, so the bar
  // stays empty in its first frame.
  _start_frame = _last_frame = now;
  _cur_gauge = _target_gauge = 0.0f;
  _links.SetFill(0.0f);
}

void Effect_UnitDelay_Building::SetRemainTime(float seconds) {
  if (_duration_frame == 0) return;
  _duration_frame = std::max(1, FrameTime::TimeToFrame(seconds));
  _start_frame = FrameTime::frame;
}

void Effect_UnitDelay_Building::UpdateEndTime(int end_frame) {
  if (_duration_frame == 0) return;
  // Progress restarts at zero: a gauge from 100 to 300 stands at 0.503 in frame 200; with a new
  // end of 250, frame 201 gives 1/50 and a target near 0.124, so the bar eases back down.
  _start_frame = FrameTime::frame;
  _duration_frame = std::max(1, end_frame - _start_frame);
}

void Effect_UnitDelay_Building::ReplaceGaugeSprige(const std::string& sprite) {
  if (_links.gauge != nullptr) _links.gauge->set_sprite(sprite);
}

void Effect_UnitDelay_Building::Update() {
  Building* owner = _owner.get();
  engine::GameObject* pivot = _links.pivot;
  if (owner != nullptr && !owner->isMyTeam() && pivot != nullptr && pivot->activeSelf() != owner->IsFogRevealed()) {
    pivot->SetActive(!pivot->activeSelf());
  }
  if (_duration_frame != 0 && FrameTime::frame != _last_frame) Measure(FrameTime::frame);
  // The min and max stop the step at the target itself, so the inequality settles. The easing
  // doesn't ask for a running gauge and goes on after End.
  if (_cur_gauge != _target_gauge) {
    const float step = kEaseSpeed * gauge_parts::FrameDeltaTime();
    _cur_gauge = _cur_gauge < _target_gauge ? std::min(_target_gauge, _cur_gauge + step)
                                            : std::max(_target_gauge, _cur_gauge - step);
    _links.SetFill(_cur_gauge);
  }
}

void Effect_UnitDelay_Building::Measure(int frame) {
  _last_frame = frame;
  Building* owner = _owner.get();
  if (owner != nullptr && owner->team_type() != _team_type) {
    _team_type = owner->team_type();
    _links.ShowSide(owner->isMyTeam());
  }
  const float p = static_cast<float>(frame - _start_frame) / static_cast<float>(_duration_frame);
  // A sub town hall's capture runs on to its end frame although the hall
  // counts as fallen while it changes hands.
  const bool outlives = owner != nullptr && owner->isActiveAndEnabled() && owner->gauge_outlives_death();
  // End zeroes the duration, but p is already taken, so the last target is still set: p = 1 gives
  // 0.79 + 0.108 = 0.898.
  if (p >= 1.0f || (Fallen(owner) && !outlives)) End(owner);
  _target_gauge = std::clamp(p * gauge_length + gauge_min, 0.1f, 1.0f);
}

void Effect_UnitDelay_Building::End(Building* owner) {
  _duration_frame = 0;
  if (_links.animator != nullptr) _links.animator->SetTrigger(id_end);
  ReturnAfter(kEndDelay);
  if (owner != nullptr) owner->ClearGaugeEffect();
}

void Effect_UnitDelay_Building::OnDeleteByGameObjectCache() {
  // The zero keeps late calls from restarting a pooled gauge before its next Setup.
  _owner = nullptr;
  _duration_frame = 0;
}
