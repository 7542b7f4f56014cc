#pragma once
// What a card upgrade to a level costs in cards and gold, and the castle
// experience it gives, per rarity.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefActorUpgrade : public RefDataItem {
 public:
  int32_t rarity = 0;
  int32_t level = 0;
  int32_t card_cost = 0;
  int32_t gold_cost = 0;
  int32_t castle_exp = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return MakeKey(rarity, level); }

  static constexpr int32_t MakeKey(int32_t rarity, int32_t level) { return KeyAdd(rarity, KeyMul(level, 10)); }
  // Null, without a warning, when there is no such upgrade.
  static const RefActorUpgrade* Get(int32_t rarity, int32_t level);
};
