#pragma once
// The lich shoots like an archer and shares one body with the other liches
// of its side: whatever damage reaches one of them, of any kind and from
// anywhere, is split equally among the side's liches that can be hit
// (hidden ones are left out of the count and the split). While a side has
// two or more, each shows an idle aura marking the link. The groups live
// with the battlefield (LichGroups); a lich of a team without a group takes
// its damage undivided.

#include "actors/units/archers/Archer.h"
#include "actors/units/archers/LichGroups.h"

class Lich : public Archer {
 public:
  Lich() = default;
  Lich(const Lich& other) : Archer(other) {}

  void Init() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  using Archer::Spawn;
  bool AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) override;
  void Start_Dead(BaseActor* attacker) override;
  // The corpse leaves at the end of its death clip, without fading.
  void Process_Dead() override;
  void EndCommand_Return() override;
  void Despawn() override;

  // Turns the auras off as this lich leaves (it still counts in its group).
  void DisableEffect_SkillIdle();
  bool skill_idle_shown() const;

 protected:
  LichGroups::Group* Group() const;
  void ShowSkillIdle(bool on);

  ActorData* _effect_death = nullptr;
  engine::Transform* _effect_skill_idle = nullptr;
};
