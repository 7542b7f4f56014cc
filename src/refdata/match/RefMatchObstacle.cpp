#include "refdata/match/RefMatchObstacle.h"

#include "refdata/match/RefMatchMap.h"
#include "refdata/RefRows.h"

const RecordType& RefMatchObstacle::Type() {
  using Self = RefMatchObstacle;
  static const RecordType type = RecordType::Of<Self>("RefMatchObstacle", {
      RECORD_FIELD(map_id), RECORD_FIELD(id),    RECORD_FIELD(begin_x),  RECORD_FIELD(begin_y),
      RECORD_FIELD(end_x),  RECORD_FIELD(end_y), RECORD_FIELD(layer),    RECORD_FIELD(layer2),
      RECORD_FIELD(incline), RECORD_FIELD(can_step), RECORD_FIELD(can_construct), RECORD_FIELD(can_see),
  });
  return type;
}

// The lists are rebuilt whole, so linking again (a later load that keeps
// the map table) does not add an obstacle twice; the lists share ownership
// of their rows, which stay valid when a later load replaces this table.
void RefMatchObstacle::PostLink_Static() {
  RefRows::ForEach<RefMatchMap>([](RefMatchMap& map) { map.obstacles.clear(); });
  RefRows::ForEachShared<RefMatchObstacle>([](std::shared_ptr<RefMatchObstacle> row) {
    if (row->map_id == 0) {
      RefRows::ForEach<RefMatchMap>([&row](RefMatchMap& map) { map.obstacles.push_back(row); });
    } else if (RefMatchMap* map = RefRows::Probe<RefMatchMap>(row->map_id)) {
      map->obstacles.push_back(row);
    }
  });
}
