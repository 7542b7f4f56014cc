#pragma once
// The enemy castle of challenge mode: it takes no damage, but remembers who
// attacked it (the counter-attack rule) and reveals the attacker.

#include "actors/buildings/TownHall.h"

class TownHall_Orc : public TownHall {
 public:
  TownHall_Orc() = default;
  TownHall_Orc(const TownHall_Orc& other) : TownHall(other) {}

  bool AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) override;
  // Shown only: the countdown to the next wave's frame, and the flash of a
  // unit sent.
  void SpawnNextWaveEffect(int32_t wave_frame, bool boss);
  void PlaySpawnUnitEffect();
};
