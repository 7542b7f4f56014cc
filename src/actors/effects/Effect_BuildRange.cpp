/*
 * Shows and hides the object; the particle systems are collected on the first show only, so ones
 * added later are not restarted.
 */
#include "actors/effects/Effect_BuildRange.h"

#include "engine/scene/GameObject.h"
#include "engine/rendering/ParticleSystem.h"

void Effect_BuildRange::Show() {
  if (!_particles_found) {
    _particles_found = true;
    _particles = gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
  }
  for (engine::ParticleSystem* ps : _particles) {
    ps->Stop();
    ps->Play();
  }
  gameObject()->SetActive(true);
}

void Effect_BuildRange::Hide() { gameObject()->SetActive(false); }
