/*
 * An enemy castle that answers hits only by revealing and remembering the attacker, and hands its
 * wave and unit effects to the battle services.
 */
#include "actors/buildings/TownHall_Orc.h"

#include "actors/BattleServices.h"

bool TownHall_Orc::AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) {
  (void)damage, (void)damage_type, (void)is_dispersion;
  if (attacker != nullptr && attacker != this) {
    attacker->RevealForAttack(2.5f);
    last_attacked_actor = attacker;
    last_attacked_actor_team_type = attacker->team_type();
    last_attacked_actor_id = attacker->id();
  }
  Show_HitEffect_Color(attacker);
  // The base AddDamage is not called, so hit points stay untouched however large the damage.
  return false;
}

void TownHall_Orc::SpawnNextWaveEffect(int32_t wave_frame, bool boss) {
  BattleServices::instance().ShowNextWaveCountdown(*this, wave_frame, boss);
}

void TownHall_Orc::PlaySpawnUnitEffect() { BattleServices::instance().PlaySpawnUnitEffect(*this); }
