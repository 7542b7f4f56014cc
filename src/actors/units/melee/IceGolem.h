#pragma once
// The ice golem fights like any walking unit; a set time after its death
// (param4 seconds) its body bursts: every non-building enemy within param1
// cells is stunned, pinned and hidden (so nothing can pick it) for param3
// seconds, and takes the golem's attack power x param2 scaled by its place
// in the blast. The burst is checked in the dead state, so a delay longer
// than the death clip never fires (warned at set-up).

#include <array>
#include <cstdint>

#include "actors/units/Character.h"
#include "engine/NameHash.h"

class IceGolem : public Character {
 public:
  // The id of the three freeze buffs.
  static constexpr int32_t _buff_id = engine::NameHash("icegolem.buff");

  IceGolem() = default;
  IceGolem(const IceGolem& other) : Character(other) {}

  void Init() override;
  bool needLowerSortOrderOnDead() const override { return false; }
  void Start_Dead(BaseActor* attacker) override;
  void Process_Dead() override;

  int explosion_frame() const { return _explosion_frame; }
  // The freeze look for a frozen actor of that team: the two sides have
  // one each, any other team none.
  ActorData* FreezeVisual(int team_type) const;

 protected:
  void Explode();
  void WarnIfBurstOutlastsDeath() const;

  ActorData* _effect_explosion = nullptr;
  std::array<ActorData*, 2> _effect_buff{};
  int _explosion_frame = 0;
};
