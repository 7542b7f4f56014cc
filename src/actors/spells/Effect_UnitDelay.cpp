/*
 * Shows a timed gauge under a unit, filling as the time runs out. SpawnFor clones the template and
 * Setup readies the clone for one use; Update then counts down in engine time, not simulation
 * frames, and redraws the fill. At zero it fires the end animation once and books the clone's
 * return.
 */
#include "actors/spells/Effect_UnitDelay.h"

#include <algorithm>

#include "actors/ActorData.h"
#include "actors/BaseActor.h"
#include "actors/spells/GaugeParts.h"
#include "engine/GameObject.h"
#include "engine/Messages.h"
#include "engine/NameHash.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/SpriteRenderer.h"
#include "foundation/FrameTime.h"

namespace {

constexpr int32_t id_end = engine::NameHash("end");

void RegisterMessages() {
  // The static's initialiser runs on the first call only, so spawning many gauges registers the
  // handler once.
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

void Effect_UnitDelay::FindLinks() {
  // The flag is set only once the actor data is there, so a call made too early can be repeated.
  // After that the links are kept for later uses of the same clone.
  if (_links_found || _actor_data == nullptr) return;
  _links_found = true;
  if (auto* g = _actor_data->FindLink<engine::GameObject>("gauge")) _gauge = g->GetComponent<engine::SpriteRenderer>();
  _pivot = _actor_data->FindLink<engine::GameObject>("pivot");
  _animator = _actor_data->animator != nullptr ? _actor_data->animator
                                                : gameObject()->GetComponentInChildren<engine::Animator>(true);
  _sprite_blue = gauge_parts::SpriteOfLink(*_actor_data, "gauge_blue");
  _sprite_red = gauge_parts::SpriteOfLink(*_actor_data, "gauge_red");
}

void Effect_UnitDelay::Setup(BaseActor* owner, int frames) {
  BeginUse();
  _owner = owner;
  // Must come before the pivot, animator and gauge are used below; each of them may still be null
  // when the template lacks it.
  FindLinks();
  _duration = _remain_time = FrameTime::FrameToTime(frames);
  _ended = false;
  gauge_parts::PlaceUnderUnit(transform(), *owner);
  if (_pivot != nullptr) _pivot->SetActive(owner->IsFogRevealed());
  if (_animator != nullptr) _animator->Rebind();
  if (_gauge != nullptr) {
    const std::string& sprite = owner->isMyTeam() ? _sprite_blue : _sprite_red;
    // A missing sprite link leaves the gauge with the sprite it already shows.
    if (!sprite.empty()) _gauge->set_sprite(sprite);
  }
  SetFill(1.0f);
}

void Effect_UnitDelay::SetFill(float amount) {
  if (_gauge != nullptr) gauge_parts::SetAmount(*_gauge, amount);
}

void Effect_UnitDelay::Update() {
  BaseActor* owner = _owner.get();
  if (owner != nullptr && _pivot != nullptr) {
    const bool revealed = owner->IsFogRevealed();
    // Follows the fog every frame, but switches the object only when its state really changes.
    if (_pivot->activeSelf() != revealed) _pivot->SetActive(revealed);
  }
  if (_remain_time > 0.0f) _remain_time -= gauge_parts::FrameDeltaTime();
  // A gauge with no time at all ends in its first frame too: waiting for a
  // remainder that never counts down would keep the clone out of its pool.
  if (!_ended && _remain_time <= 0.0f) {
    // The last step usually overshoots below zero; resetting it makes the done share below exactly
    // 1.
    _remain_time = 0.0f;
    _ended = true;
    if (_animator != nullptr) _animator->SetTrigger(id_end);
    ReturnAfter(kEndDelay);
  }
  // With a duration of 2 s and 0.5 s left, done is 1 - 0.25 = 0.75. The fill is then kept between
  // 0.1 and 1.
  const float done = _duration > 0.0f ? 1.0f - _remain_time / _duration : 1.0f;
  SetFill(std::clamp(gauge_min + gauge_length * done, 0.1f, 1.0f));
}

void Effect_UnitDelay::OnDeleteByGameObjectCache() {
  _owner = nullptr;
  // Marks the gauge as finished so that Update can't fire the end trigger or book a second return
  // until Setup starts a new use.
  _ended = true;
}

float Effect_UnitDelay::shown_fill() const { return _gauge != nullptr ? gauge_parts::AmountOf(*_gauge) : 0.0f; }

const std::string& Effect_UnitDelay::gauge_sprite() const {
  // The function returns a reference, so the case without a gauge needs a string that outlives the
  // call.
  static const std::string none;
  return _gauge != nullptr ? _gauge->sprite() : none;
}

bool Effect_UnitDelay::pivot_shown() const { return _pivot != nullptr && _pivot->activeSelf(); }
