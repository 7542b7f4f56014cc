#pragma once
// Who stands in the lobby castle: the player's hero cards, the actors named
// by the quests in progress or complete, and the castle's residents (the
// goblin market and the training soldier, where the data has their rows),
// each with its slot among the characters of its kind, in the order they
// walk in.

#include <cstdint>
#include <vector>

class RefActor;

struct CastleSpawnData {
  const RefActor* ref_actor = nullptr;
  int slot_index = 0;

  friend bool operator==(const CastleSpawnData&, const CastleSpawnData&) = default;
};

// What the roster is made from, taken from the player data by the caller.
struct CastleRosterSource {
  struct Quest {
    int32_t slot_id = 0;
    bool active = false;  // in progress or complete
    int32_t client_id = 0;
  };
  // The reference rows of the collection's cards, in collection order.
  std::vector<const RefActor*> cards;
  std::vector<Quest> quests;
  // Low-memory devices show only hero quest actors.
  bool half_size_atlas = false;
};

namespace CastleRoster {

inline constexpr int32_t kTypeUnit = 2;
inline constexpr int32_t kTypeHero = 3;
// A slot index below 0 counts from the last marker of its kind: -1 the last.
inline constexpr int kLastSlot = -1;

// Heroes first, then units, then any other kind, each by ascending id: a
// strict order whatever kinds come (the order would otherwise not be one).
bool Before(const RefActor& a, const RefActor& b);

// The visible actors into `out` (cleared first), in entry order: the
// sorted list with slots 0, 1, 2, ... per run of one kind, reversed, so
// units enter first, then heroes, the highest id of each first; then the
// residents, on the last unit slots (kLastSlot, then the one before it).
// `find` looks a quest's client actor and the residents up (null when
// missing).
void FindVisibleActors(const CastleRosterSource& source, const RefActor* (*find)(int32_t id),
                       std::vector<CastleSpawnData>& out);

}  // namespace CastleRoster
