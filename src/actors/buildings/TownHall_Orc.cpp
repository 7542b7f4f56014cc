#include "actors/buildings/TownHall_Orc.h"

bool TownHall_Orc::AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) {
  (void)damage, (void)damage_type, (void)is_dispersion;
  if (attacker != nullptr && attacker != this) {
    attacker->RevealForAttack(2.5f);
    last_attacked_actor = attacker;
    last_attacked_actor_team_type = attacker->team_type();
    last_attacked_actor_id = attacker->id();
  }
  Show_HitEffect_Color(attacker);
  return false;
}
