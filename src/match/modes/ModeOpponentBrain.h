#pragma once
// What the scripted opponents of the single and challenge modes share: a
// computer member (the match then runs offline) that never upgrades its
// hall and places its cards through the member's ordinary input operations,
// each at the nearest cell the territory lets it stand on.

#include <cstdint>

#include "match/brain/MatchBrain.h"

class DominationData;

class ModeOpponentBrain : public MatchBrain {
 public:
  static constexpr int32_t snap_to_safe_size = 10;

  bool is_ai() const override { return true; }
  void Reset(int32_t team_type) override;
  void Check_n_Upgrade_TownHall() override {}

  // The territory alone decides (see ModeSpawnRules).
  virtual bool CanSpawn(int32_t domination_type, int32_t x, int32_t y, bool is_air_unit);
  bool SnapToSafeDomination(int32_t domination_type, bool is_air_unit, IntVector2& cell_pos, RVO::Vector2& field_pos);

 protected:
  // The match's territory grid, taken from the session at start.
  void TakeDomination();
  // Plays the deck's card of `ref_id` at the nearest free cell to `pos`:
  // "can't find spawn pos" is logged when there is none, and a play the
  // rules refuse is dropped silently.
  void SpawnCardNear(int32_t ref_id, int32_t count, RVO::Vector2 pos);

  DominationData* _domination = nullptr;
};
