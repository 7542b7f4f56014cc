#pragma once
// A melee unit that steals from mines: each hit of a strike on a mine
// also gives its owner param1 mana at the frame the hit lands, paid while
// the plunderer is stepped (also after its death). Nothing is taken from the
// mine or its owner; other targets give nothing. Against a mine it shows
// its own hit effect and sound.

#include <vector>

#include "actors/units/Character.h"
#include "foundation/maths/FloatVector.h"

class DelayedSpecialAbility;

class Plunderer : public Character {
 public:
  Plunderer() = default;
  Plunderer(const Plunderer& other) : Character(other) {}
  ~Plunderer() override;

  void Init() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  using Character::Spawn;
  void Despawn() override;
  void Start_AttackAnimation() override;
  void ReserveAbility(int remain_frame) override;
  void ProcessDelayedAbility() override;
  void PlayAudio_Event(const std::string& name) override;

  size_t pending_grants() const { return _reserved_ablility_list.size(); }
  static bool IsMine(const BaseActor* actor);

 protected:
  // Every pending grant goes back to its pool.
  void ClearGrants();

  ActorData* _hit_effect_normal = nullptr;
  ActorData* _hit_effect_special = nullptr;
  Vector3f _target_hit_position{};
  std::vector<DelayedSpecialAbility*> _reserved_ablility_list;
};
