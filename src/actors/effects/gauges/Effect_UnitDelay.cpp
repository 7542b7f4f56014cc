/*
 * Shows a unit's delay as a gauge that follows the elapsed share of the time. SpawnFor clones it
 * under the unit and Setup starts the count; Update tracks the fog, advances the gauge and, when
 * time is up, triggers the closing animation and schedules the return. The clone goes back only
 * through that step unless something else returns it.
 */
#include "actors/effects/gauges/Effect_UnitDelay.h"

#include <algorithm>

#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "actors/effects/gauges/GaugeParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/NameHash.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "foundation/FrameTime.h"

namespace {

constexpr int32_t id_end = engine::NameHash("end");

void RegisterMessages() {
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<Effect_UnitDelay>("OnDeleteByGameObjectCache",
                                                                  &Effect_UnitDelay::OnDeleteByGameObjectCache);
    return true;
  }();
  (void)registered;
}

}  // namespace

Effect_UnitDelay* Effect_UnitDelay::SpawnFor(ActorData* tmpl, BaseActor* owner, int frames) {
  if (tmpl == nullptr || owner == nullptr) return nullptr;
  RegisterMessages();
  auto* gauge = CloneAs<Effect_UnitDelay>(tmpl, &owner->transform());
  if (gauge != nullptr) gauge->Setup(owner, frames);
  return gauge;
}

void Effect_UnitDelay::Setup(BaseActor* owner, int frames) {
  // Voids a timed return left from an earlier use, which could otherwise take this gauge away
  // early.
  BeginUse();
  _owner = owner;
  _links.Find(_actor_data, *gameObject());
  _duration = _remain_time = FrameTime::FrameToTime(frames);
  _ended = false;
  gauge_parts::PlaceUnderUnit(transform(), *owner);
  if (_links.pivot != nullptr) _links.pivot->SetActive(owner->IsFogRevealed());
  if (_links.animator != nullptr) _links.animator->Rebind();
  _links.ShowSide(owner->isMyTeam());
  _links.SetFill(1.0f);
}

void Effect_UnitDelay::Update() {
  BaseActor* owner = _owner.get();
  engine::GameObject* pivot = _links.pivot;
  // Only the fog view needs the owner; the countdown below runs on without it, so the gauge still
  // reaches its return.
  if (owner != nullptr && pivot != nullptr) {
    const bool revealed = owner->IsFogRevealed();
    if (pivot->activeSelf() != revealed) pivot->SetActive(revealed);
  }
  if (_remain_time > 0.0f) _remain_time -= gauge_parts::FrameDeltaTime();
  // A gauge with no time at all ends in its first frame too: waiting for a
  // remainder that never counts down would keep the clone out of its pool.
  if (!_ended && _remain_time <= 0.0f) {
    _remain_time = 0.0f;
    _ended = true;
    if (_links.animator != nullptr) _links.animator->SetTrigger(id_end);
    ReturnAfter(kEndDelay);
  }
  // With 0.5 of 2 seconds left this is 0.75; a gauge without duration counts as done, which also
  // avoids dividing by zero.
  const float done = _duration > 0.0f ? 1.0f - _remain_time / _duration : 1.0f;
  // The clamp keeps at least a tenth of the gauge filled, even at the start.
  _links.SetFill(std::clamp(gauge_min + gauge_length * done, 0.1f, 1.0f));
}

void Effect_UnitDelay::OnDeleteByGameObjectCache() {
  _owner = nullptr;
  // Marks the gauge as ended so that a further Update cannot schedule another return.
  _ended = true;
}
