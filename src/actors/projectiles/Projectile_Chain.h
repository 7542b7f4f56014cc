#pragma once
// A shot that jumps from target to target along a list its launcher made,
// each target taking its own share of the attack power. Each leg aims at
// where the next target stands when the previous leg lands.

#include <vector>

#include "actors/projectiles/Projectile.h"
#include "actors/projectiles/ProjectileContext.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/pools/ObjectCache.h"

class BaseActor;

class Projectile_Chain : public Projectile {
 public:
  struct TargetInfo {
    BaseActor* target_actor = nullptr;
    IntFloat target_ratio;
    // The target as the field knew it when the launcher listed it.
    int team_type = -1;
    int id = -1;
  };

  // The launcher's list of targets, in jump order; pooled.
  class CustomParam : public ProjectileCustomData {
   public:
    std::vector<TargetInfo> target_list;

    static ObjectCache<CustomParam>& cache();
    static CustomParam* Create();
    // Appends a target and adds its share to its predicted damage.
    void Add(BaseActor* target, IntFloat ratio, IntFloat attack_power, BaseActor* shooter);
    // Removes every share still counted on a target that is still itself.
    void GiveBackPredictedDamage(IntFloat attack_power, BaseActor* shooter);
    void Release() override;
  };

  Projectile_Chain() = default;
  Projectile_Chain(const Projectile_Chain& other) : Projectile(other) {}

  void Update() override;
  void StartFly(ProjectileContext* ctx) override;
  void Complete_Flight() override;
  void HitTarget() override;

  int cur_target() const { return _cur_target; }

 protected:
  void FinishFlight();
  BaseActor* LiveTarget(size_t index) const;

  CustomParam* _custom_param = nullptr;
  int _cur_target = 0;
};
