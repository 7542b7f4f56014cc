/*
 * Records the current duration and start delay of the particle systems under a root, replacing the
 * former list, so it has to run before any retiming.
 */
#include "actors/effects/Effect_PSOriginalData.h"

#include "engine/scene/GameObject.h"
#include "engine/rendering/ParticleSystem.h"

Effect_PSOriginalData::OriginalData Effect_PSOriginalData::GetOriginalData(const engine::ParticleSystem& ps) {
  return {ps.duration(), ps.startDelay()};
}

void Effect_PSOriginalData::CreateOrignalData(engine::GameObject& root) {
  map_data.clear();
  for (engine::ParticleSystem* ps : root.GetComponentsInChildren<engine::ParticleSystem>(true)) {
    map_data.emplace_back(ps, GetOriginalData(*ps));
  }
}
