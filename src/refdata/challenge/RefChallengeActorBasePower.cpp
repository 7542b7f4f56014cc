/*
 * Looks up challenge base powers by an encoded actor, tier, rarity and level, and returns ordinary
 * RefActorBasePower objects. Get and GetCustom differ only in the rarity they encode and meet in
 * GetBasePower. That method copies a row on first request and returns the same object until
 * ClearMakeData.
 */
#include "refdata/challenge/RefChallengeActorBasePower.h"

#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"

const RecordType& RefChallengeActorBasePower::Type() {
  static const RecordType type = RecordType::Of<RefChallengeActorBasePower>(
      "RefChallengeActorBasePower", Fields<RefChallengeActorBasePower>());
  return type;
}

const RefActorBasePower* RefChallengeActorBasePower::Get(const RefActor& actor, int32_t tier, int32_t level) {
  return GetBasePower(RefActorBasePower::MakeLookupKey(actor, tier, actor.rarity, level));
}

const RefActorBasePower* RefChallengeActorBasePower::GetCustom(const RefActor& actor, int32_t tier,
                                                               int32_t rarity, int32_t level) {
  return GetBasePower(RefActorBasePower::MakeLookupKey(actor, tier, rarity, level));
}

const RefActorBasePower* RefChallengeActorBasePower::GetBasePower(int32_t key) {
  auto it = _dic_make_base_power.find(key);
  if (it != _dic_make_base_power.end()) return it->second.get();
  const auto* source = RefDataManager::GetRefData<RefChallengeActorBasePower>(key);
  if (source == nullptr) return nullptr;
  auto copy = std::make_unique<RefActorBasePower>();
  static_cast<RefActorBasePowerColumns&>(*copy) = static_cast<const RefActorBasePowerColumns&>(*source);
  // Runs after the column copy so that linking sees the row's values, not the defaults.
  copy->PostLink();
  const RefActorBasePower* made = copy.get();
  // The map takes ownership; moving the unique_ptr leaves the object at the address held in made.
  _dic_make_base_power.emplace(key, std::move(copy));
  return made;
}

void RefChallengeActorBasePower::ClearMakeData() { _dic_make_base_power.clear(); }
