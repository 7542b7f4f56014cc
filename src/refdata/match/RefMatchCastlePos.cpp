/*
 * Describes the castle position row and distributes the loaded rows over two lists on their maps.
 * The link pass empties both lists on every map first, then files each row by its role type.
 */
#include "refdata/match/RefMatchCastlePos.h"

#include "refdata/constants/ConstCodes.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/RefRows.h"

const RecordType& RefMatchCastlePos::Type() {
  using Self = RefMatchCastlePos;
  static const RecordType type = RecordType::Of<Self>("RefMatchCastlePos", {
      RECORD_FIELD(map_id), RECORD_FIELD(team_type), RECORD_FIELD(castle_id),
      RECORD_FIELD(pos_x),  RECORD_FIELD(pos_y),     RECORD_FIELD(role_type),
  });
  return type;
}

// Rebuilt whole, like the obstacle lists (see RefMatchObstacle).
void RefMatchCastlePos::PostLink_Static() {
  RefRows::ForEach<RefMatchMap>([](RefMatchMap& map) {
    map.castle_pos_3v3.clear();
    map.noteam_camp.clear();
  });
  RefRows::ForEachShared<RefMatchCastlePos>([](std::shared_ptr<RefMatchCastlePos> row) {
    // Map 0 is skipped here, unlike an obstacle of map 0, which goes to every map.
    if (row->map_id == 0) return;
    RefMatchMap* map = RefRows::Probe<RefMatchMap>(row->map_id);
    if (map == nullptr) return;
    if (row->role_type == Const::CastlePos_RoleType_Camp) {
      map->noteam_camp.push_back(std::move(row));
    } else {
      // Any role other than camp lands here, so a new role type would join the castles unless it
      // gets its own branch.
      map->castle_pos_3v3.push_back(std::move(row));
    }
  });
}
