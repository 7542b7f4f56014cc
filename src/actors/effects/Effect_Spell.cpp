/*
 * Fits a pooled spell effect to one cast: scales it, shifts its hit particles and times its end.
 * The inherited Setup starts a new use and calls init, which shows the ring again. The timed calls
 * capture that use's serial, so they must come after Setup.
 */
#include "actors/effects/Effect_Spell.h"

#include "actors/templates/ActorData.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/MainControl.h"
#include "refdata/constants/AnimationIds.h"

namespace {

void RunStopEmit(const engine::MainControl::Action& a) {
  auto* effect = dynamic_cast<Effect_Spell*>(a.object.get());
  // A clone set up again before the delay ends has a higher serial, so the old stop leaves the new
  // cast alone.
  if (effect == nullptr || effect->spawn_serial() != static_cast<uint64_t>(a.i)) return;
  effect->StopEmitNow();
}

}  // namespace

void Effect_Spell::SetRange(float range) {
  // Without template data the original range is 0, and ChangeScale then leaves the scale as it is.
  ChangeScale(_actor_data != nullptr ? _actor_data->GetParam(Const::ActorParam_OriginalRange) : 0.0f, range);
}

void Effect_Spell::SetHitDelay(float seconds) {
  // With an original hit time of 0.5, a hit at 0.8 moves an authored start delay of 0.2 to 0.5.
  const float original = _actor_data != nullptr ? _actor_data->GetParam(Const::ActorParam_OriginalHitTime) : 0.0f;
  ChangeStartDelay(id_hit_root, original, seconds);
}

void Effect_Spell::SetHitStopEmit(float seconds) {
  engine::MainControl::Action a;
  a.run = &RunStopEmit;
  a.object = this;
  a.i = static_cast<int64_t>(spawn_serial());
  engine::MainControl::instance().After(seconds, false, a);
}

void Effect_Spell::StopEmitNow() {
  engine::GameObject* stop = _actor_data != nullptr ? _actor_data->FindLink<engine::GameObject>(id_stop_root) : nullptr;
  if (stop != nullptr) {
    for (engine::ParticleSystem* ps : stop->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Stop();
  }
  if (_ring_root != nullptr) _ring_root->gameObject()->SetActive(false);
}

void Effect_Spell::SetupDeleteDelayed(float seconds) {
  const float delay = _actor_data != nullptr ? _actor_data->GetParam(Const::ActorParam_DeleteDelay) : 0.0f;
  ReturnAfter(delay + seconds);
}

void Effect_Spell::init() {
  if (!_ring_searched) {
    _ring_searched = true;
    engine::GameObject* ring = _actor_data != nullptr ? _actor_data->FindLink<engine::GameObject>(id_ring_root) : nullptr;
    _ring_root = ring != nullptr ? &ring->transform() : nullptr;
  }
  if (_ring_root != nullptr) _ring_root->gameObject()->SetActive(true);
}
