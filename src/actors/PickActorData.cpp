/*
 * Takes pick entries from a shared pool and gives them back blank.
 */
#include "actors/PickActorData.h"

#include "foundation/ObjectFactory.h"

PickActorData* PickActorData::Create(BaseActor* actor, IntFloat distance) {
  PickActorData* pick = ObjectFactory::GetCache<PickActorData>()->Pop();
  pick->actor = actor;
  pick->distance = distance;
  return pick;
}

void PickActorData::Release(PickActorData* pick) {
  if (pick == nullptr) return;
  pick->actor = nullptr;
  pick->distance = IntFloat::zero;
  ObjectFactory::GetCache<PickActorData>()->Push(pick);
}

// The caller's pointers now name pooled entries, so a second call would push them twice.
void PickActorData::DeleteList(const std::vector<PickActorData*>& list) {
  for (PickActorData* pick : list) Release(pick);
}
