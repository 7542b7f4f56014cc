#pragma once
// A flying unit: the navigation agent's air flag is set at every set-up (no
// path search, ground-only attackers ignore it), and a copy of its shadow
// stays on the ground when the dead body sinks to where the shadow was.

#include "actors/units/Character.h"

namespace engine {
class SpriteRenderer;
}

class AirCharacter : public Character {
 public:
  AirCharacter() = default;
  // A clone makes its own ground shadow from its own shadow.
  AirCharacter(const AirCharacter& other) : Character(other) {}

  void Init() override;
  void Start_Dead(BaseActor* attacker) override;
  void UpdateTransform() override;
  void Despawn() override { Character::Despawn(); }

 protected:
  engine::GameObject* _die_shadow = nullptr;
  engine::SpriteRenderer* _shadow_sprite_renderer = nullptr;
  engine::SpriteRenderer* _die_shadow_sprite_renderer = nullptr;
};
