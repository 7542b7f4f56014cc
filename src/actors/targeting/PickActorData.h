#pragma once
// One hit of a target search: the actor and its distance in cell units.
// Entries are pooled; the list that holds them gives them back.
//
// A search may leave the distance to be worked out later from the summed
// square it measured (see TargetPick): most entries of a search are never
// ranked, and the square alone orders them.

#include <cstdint>
#include <vector>

#include "foundation/maths/IntFloat.h"

class BaseActor;

class PickActorData {
 public:
  BaseActor* actor = nullptr;
  IntFloat distance;
  // The summed square the distance comes from, or -1 when not known.
  int64_t square = -1;
  // True while `distance` is still to be worked out from `square`.
  bool distance_pending = false;

  // A pooled entry holding actor and distance.
  static PickActorData* Create(BaseActor* actor, IntFloat distance);
  // A pooled entry whose distance follows from the summed square when asked.
  static PickActorData* CreatePending(BaseActor* actor, int64_t square);
  // Works out a pending distance; nothing to do otherwise.
  void ResolveDistance() {
    if (distance_pending) ResolvePending();
  }
  // Returns an entry to the pool; none is ignored.
  static void Release(PickActorData* pick);
  // Returns every entry of list to the pool; the list itself is left as it is.
  static void DeleteList(const std::vector<PickActorData*>& list);

 private:
  void ResolvePending();
};
