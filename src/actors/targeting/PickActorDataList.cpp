#include "actors/targeting/PickActorDataList.h"

#include "actors/BaseActor.h"

namespace {
// The distance is a non-decreasing function of the square: a square not
// below the kept one cannot give a strictly smaller distance (and one not
// above it no strictly greater), so only the remaining cases work the two
// distances out. Equal distances from unequal squares then keep the first.
bool Nearer(PickActorData* pick, PickActorData* kept) {
  if (kept == nullptr) return true;
  if (pick->square >= 0 && kept->square >= 0 && pick->square >= kept->square) return false;
  pick->ResolveDistance();
  kept->ResolveDistance();
  return pick->distance < kept->distance;
}
bool Farther(PickActorData* pick, PickActorData* kept) {
  if (kept == nullptr) return true;
  if (pick->square >= 0 && kept->square >= 0 && pick->square <= kept->square) return false;
  pick->ResolveDistance();
  kept->ResolveDistance();
  return pick->distance > kept->distance;
}
}  // namespace

void PickActorDataList::Add(PickActorData* pick) {
  if (pick == nullptr) return;
  actor_list.push_back(pick);
  if (Nearer(pick, min_actor)) min_actor = pick;
  BaseActor* actor = pick->actor;
  if (actor != nullptr && actor->is_air_unit() && Nearer(pick, min_air_unit)) min_air_unit = pick;
  if (actor != nullptr && actor->is_building()) {
    building_list.push_back(pick);
    if (Nearer(pick, min_building)) min_building = pick;
    return;
  }
  character_list.push_back(pick);
  if (Nearer(pick, min_character)) min_character = pick;
  if (Farther(pick, max_character)) max_character = pick;
}

void PickActorDataList::ResolveDistances() {
  for (PickActorData* pick : actor_list) pick->ResolveDistance();
}

void PickActorDataList::Reset() {
  PickActorData::DeleteList(actor_list);
  actor_list.clear();
  character_list.clear();
  building_list.clear();
  min_actor = min_character = max_character = min_building = min_air_unit = nullptr;
}
