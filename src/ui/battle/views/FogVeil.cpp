/*
 * Climbs from a renderer through its parents to the first object that settles the question, an
 * actor or the field itself, and asks a FieldSight built afresh on each call.
 */
#include "ui/battle/views/FogVeil.h"

#include "actors/BaseActor.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "field/Field.h"
#include "match/session/MatchManager.h"
#include "ui/battle/views/FieldSight.h"

bool FogVeil::Hides(const engine::Renderer& renderer) const {
  const Field* field = Field::instance();
  const MatchManager* match = MatchManager::instance();
  if (field == nullptr || match == nullptr) return false;
  const FieldSight sight(*field, *match);
  if (!sight.fogged()) return false;
  const engine::GameObject* field_object = field->gameObject();
  for (const engine::GameObject* o = renderer.gameObject(); o != nullptr; o = o->parent()) {
    if (o == field_object) {
      const Vector3f at = renderer.transform().position();
      return !sight.SeesWorld({at.x, at.y});
    }
    // The actor is judged as a whole by its own cell, so a part of it reaching into a neighbouring
    // cell shows or hides with the rest.
    if (const BaseActor* actor = o->GetComponent<BaseActor>()) return !sight.Shows(*actor);
  }
  return false;
}
