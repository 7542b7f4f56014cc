#include "actors/targeting/PickActorData.h"

#include <vector>

#include "actors/targeting/TargetPick.h"
#include "foundation/pools/ObjectFactory.h"

namespace {

// Pools live until the process ends, so the registry is asked once.
ObjectCache<PickActorData>& Pool() {
  static ObjectCache<PickActorData>* const pool = ObjectFactory::GetCache<PickActorData>();
  return *pool;
}

// A target search takes and returns an entry for every enemy in sight, every
// frame: a few hundred entries kept per thread spare the shared pool's lock
// on that path. Whatever is kept goes back to the pool when the thread ends
// (before the pool itself goes, at process end).
class Stash {
 public:
  static constexpr size_t kMax = 256;
  Stash() { free_.reserve(kMax); }
  ~Stash();
  PickActorData* Take() {
    if (free_.empty()) return Pool().Pop();
    PickActorData* pick = free_.back();
    free_.pop_back();
    return pick;
  }
  void Give(PickActorData* pick) {
    if (free_.size() < kMax) {
      free_.push_back(pick);
    } else {
      Pool().Push(pick);
    }
  }

 private:
  std::vector<PickActorData*> free_;
};

thread_local Stash stash;
// Set when the thread's stash is gone (at thread or process end): lists
// emptied later (static ones, at exit) go straight to the pool. Constant
// initialised, so it can be read after the stash's destructor has run.
thread_local bool stash_gone = false;

Stash::~Stash() {
  stash_gone = true;
  for (PickActorData* pick : free_) Pool().Push(pick);
}

}  // namespace

PickActorData* PickActorData::Create(BaseActor* actor, IntFloat distance) {
  PickActorData* pick = stash_gone ? Pool().Pop() : stash.Take();
  pick->actor = actor;
  pick->distance = distance;
  pick->square = -1;
  pick->distance_pending = false;
  return pick;
}

PickActorData* PickActorData::CreatePending(BaseActor* actor, int64_t square) {
  PickActorData* pick = stash_gone ? Pool().Pop() : stash.Take();
  pick->actor = actor;
  pick->distance = IntFloat::zero;
  pick->square = square;
  pick->distance_pending = true;
  return pick;
}

void PickActorData::ResolvePending() {
  distance = TargetPick::DistanceOfSquare(square);
  distance_pending = false;
}

void PickActorData::Release(PickActorData* pick) {
  if (pick == nullptr) return;
  pick->actor = nullptr;
  pick->distance = IntFloat::zero;
  pick->square = -1;
  pick->distance_pending = false;
  if (stash_gone) {
    Pool().Push(pick);
  } else {
    stash.Give(pick);
  }
}

void PickActorData::DeleteList(const std::vector<PickActorData*>& list) {
  for (PickActorData* pick : list) Release(pick);
}
