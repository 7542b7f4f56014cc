#pragma once
// One card of a member's battle deck as received with the match start:
// actor id, level and skin.

#include <cstdint>

class RefActor;

struct BattleCardItem {
  int32_t ref_id = 0;
  int32_t level = 1;
  int32_t skin_id = 0;

  BattleCardItem() = default;
  BattleCardItem(int32_t ref_id_, int32_t level_, int32_t skin_id_)
      : ref_id(ref_id_), level(level_), skin_id(skin_id_) {}

  // The actor row of `ref_id` (challenge rows in a challenge match), or null.
  const RefActor* ref_data() const;
  float unlock_time() const;
  int32_t unlock_cost() const;

  friend bool operator==(const BattleCardItem& a, const BattleCardItem& b) {
    return a.ref_id == b.ref_id && a.level == b.level && a.skin_id == b.skin_id;
  }
};
