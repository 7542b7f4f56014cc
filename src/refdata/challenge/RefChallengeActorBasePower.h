#pragma once
// Challenge base powers: the columns of RefActorBasePower, handed out as
// RefActorBasePower copies made once per key.

#include <cstdint>
#include <map>
#include <memory>

#include "refdata/actors/RefActorBasePower.h"

class RefChallengeActorBasePower : public RefDataItem, public RefActorBasePowerColumns {
 public:
  static const RecordType& Type();
  int32_t GetKey() const override { return MakeKey(id, tier, level); }

  static const RefActorBasePower* Get(const RefActor& actor, int32_t tier, int32_t level);
  static const RefActorBasePower* GetCustom(const RefActor& actor, int32_t tier, int32_t rarity, int32_t level);
  // The copy of the challenge row under `key`; null (with the manager's
  // warning) when there is none.
  static const RefActorBasePower* GetBasePower(int32_t key);
  static void ClearMakeData();

 private:
  static inline std::map<int32_t, std::unique_ptr<RefActorBasePower>> _dic_make_base_power;
};
