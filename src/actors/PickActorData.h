#pragma once
// One hit of a target search: the actor and its distance in cell units.
// Entries are pooled; the list that holds them gives them back.

#include <vector>

#include "foundation/IntFloat.h"

class BaseActor;

class PickActorData {
 public:
  BaseActor* actor = nullptr;
  IntFloat distance;

  // A pooled entry holding actor and distance.
  static PickActorData* Create(BaseActor* actor, IntFloat distance);
  // Returns an entry to the pool; none is ignored.
  static void Release(PickActorData* pick);
  // Returns every entry of list to the pool; the list itself is left as it is.
  static void DeleteList(const std::vector<PickActorData*>& list);
};
