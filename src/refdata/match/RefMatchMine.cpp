/*
 * Describes the mine row and files the loaded mines on their maps. The pass empties the mine lists
 * of all maps before refilling them.
 */
#include "refdata/match/RefMatchMine.h"

#include <string>

#include "refdata/match/RefMatchMap.h"
#include "refdata/RefLinkError.h"
#include "refdata/RefRows.h"

const RecordType& RefMatchMine::Type() {
  using Self = RefMatchMine;
  static const RecordType type = RecordType::Of<Self>("RefMatchMine", {
      RECORD_FIELD(map_id), RECORD_FIELD(x),      RECORD_FIELD(y),
      RECORD_FIELD(type),   RECORD_FIELD(param1), RECORD_FIELD(param2),
  });
  return type;
}

// Rebuilt whole, like the obstacle lists (see RefMatchObstacle).
void RefMatchMine::PostLink_Static() {
  RefRows::ForEach<RefMatchMap>([](RefMatchMap& map) { map.mines.clear(); });
  RefRows::ForEachShared<RefMatchMine>([](std::shared_ptr<RefMatchMine> row) {
    RefMatchMap* map = RefRows::Probe<RefMatchMap>(row->map_id);
    // Map 0 has no special meaning here: it is looked up like any other id. The throw comes after
    // the lists were cleared, so it leaves them only partly refilled.
    if (map == nullptr) throw RefLinkError("mine of a missing map : " + std::to_string(row->map_id));
    map->mines.push_back(std::move(row));
  });
}
