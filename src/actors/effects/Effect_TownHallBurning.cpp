/*
 * Keeps a particle fire in step with a town hall's hit points. Spawn clones the template onto the
 * board and Setup starts it without flames; Update then recounts them when the hall's revision has
 * moved and the hall is visible. No timed return is set here, so the fire lasts until something
 * returns the clone.
 */
#include "actors/effects/Effect_TownHallBurning.h"

#include "actors/buildings/TownHall.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Transform.h"
#include "engine/rendering/ParticleSystem.h"
#include "match/session/MatchManager.h"

namespace {

void RegisterMessages() {
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<Effect_TownHallBurning>(
        "OnDeleteByGameObjectCache", &Effect_TownHallBurning::OnDeleteByGameObjectCache);
    return true;
  }();
  (void)registered;
}

}  // namespace

Effect_TownHallBurning* Effect_TownHallBurning::Spawn(ActorData* tmpl, TownHall* hall) {
  if (tmpl == nullptr || hall == nullptr) return nullptr;
  RegisterMessages();
  auto* effect = CloneAs<Effect_TownHallBurning>(tmpl, Board());
  if (effect != nullptr) effect->Setup(hall);
  return effect;
}

int Effect_TownHallBurning::FlameCount(float hp_ratio, const float (&thresholds)[3], bool sudden_death) {
  if (sudden_death) return 0;
  // The first match wins, so the thresholds must rise: with 0.2, 0.4 and 0.6, a ratio of 0.3 gives
  // 6 and exactly 0.6 gives 0.
  if (hp_ratio < thresholds[0]) return 10;
  if (hp_ratio < thresholds[1]) return 6;
  if (hp_ratio < thresholds[2]) return 3;
  return 0;
}

void Effect_TownHallBurning::Setup(TownHall* hall) {
  BeginUse();
  _target = hall;
  if (!_parts_found) {
    _parts_found = true;
    _particle_system = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
  }
  // A reused clone still holds the last hall's revision, which could equal the new hall's and
  // suppress the first count.
  _revision = -1;
  if (_particle_system != nullptr) {
    _particle_system->set_maxParticles(0);
    _particle_system->Stop();
  }
  transform().SetLocalPosition(hall->transform().localPosition());
}

void Effect_TownHallBurning::Update() {
  TownHall* hall = _target.get();
  if (hall == nullptr || _particle_system == nullptr) return;
  // The revision is stored only past this test, so a change under fog is picked up once the hall
  // is revealed.
  if (hall->revision() == _revision || !hall->IsFogRevealed()) return;
  _revision = hall->revision();
  const MatchManager* match = MatchManager::instance();
  const bool sudden_death = match != nullptr && match->sudden_death_mode();
  const int n = FlameCount(hall->hp_ratio(), hall->check_burning_value(), sudden_death);
  _particle_system->set_maxParticles(n);
  if (n >= 1 && !_particle_system->isPlaying()) {
    _particle_system->Play();
  } else if (n < 1 && _particle_system->isPlaying()) {
    _particle_system->Stop();
  }
}

void Effect_TownHallBurning::OnDeleteByGameObjectCache() { _target = nullptr; }
