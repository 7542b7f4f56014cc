/*
 * Keeps a flying unit's shadow believable through its death by holding two shadow objects and
 * showing one at a time. Set-up makes the ground copy and shows the normal shadow, death swaps the
 * two and gives the body a new visual target, and each transform update of a dead unit places the
 * copy again while the body moves. Death and the update do nothing extra when there is no copy.
 */
#include "actors/units/AirCharacter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/rendering/SpriteRenderer.h"
#include "refdata/constants/ConstCodes.h"

void AirCharacter::Init() {
  Character::Init();
  _is_air_unit = true;
  // The ground copy is made once per scene object and kept for its lives.
  if (_die_shadow == nullptr && _shadow != nullptr) {
    // The copy becomes a sibling of the shadow, not its child, so hiding the shadow leaves the
    // copy visible.
    engine::GameObject* parent = _shadow->parent();
    _die_shadow = engine::GameObject::Instantiate(*_shadow, parent);
    _die_shadow->SetParent(parent, false);
    _die_shadow->transform().SetLocalPosition(_shadow->transform().localPosition());
    _die_shadow->transform().SetLocalScale(_shadow->transform().localScale());
    _die_shadow->set_name("ds");
    _shadow_sprite_renderer = _shadow->GetComponent<engine::SpriteRenderer>();
    _die_shadow_sprite_renderer = _die_shadow->GetComponent<engine::SpriteRenderer>();
  }
  // The unit may have died in an earlier life, so the swap made by Start_Dead is undone here.
  if (_die_shadow != nullptr) _die_shadow->SetActive(false);
  if (_shadow != nullptr) _shadow->SetActive(true);
}

void AirCharacter::Start_Dead(BaseActor* attacker) {
  Character::Start_Dead(attacker);
  if (_shadow == nullptr || _die_shadow == nullptr) return;
  _shadow->SetActive(false);
  _die_shadow->SetActive(true);
  // The body sinks to where its shadow was.
  visual_pos_update_max_speed = 5.0f;
  visual_pos_update_speed = 0.3f;
  visual_target_pos.y += _shadow_offset;
  if (_shadow_sprite_renderer != nullptr && _die_shadow_sprite_renderer != nullptr) {
    _die_shadow_sprite_renderer->set_sprite(_shadow_sprite_renderer->sprite());
  }
}

void AirCharacter::UpdateTransform() {
  Character::UpdateTransform();
  if (_actor_state != Const::ActorState_Dead || _die_shadow == nullptr) return;
  // Hides the shadow again if it was switched on since Start_Dead.
  if (_shadow != nullptr && _shadow->activeSelf()) _shadow->SetActive(false);
  engine::GameObject* shadow_parent = _die_shadow->parent();
  engine::GameObject* actor_parent = gameObject()->parent();
  // x follows the body as shown while y is the final target height, so the copy drifts sideways
  // with the body but does not sink with it. The point goes from the actor parent's space through
  // world space into the shadow parent's, since the two parents may differ.
  Vector3f at{VisualPosition().x, visual_target_pos.y, 0.0f};
  if (actor_parent != nullptr) at = actor_parent->transform().TransformPoint(at);
  if (shadow_parent != nullptr) at = shadow_parent->transform().InverseTransformPoint(at);
  _die_shadow->transform().SetLocalPosition(at);
  if (_shadow_sprite_renderer != nullptr && _die_shadow_sprite_renderer != nullptr) {
    _die_shadow_sprite_renderer->set_sprite(_shadow_sprite_renderer->sprite());
  }
}
