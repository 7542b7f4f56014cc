/*
 * Serves challenge skills as RefHeroSkill copies, built on first request and kept under the key of
 * id, type and tier until ClearMakeData.
 */
#include "refdata/challenge/RefChallengeHeroSkill.h"

#include "refdata/RefDataManager.h"

const RecordType& RefChallengeHeroSkill::Type() {
  static const RecordType type =
      RecordType::Of<RefChallengeHeroSkill>("RefChallengeHeroSkill", Fields<RefChallengeHeroSkill>());
  return type;
}

const RefHeroSkill* RefChallengeHeroSkill::GetData(int32_t id, int32_t type, int32_t tier) {
  int32_t key = MakeKey(id, type, tier);
  auto it = _dic_hero_skill.find(key);
  if (it != _dic_hero_skill.end()) return it->second.get();
  // Testing before fetching keeps a missing skill silent, since GetRefData warns on a miss. The
  // table test comes first, so the row is not asked of a table that is absent.
  if (!RefDataManager::ContainsRefData<RefChallengeHeroSkill>() ||
      !RefDataManager::ContainsRefData<RefChallengeHeroSkill>(key)) {
    return nullptr;
  }
  const auto* source = RefDataManager::GetRefData<RefChallengeHeroSkill>(key);
  if (source == nullptr) return nullptr;
  auto copy = std::make_unique<RefHeroSkill>();
  static_cast<RefHeroSkillColumns&>(*copy) = static_cast<const RefHeroSkillColumns&>(*source);
  copy->PostLink();
  const RefHeroSkill* made = copy.get();
  _dic_hero_skill.emplace(key, std::move(copy));
  return made;
}

void RefChallengeHeroSkill::ClearMakeData() { _dic_hero_skill.clear(); }
