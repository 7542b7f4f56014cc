/*
 * Applies the speed once, to inactive children too; later changes to it have no effect here.
 */
#include "actors/effects/Effect_PlaybackSpeed.h"

#include "engine/scene/GameObject.h"
#include "engine/rendering/ParticleSystem.h"

void Effect_PlaybackSpeed::Start() {
  for (engine::ParticleSystem* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    ps->set_simulationSpeed(speed);
  }
}
