#pragma once
// Hit points and attack power of an actor per growth level (and per tier for
// actors whose power rows are tiered).

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefActor;

// The columns, shared with the challenge copy (RefChallengeActorBasePower).
struct RefActorBasePowerColumns {
  int32_t id = 0;
  int32_t tier = 0;
  int32_t level = 0;
  IntFloat hp;
  IntFloat attack_power;
  int32_t hp_grid = 0;
  IntFloat param1;
  IntFloat param2;
  IntFloat param3;
  IntFloat param4;
  IntFloat param5;

  template <class Self>
  static std::vector<FieldInfo> Fields() {
    return {
        RECORD_FIELD(id),     RECORD_FIELD(tier),   RECORD_FIELD(level),  RECORD_FIELD(hp),
        RECORD_FIELD(attack_power), RECORD_FIELD(hp_grid), RECORD_FIELD(param1), RECORD_FIELD(param2),
        RECORD_FIELD(param3), RECORD_FIELD(param4), RECORD_FIELD(param5),
    };
  }
  static constexpr int32_t MakeKey(int32_t id, int32_t tier, int32_t level) {
    return KeyAdd(KeyAdd(KeyMul(id, 1000), KeyMul(tier, 100)), level);
  }
};

class RefActorBasePower : public RefDataItem, public RefActorBasePowerColumns {
 public:
  static const RecordType& Type();
  int32_t GetKey() const override { return MakeKey(id, tier, level); }
  void PostLink() override {}

  // The row of the actor's card `level` (0 counts as 1) at `tier` when its
  // rows are tiered; challenge rows first in challenge mode.
  static const RefActorBasePower* Get(const RefActor& actor, int32_t tier, int32_t level, bool challenge_mode);
  // The same with `rarity` in place of the actor's.
  static const RefActorBasePower* GetCustom(const RefActor& actor, int32_t tier, int32_t rarity, int32_t level,
                                            bool challenge_mode);
  // Tiers 1, 2 and 3 at `level`, never from challenge rows.
  static void GetTiered(const RefActor& actor, int32_t level, std::array<const RefActorBasePower*, 3>& powers);

  // The key of card `level` (0 counts as 1) of that rarity; shared with the
  // challenge table, whose keys are built alike.
  static int32_t MakeLookupKey(const RefActor& actor, int32_t tier, int32_t rarity, int32_t level);
};

// A base-power row kept with what chose it, for an owner that asks for it on
// every stat recalculation: the tables are searched again only when the
// actor row, tier, rarity, level or mode changed. A row not found is not
// kept, so every such ask looks (and logs) again.
class BasePowerLookup {
 public:
  const RefActorBasePower* Get(const RefActor& actor, int32_t tier, int32_t level, bool challenge_mode);
  const RefActorBasePower* GetCustom(const RefActor& actor, int32_t tier, int32_t rarity, int32_t level,
                                     bool challenge_mode);
  // Forgets the kept row (an owner handed out again).
  void Clear() { row_ = nullptr; }

 private:
  bool Holds(const RefActor& actor, int32_t tier, int32_t rarity, int32_t level, bool challenge_mode,
             bool custom) const {
    return row_ != nullptr && actor_ == &actor && tier_ == tier && rarity_ == rarity && level_ == level &&
           challenge_ == challenge_mode && custom_ == custom;
  }
  void Keep(const RefActorBasePower* row, const RefActor& actor, int32_t tier, int32_t rarity, int32_t level,
            bool challenge_mode, bool custom);

  const RefActorBasePower* row_ = nullptr;
  const RefActor* actor_ = nullptr;
  int32_t tier_ = 0;
  int32_t rarity_ = 0;
  int32_t level_ = 0;
  bool challenge_ = false;
  bool custom_ = false;
};
