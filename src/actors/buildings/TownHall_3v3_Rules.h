#pragma once
// The capture and minion rules of the 3v3 halls and camps, read from the
// match configuration when they are needed: the team match reads its "3v3."
// keys, a one-against-one on a 3v3-style map its "1v1_3v3.rule." keys. Times
// are in frames, rounded half to even.

#include <array>
#include <cstdint>

#include "foundation/maths/IntFloat.h"

class MatchBrain;

struct TownHall3v3Rules {
  int32_t occupy_cool_frames = 0;
  IntFloat occupy_hp_ratio;
  int32_t minion_first_frame = 0;
  int32_t minion_next_add_frames = 0;
  // By tier 1..3 (index tier - 1).
  std::array<int32_t, 3> minion_actor{};
  std::array<int32_t, 3> minion_count{};

  // The keys of the running match's kind.
  static TownHall3v3Rules ForMatch();
  // The "3v3." keys, whatever the match (the 3v3 camp reads only these).
  static TownHall3v3Rules TeamKeys();
  // The "1v1_3v3.rule." keys.
  static TownHall3v3Rules OneOnOneKeys();
};

// The member a captured hall or camp serves: the main member of `team`, else
// its first member in member order; none for a team without members.
MatchBrain* CaptureOwner(int team);
