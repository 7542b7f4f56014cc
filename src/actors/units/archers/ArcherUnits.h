#pragma once
// The unit types built on the archers, each changing one detail of the shot
// or of the target choice:
//   ElfArcher, Minion   nothing (ground and air)
//   Amazon              its side's look of the arrow; no attack sound
//   Sniper              bonus against buildings; takes the farthest target
//   GoblinTank          its shot's own team-kill damage ratio
//   FrostEnchantress    its shot slows what it hits (renewed by later hits)
//   Dragon              a flying archer with a sound on fast wing beats

#include <array>

#include "actors/units/archers/Archer.h"

namespace engine {
struct AnimationEvent;
}

class ElfArcher : public Archer {
 public:
  ElfArcher() = default;
  ElfArcher(const ElfArcher& other) : Archer(other) {}
};

class Minion : public AirArcher {
 public:
  Minion() = default;
  Minion(const Minion& other) : AirArcher(other) {}
};

class Amazon : public Archer {
 public:
  Amazon() = default;
  Amazon(const Amazon& other) : Archer(other) {}

  void Init() override;
  void Start_AttackAnimation() override;

 protected:
  // "arrow" and the other side's look of it; the shot is "arrow"'s on every
  // client (see archer_shot::OtherSideLook).
  std::array<ActorData*, 2> _actor_data_arrows{};
};

class Sniper : public Archer {
 public:
  Sniper() = default;
  Sniper(const Sniper& other) : Archer(other) {}

  // Buildings take attack power x param1.
  IntFloat CalcAttackPower(BaseActor* target) override;
  // The farthest character, else the nearest building, else the farthest
  // acceptable candidate in the shared order.
  BaseActor* ChooseAttackableActor(PickActorDataList& actor_list) override;
  bool ChoosesNearestFirst() const override { return false; }
};

class GoblinTank : public Archer {
 public:
  GoblinTank() = default;
  GoblinTank(const GoblinTank& other) : Archer(other) {}

  // The shot hurts the own team by param1 of its damage.
  DelayedProjectileData* PreserveProjectileShoot() override;
};

class FrostEnchantress : public Archer {
 public:
  static constexpr int32_t buff_id = engine::NameHash("frostenchantress.buff");

  FrostEnchantress() = default;
  FrostEnchantress(const FrostEnchantress& other) : Archer(other) {}

  void Init() override;
  // Every actor the shot damages gets an attack-speed (param3) and a
  // move-speed (param2) buff for param1 seconds, also when the shooter has
  // died before the shot lands.
  DelayedProjectileData* PreserveProjectileShoot() override;

 protected:
  ActorData* _buff_effect_source = nullptr;
};

class Dragon : public AirArcher {
 public:
  Dragon() = default;
  Dragon(const Dragon& other) : AirArcher(other) {}

  // Animation event of its clips: the event's clip plays while it flies fast.
  void SpawnEffect(const engine::AnimationEvent& event);
};
