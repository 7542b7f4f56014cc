/*
 * Turns challenge rows into RefActor copies for callers that work with RefActor. A lookup tries
 * the copy map first and then the loaded table. The spell list goes through the same lookup and
 * borrows its pointers, whose life ends at ClearMakeData.
 */
#include "refdata/challenge/RefChallengeActor.h"

#include "engine/log/Log.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefRows.h"

namespace {
constexpr int32_t kTypeSpell = 4;
// League 98 is still listed; 99 and above are skipped.
constexpr int32_t kFirstHiddenLeague = 99;
}  // namespace

const RecordType& RefChallengeActor::Type() {
  static const RecordType type = RecordType::Of<RefChallengeActor>("RefChallengeActor", Fields<RefChallengeActor>());
  return type;
}

const RefActor* RefChallengeActor::GetRefactor(int32_t challenge_id) {
  auto it = _dic_make_actor.find(challenge_id);
  if (it != _dic_make_actor.end()) return it->second.get();
  const RefChallengeActor* source = RefDataManager::GetRefData<RefChallengeActor>(challenge_id);
  if (source == nullptr) return nullptr;
  auto copy = std::make_unique<RefActor>();
  static_cast<RefActorColumns&>(*copy) = static_cast<const RefActorColumns&>(*source);
  copy->PostLink();
  RefActor* made = copy.get();
  _dic_make_actor.emplace(challenge_id, std::move(copy));
  return made;
}

const std::vector<const RefActor*>& RefChallengeActor::getSpellList() {
  // Reuse needs the same count as the ordinary spell list; with a different count the vector is
  // refilled on each call, from the copies already made.
  if (!_list_spell.empty() && _list_spell.size() == RefActor::getSpellList(false).size()) return _list_spell;
  _list_spell.clear();
  RefRows::ForEach<RefChallengeActor>([](const RefChallengeActor& row) {
    if (row.type != kTypeSpell || row.unlock_league_ref_id >= kFirstHiddenLeague) return;
    if (const RefActor* copy = GetRefactor(row.id)) {
      _list_spell.push_back(copy);
    } else {
      engine::LogError("challenge make actor spell null id :{0}", row.id);
    }
  });
  return _list_spell;
}

void RefChallengeActor::ClearMakeData() {
  // The list goes first because it points into the map's copies.
  _list_spell.clear();
  _dic_make_actor.clear();
}
