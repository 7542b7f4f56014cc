#pragma once
// A defense tower with a limited life. It stands at full hit points from
// the moment it is placed and is seen by every side while it is raised;
// once active it wears itself down over its reference duration. Its shot is
// a delayed strike on the spot where the target stood when the attack
// began, hitting whatever stands there when it lands.

#include <memory>

#include "actors/buildings/DefenseTower.h"

namespace engine {
class AudioClip;
}

class TowerofDoom : public DefenseTower {
 public:
  TowerofDoom() = default;
  TowerofDoom(const TowerofDoom& other) : DefenseTower(other) {}

  void Init() override;
  void UpdateBuffEffect() override {}
  void Start_AttackAnimation() override;
  void spawnConstructEffect_n_Gauge() override;
  void OnBuildingActivated() override;
  void updateFogRevealData() override;
  void Reveal_at_Despawn() override;
  void StartActivate() override;
  void doStep_Activate() override;

 protected:
  void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);

  bool _links_found = false;
  engine::Animator* _attack_doom_animator = nullptr;
  std::shared_ptr<engine::AudioClip> _activate_sound_both;
  std::shared_ptr<engine::AudioClip> _build_start_sound;
  ActorData* _attack_start_effect = nullptr;
  ActorData* _build_complete_effect = nullptr;
  ActorData* _build_start_effect = nullptr;
};
