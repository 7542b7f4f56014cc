#pragma once
// Challenge hero values: the columns of RefHero, handed out as RefHero
// copies made once per key.

#include <cstdint>
#include <map>
#include <memory>

#include "refdata/actors/RefHero.h"

class RefChallengeHero : public RefDataItem, public RefHeroColumns {
 public:
  static const RecordType& Type();
  int32_t GetKey() const override { return MakeKey(id, tier); }

  // Null (with the manager's warning) when the challenge table has no row.
  static const RefHero* GetHero(int32_t key);
  static void ClearMakeData();

 private:
  static inline std::map<int32_t, std::unique_ptr<RefHero>> _dic_hero;
};
