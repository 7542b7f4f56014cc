#pragma once
// What the field saw one member's side do in a match, kept for reports (the
// host's summary, tests): card plays applied and refused with the reason,
// units and buildings that came onto the field and those lost, hits dealt
// and taken.
// The rules never read it, so it is no part of the state hash; every
// client keeps it alike all the same, since it is fed by the rules alone.

#include <array>
#include <cstdint>

#include "foundation/maths/IntFloat.h"

struct MatchFieldRecord {
  // Why a card play was refused where it was applied.
  enum class Refusal : int32_t {
    kPopulation,
    kMana,
    kBarracksLimit,
    kBuildersBusy,
    kPlace,
    kOutsideField,
    kNoCard,
    kHeroAlive,
    kCoolDown,
    kNoActor,
    kArtifact,
    kCount
  };
  static constexpr size_t kRefusalCount = static_cast<size_t>(Refusal::kCount);

  // The different cards of the applied plays, the first kCardKinds kept.
  static constexpr size_t kCardKinds = 16;

  int32_t plays_applied = 0;
  std::array<int32_t, kCardKinds> cards_played{};
  int32_t card_kinds_played = 0;
  std::array<int32_t, kRefusalCount> plays_refused{};
  int32_t units_spawned = 0;
  int32_t buildings_spawned = 0;
  int32_t units_lost = 0;
  int32_t buildings_lost = 0;
  // The buildings that came on by kind (the hall not counted), and the
  // spells cast.
  int32_t mines_built = 0;
  int32_t camps_built = 0;
  int32_t barracks_built = 0;
  int32_t towers_built = 0;
  int32_t spells_cast = 0;
  // Hits that took hit points or shield from another member's side, and
  // what they took; the taken pair is counted at the victim whoever dealt it.
  int32_t hits_dealt = 0;
  IntFloat damage_dealt;
  int32_t hits_taken = 0;
  IntFloat damage_taken;
  // The frames of the side's first unit on the field and of its first hit
  // on an actor of another member's side (neutrals not counted); -1 for never.
  int32_t first_unit_frame = -1;
  int32_t first_hit_frame = -1;
  // The frames the side's hall reached tier 2 and 3; -1 for never.
  int32_t tier2_frame = -1;
  int32_t tier3_frame = -1;

  void Reset() { *this = MatchFieldRecord{}; }
  void Refuse(Refusal why) { ++plays_refused[static_cast<size_t>(why)]; }
  // An applied play of the card with reference id `ref_id`.
  void Apply(int32_t ref_id);
  bool Played(int32_t ref_id) const;
  int32_t plays_refused_total() const;
  // A few words a player reads: "not enough mana", "no actor for the card".
  static const char* RefusalText(Refusal why);
  // The reason of a spawn play's refusal code for a card of that actor type.
  static Refusal RefusalOfSpawn(int32_t actor_type, int32_t code);
};
