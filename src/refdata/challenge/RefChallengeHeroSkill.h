#pragma once
// Challenge hero skills: the columns of RefHeroSkill, handed out as
// RefHeroSkill copies made once per key.

#include <cstdint>
#include <map>
#include <memory>

#include "refdata/actors/RefHeroSkill.h"

class RefChallengeHeroSkill : public RefDataItem, public RefHeroSkillColumns {
 public:
  static const RecordType& Type();
  int32_t GetKey() const override { return MakeKey(id, type, tier); }

  // Null, without a warning, when the challenge table has no such skill.
  static const RefHeroSkill* GetData(int32_t id, int32_t type, int32_t tier);
  static void ClearMakeData();

 private:
  static inline std::map<int32_t, std::unique_ptr<RefHeroSkill>> _dic_hero_skill;
};
