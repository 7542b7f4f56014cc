#pragma once
// One skill of a hero at one tier: return, gather, active, passive and the
// cancel and focus commands (`Const::HeroSkillType_`).

#include <cstdint>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

// The columns, shared with the challenge copy (RefChallengeHeroSkill).
struct RefHeroSkillColumns {
  int32_t id = 0;
  int32_t type = 0;
  int32_t tier = 0;
  bool need_target = false;
  IntFloat startup_cool_time;
  IntFloat cool_time;
  int32_t mana = 0;
  IntFloat param1;
  IntFloat param2;
  IntFloat param3;
  IntFloat param4;
  IntFloat param5;
  IntFloat param6;
  IntFloat param7;
  IntFloat param8;
  IntFloat param9;
  IntFloat param10;

  template <class Self>
  static std::vector<FieldInfo> Fields() {
    return {
        RECORD_FIELD(id),     RECORD_FIELD(type),   RECORD_FIELD(tier),   RECORD_FIELD(need_target),
        RECORD_FIELD(startup_cool_time), RECORD_FIELD(cool_time), RECORD_FIELD(mana),
        RECORD_FIELD(param1), RECORD_FIELD(param2), RECORD_FIELD(param3), RECORD_FIELD(param4),
        RECORD_FIELD(param5), RECORD_FIELD(param6), RECORD_FIELD(param7), RECORD_FIELD(param8),
        RECORD_FIELD(param9), RECORD_FIELD(param10),
    };
  }
  static constexpr int32_t MakeKey(int32_t id, int32_t type, int32_t tier) {
    return KeyAdd(KeyAdd(id, KeyMul(type, 10000)), KeyMul(tier, 100000));
  }
};

class RefHeroSkill : public RefDataItem, public RefHeroSkillColumns {
 public:
  static const RecordType& Type();
  int32_t GetKey() const override { return MakeKey(id, type, tier); }

  // Challenge rows first in challenge mode; null, without a warning, when
  // the hero has no such skill.
  static const RefHeroSkill* GetData(int32_t id, int32_t type, int32_t tier, bool challenge_mode);
};
