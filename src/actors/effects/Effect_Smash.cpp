#include "actors/effects/Effect_Smash.h"

#include <cmath>

#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "actors/effects/Effect_Param.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/ParticleSystem.h"

void Effect_Smash::Setup(ActorData* actor_data, Vector2f position, Effect_Param* param) {
  // The base set-up returns the param to its pool; its fields stay readable
  // until the pool hands it out again, which nothing does in between.
  Effect_Single::Setup(actor_data, position, param);
  if (!_particle_searched) {
    _particle_searched = true;
    engine::GameObject* object = actor_data != nullptr ? actor_data->gameObject() : gameObject();
    _smash_particle = object != nullptr ? object->GetComponent<engine::ParticleSystem>() : nullptr;
  }
  if (_smash_particle == nullptr) return;
  if (param == nullptr || param->owner == nullptr || param->target == nullptr) {
    _smash_particle->set_startRotationMultiplier(0.0f);
    return;
  }
  // Picture only: the shown (float) positions, never the simulation's.
  const Vector2f from = param->owner->VisualPosition();
  const Vector2f to = param->target->VisualPosition();
  float dx = from.x - to.x, dy = from.y - to.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  if (len > 0.0f) {
    dx /= len;
    dy /= len;
  }
  _smash_particle->set_startRotationMultiplier(-std::atan2(dy, dx));
}
