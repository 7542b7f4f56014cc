#pragma once
// A castle position of a 3v3-style map: the castles and advance bases of
// each team and the neutral ones (team 10), and the neutral camps.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefMatchCastlePos : public RefDataItem {
 public:
  int32_t map_id = 0;
  int32_t team_type = 0;
  int32_t castle_id = 0;
  int32_t pos_x = 0;
  int32_t pos_y = 0;
  int32_t role_type = 0;

  static const RecordType& Type();
  // Teams run to 10 (the neutral one), so the team takes two digits: with a
  // single digit the neutral castles of one map took the keys of the next
  // map's first team and one of the two rows was dropped.
  int32_t GetKey() const override {
    return KeyAdd(KeyAdd(KeyMul(map_id, 10000), KeyMul(team_type, 100)), castle_id);
  }
  // Puts every position on its map, camps apart; positions of map 0 or of a
  // missing map are left out.
  void PostLink_Static() override;
};
