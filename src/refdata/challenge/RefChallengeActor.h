#pragma once
// Challenge matches may run on their own actor values. A challenge row has
// the columns of RefActor; the lookups hand out RefActor copies of it, made
// once per id and kept until ClearMakeData (a later load does not refresh
// a copy already made).

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "refdata/actors/RefActor.h"

class RefChallengeActor : public RefDataItem, public RefActorColumns {
 public:
  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // The copy for `challenge_id`; null (with the manager's warning) when the
  // challenge table has no such row.
  static const RefActor* GetRefactor(int32_t challenge_id);
  // Copies of the challenge spells offered in some league, in table order.
  static const std::vector<const RefActor*>& getSpellList();
  static void ClearMakeData();

 private:
  static inline std::map<int32_t, std::unique_ptr<RefActor>> _dic_make_actor;
  static inline std::vector<const RefActor*> _list_spell;
};
