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

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "actors/buildings/DefenseTower.h"

namespace engine {
class AudioClip;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class BurnTower : public DefenseTower {
 public:
  using EffectArray = std::array<engine::GameObject*, 4>;

  BurnTower() = default;
  BurnTower(const BurnTower& other) : DefenseTower(other) {}

  void Init() override;
  void Update() override;
  void doStep() override;
  void Despawn() override;
  void OnBuildingRevealed() override;
  void SetupRelics(BaseActor* source) override;
  int GuardCommand_SetAttackTarget(BaseActor* actor, int indent) override;
  int GuardCommand_TargetIsDead() override;
  int GuardCommand_AttackTargetIsNull() override;
  IntFloat CalcAttackPower(BaseActor* target) override;
  int Start_Attack(BaseActor* target) override;
  void Process_Attack() override;

  IntFloat amplified_attack_power() const { return _amplified_attack_power; }
  int amplified_level() const { return _amplified_level; }
  bool show_burn_line() const { return _show_burn_line; }
  engine::SpriteRenderer* body_renderer() const { return _body_renderer; }

 protected:
  void ResetAmplification();
  EffectArray LinkedEffects(const std::array<int32_t, 4>& ids) const;
  static void InActivateAll(const EffectArray& effects);
  // Puts each present object under the local player's fog view.
  static void ApplyFogForEffect(const EffectArray& effects);
  void FindLinks();
  void ShowBody(bool mine);
  void HideAllEffects();
  void ShowBurnLine(BaseActor* target);
  void HideBurnLine();
  void SwitchStateEffects();

  // --- Simulation ---
  IntFloat _amplified_attack_power = IntFloat::one;
  int _amplified_level = 0;
  int _last_attacked_target_id = -1;
  int _next_amplify_frame = 0;

  // --- Presentation ---
  bool _show_burn_line = false;
  bool _links_found = false;
  engine::GameObject* _burn_line = nullptr;
  engine::Animator* _burn_line_animator = nullptr;
  engine::Transform* _burn_line_start = nullptr;
  std::shared_ptr<engine::AudioClip> _burn_sound;
  engine::SpriteRenderer* _body_renderer = nullptr;
  std::string _body_sprites[2];
  engine::GameObject* _jewel_blue = nullptr;
  engine::GameObject* _jewel_red = nullptr;
  EffectArray _state_effects_blue{}, _state_effects_red{}, _target_effects_blue{}, _target_effects_red{};
  EffectArray _state_effects{}, _target_effects{};
  int _cur_state_effect = 0;
  int _target_state_effect = 0;
};
