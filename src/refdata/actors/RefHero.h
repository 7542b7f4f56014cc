/*
 * Defines the hero columns once, as a plain struct, and builds the normal hero record on top of
 * it. The key is derived from the id and tier columns, so a row and a lookup agree as long as both
 * go through MakeKey.
 */
#pragma once
// Revive and refill values of a hero at one tier.

#include <cstdint>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

// The columns, shared with the challenge copy (RefChallengeHero).
struct RefHeroColumns {
  int32_t id = 0;
  int32_t tier = 0;
  float revive_time = 0.0f;
  IntFloat revive_hp_ratio;
  IntFloat refill_hp_ratio_on_deck;
  float refill_time_on_deck = 0.0f;
  int32_t full_refill_mana = 0;
  float full_refill_cool_time = 0.0f;
  IntFloat refill_hp_ratio_at_return;

  // Self is the record class being described; RefHero::Type passes RefHero.
  template <class Self>
  static std::vector<FieldInfo> Fields() {
    return {
        RECORD_FIELD(id),
        RECORD_FIELD(tier),
        RECORD_FIELD(revive_time),
        RECORD_FIELD(revive_hp_ratio),
        RECORD_FIELD(refill_hp_ratio_on_deck),
        RECORD_FIELD(refill_time_on_deck),
        RECORD_FIELD(full_refill_mana),
        RECORD_FIELD(full_refill_cool_time),
        RECORD_FIELD(refill_hp_ratio_at_return),
    };
  }
  // Hero 42 at tier 3 gets 30042. Ids must stay below 10000 or they run into the tier digits.
  static constexpr int32_t MakeKey(int32_t id, int32_t tier) { return KeyAdd(id, KeyMul(tier, 10000)); }
};

class RefHero : public RefDataItem, public RefHeroColumns {
 public:
  static const RecordType& Type();
  int32_t GetKey() const override { return MakeKey(id, tier); }

  // Challenge rows first in challenge mode.
  static const RefHero* GetData(int32_t id, int32_t tier, bool challenge_mode);
};
