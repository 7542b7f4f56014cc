// The castle press takes a flier before anyone on the ground, then the one
// drawn in front; equals keep the castle's order.

#include <gtest/gtest.h>

#include <vector>

#include "field/castle/CastlePick.h"

namespace {

// Feeds small lists of candidates to the castle's pick and checks which id it takes, with 0 for an
// empty list, then checks the sign of the comparison the order rests on.
TEST(CastlePickTest, AFlierFirstThenTheHigherSortOrderAndEqualsInTheCastlesOrder) {
  struct Case {
    const char* what;
    std::vector<CastlePickCandidate> candidates;
    int taken;
  };
  const Case cases[] = {
      {"nobody", {}, 0},
      {"a flier over a ground unit drawn in front", {{1, false, 9}, {2, true, 1}}, 2},
      {"of two on the ground, the one in front", {{1, false, 3}, {2, false, 7}, {3, false, 5}}, 2},
      {"of two fliers, the one in front", {{1, true, 2}, {2, true, 4}, {3, false, 8}}, 2},
      {"equals: the first held", {{4, false, 5}, {5, false, 5}}, 4},
      {"equals after the sort: the first held", {{6, false, 1}, {7, true, 5}, {8, true, 5}}, 7},
  };
  for (const Case& c : cases) {
    // The cases are const, so First gets a copy that it may reorder.
    std::vector<CastlePickCandidate> candidates = c.candidates;
    EXPECT_EQ(CastlePick::First(candidates), c.taken) << c.what;
  }
  // Ids 1 and 2 compare as equal, so the id breaks no tie. A negative result puts the first
  // argument ahead: a flier drawn at 0 beats a ground unit at 9.
  EXPECT_EQ(CastlePick::CompareActorPick({1, false, 2}, {2, false, 2}), 0);
  EXPECT_LT(CastlePick::CompareActorPick({1, true, 0}, {2, false, 9}), 0);
  EXPECT_GT(CastlePick::CompareActorPick({1, false, 1}, {2, false, 2}), 0);
}

}  // namespace
