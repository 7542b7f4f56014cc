#pragma once
// What a spell shows and nothing else: the hit effect of its side (blue for
// the local player's team, red for any other, the red one under the fog
// view), the buff effect a spell hangs on the actors it touches, and the
// range ring of its placement preview, and its sounds. Nothing here is read
// by the simulation.

#include <array>
#include <cstdint>

class ActorData;
class BaseActor;
class Effect_Spell;

class SpellLooks {
 public:
  // Finds "hit_blue", "hit_red", "buff_blue", "buff_red" and the "preview"
  // ring of the descriptor once; the ring is hidden.
  void Resolve(BaseActor& spell, float range);
  // The hit effect of the spell's side at its shown position as an area
  // ring of `range` that strikes after `hit_delay` seconds; its particles
  // stop after `lasting` seconds (when positive) and it is returned then,
  // after the template's delete delay.
  void SpawnHit(const BaseActor& spell, float range, float hit_delay, float lasting) const;
  // The buff effect of the spell's side, or none.
  ActorData* buff(const BaseActor& spell) const;
  void ShowPreview(bool shown) const;
  // `effect` at the actor's origin as its child, scaled by `scale`.
  static void SpawnOn(BaseActor& actor, ActorData* effect, float scale);
  // The spell's sound `sound` at its shown position after `delay` seconds,
  // as an effect sound of the board: a spell often leaves the battlefield
  // before its sound is due, and its own source goes with it.
  static void PlaySound(const BaseActor& spell, int32_t sound, float delay);

 private:
  std::array<ActorData*, 2> _hit{};
  std::array<ActorData*, 2> _buff{};
  Effect_Spell* _preview = nullptr;
  const ActorData* _resolved_for = nullptr;
};
