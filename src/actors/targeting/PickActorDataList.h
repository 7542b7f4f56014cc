#pragma once
// The result of target searches: every hit in the order found, split into
// buildings and the rest, with the nearest hit overall, the nearest air unit,
// the nearest building and the nearest and farthest of the rest. Only a
// strictly smaller (or greater) distance replaces a kept one, so the first
// of equal distances stays: the order of the search breaks ties. Entries
// whose distance is pending are compared by their squares where that
// settles it (a distance never falls as its square grows).

#include <vector>

#include "actors/targeting/PickActorData.h"

class PickActorDataList {
 public:
  PickActorDataList() = default;
  PickActorDataList(const PickActorDataList&) = delete;
  PickActorDataList& operator=(const PickActorDataList&) = delete;
  ~PickActorDataList() { Reset(); }

  PickActorData* min_actor = nullptr;
  PickActorData* min_character = nullptr;
  PickActorData* max_character = nullptr;
  PickActorData* min_building = nullptr;
  PickActorData* min_air_unit = nullptr;
  std::vector<PickActorData*> actor_list;
  std::vector<PickActorData*> character_list;
  std::vector<PickActorData*> building_list;

  // Takes the entry over; it goes back to its pool at the next Reset.
  void Add(PickActorData* pick);
  // Works out every pending distance (before anything reads them all).
  void ResolveDistances();
  // Empties the lists (keeping their capacity) and returns the entries.
  void Reset();
};
