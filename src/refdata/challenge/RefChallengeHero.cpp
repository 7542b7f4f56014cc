/*
 * Serves challenge hero rows as RefHero objects, copied and linked on first request and kept by
 * key until ClearMakeData.
 */
#include "refdata/challenge/RefChallengeHero.h"

#include "refdata/RefDataManager.h"

const RecordType& RefChallengeHero::Type() {
  static const RecordType type = RecordType::Of<RefChallengeHero>("RefChallengeHero", Fields<RefChallengeHero>());
  return type;
}

const RefHero* RefChallengeHero::GetHero(int32_t key) {
  auto it = _dic_hero.find(key);
  if (it != _dic_hero.end()) return it->second.get();
  const auto* source = RefDataManager::GetRefData<RefChallengeHero>(key);
  // A miss is not cached, so a key absent now is looked up again next time.
  if (source == nullptr) return nullptr;
  auto copy = std::make_unique<RefHero>();
  static_cast<RefHeroColumns&>(*copy) = static_cast<const RefHeroColumns&>(*source);
  copy->PostLink();
  const RefHero* made = copy.get();
  _dic_hero.emplace(key, std::move(copy));
  return made;
}

void RefChallengeHero::ClearMakeData() { _dic_hero.clear(); }
