#pragma once
// A defense tower that burns its target with a beam instead of shooting.
// The damage grows while it keeps burning one target: every param1 seconds
// the factor is multiplied by param2, up to param3; another target starts
// again at 1. After a target is lost it pauses param4 seconds before it
// looks for the next one.
//
// The factor, its timing and the pause are simulation state. The beam, its
// sound, jewels and state effects are presentation: the step only decides
// whether the beam shows.

#include <string>

#include "actors/buildings/DefenseTower.h"
#include "actors/units/BeamBurner.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

class BurnTower : public BeamBurner<DefenseTower> {
 public:
  using EffectArray = burn_beam::Effects;

  BurnTower() = default;
  BurnTower(const BurnTower& other) : BeamBurner(other) {}

  void Init() override;
  void doStep() override;
  void Despawn() override;
  void OnBuildingRevealed() override;
  void SetupRelics(BaseActor* source) override;
  int GuardCommand_SetAttackTarget(BaseActor* actor, int indent) override;
  int GuardCommand_TargetIsDead() override;
  int GuardCommand_AttackTargetIsNull() override;
  int Start_Attack(BaseActor* target) override;

  engine::SpriteRenderer* body_renderer() const { return _body_renderer; }

 protected:
  // Puts each present object under the local player's fog view.
  static void ApplyFogForEffect(const EffectArray& effects);
  void FindLinks();
  void ShowBody(bool mine);
  void HideAllEffects();
  void ShowBurnLine(BaseActor* target) override;
  void HideBurnLine() override;
  void SwitchStateEffects() override;

  // --- Presentation ---
  bool _links_found = false;
  engine::SpriteRenderer* _body_renderer = nullptr;
  std::string _body_sprites[2];
  engine::GameObject* _jewel_blue = nullptr;
  engine::GameObject* _jewel_red = nullptr;
  EffectArray _state_effects_blue{}, _state_effects_red{}, _target_effects_blue{}, _target_effects_red{};
  EffectArray _state_effects{}, _target_effects{};
};
