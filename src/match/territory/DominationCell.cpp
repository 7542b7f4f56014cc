#include "match/territory/DominationCell.h"

#include "engine/log/Log.h"
#include "refdata/constants/Const.h"

void DominationCell::Set(int32_t team, int32_t type, int32_t w) {
  if (team_type != -1 && team_type != team) engine::Log("{0} != {1}", team_type, team);
  dominate_type = type;
  team_type = team;
  weight += w;
}

void DominationCell::Clear(int32_t w) {
  weight -= w;
  if (weight < 1) team_type = -1;
  dominate_type = 0;
}

// Two buildings never share a cell (2 + 2); two wall ends may (1 + 1); a
// wall end never shares with another building (1 + 2).
bool DominationCell::CanBuild(int32_t team, int32_t type, int32_t w, int32_t mi) const {
  if (team_type != -1 && team_type != team) return false;
  if (type == Const::DominationType_Mine) {
    if (mine_field_index == 0) return false;
    if (mi != -1 && mine_field_index != mi) return false;
  } else if (mine_field_index != 0) {
    return false;
  }
  return can_construct && w + weight < 3;
}
