// Domination scores of the end request: which buildings count and the
// circle of cells a range marks.

#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "match/MatchTestActors.h"
#include "engine/scene/GameObject.h"
#include "match/territory/MatchScoreCaculator.h"

namespace match_test {
namespace {

// Builds buildings by hand and passes them to CalcScore, which marks the cells within their ranges
// on a static grid and turns the marked share of that grid into a score out of 1000. Marked then
// reads the same grid, so it only makes sense after a CalcScore call and with the same column
// count.
class MatchEndScoresTest : public MatchFixture {
 public:
  RuleBuilding& NewBuilding(int32_t x, int32_t y, IntFloat range) {
    auto* b = engine_->CreateGameObject("building")->AddComponent<RuleBuilding>();
    b->Set(2, 1).At(x, y).Range(range);
    return *b;
  }
  std::vector<int32_t> Marked(int32_t count_x) const {
    std::vector<int32_t> cells;
    const auto& grid = MatchScoreCaculator::grid();
    for (size_t i = 0; i < grid.size(); ++i) {
      // The grid is stored one row after another, so i % count_x is the column and i / count_x the
      // row: with 10 columns, index 45 is (5, 4) and comes out as 504.
      if (grid[i]) cells.push_back(static_cast<int32_t>(i % count_x) * 100 + static_cast<int32_t>(i / count_x));
    }
    return cells;
  }
};

TEST_F(MatchEndScoresTest, ARangeOfPointThreeMarksAPlusShape) {
  RuleBuilding& b = NewBuilding(5, 5, IntFloat(0.3));
  EXPECT_EQ(MatchScoreCaculator::CalcScore({&b}, 10, 10), 5 * 1000 / 100);
  // x * 100 + y
  EXPECT_EQ(Marked(10), (std::vector<int32_t>{504, 405, 505, 605, 506}));
}

TEST_F(MatchEndScoresTest, OnlyBuiltLivingBuildingsWithARangeCount) {
  struct Case {
    const char* name;
    std::function<std::vector<BaseActor*>(MatchEndScoresTest&)> actors;
    int32_t score;
  };
  const std::vector<Case> cases = {
      {"no buildings", [](MatchEndScoresTest&) { return std::vector<BaseActor*>{}; }, 0},
      {"still activating",
       [](MatchEndScoresTest& t) { return std::vector<BaseActor*>{&t.NewBuilding(5, 5, IntFloat(2)).Activating(5)}; },
       0},
      {"dead", [](MatchEndScoresTest& t) { return std::vector<BaseActor*>{&t.NewBuilding(5, 5, IntFloat(2)).Hp(IntFloat::zero)}; },
       0},
      {"range 0", [](MatchEndScoresTest& t) { return std::vector<BaseActor*>{&t.NewBuilding(5, 5, IntFloat::zero)}; }, 0},
      {"a unit", [](MatchEndScoresTest& t) {
         auto* u = t.engine_->CreateGameObject("unit")->AddComponent<RuleUnit>();
         // The unit gets a range too, so its 0 comes from what it is and not from a missing range.
         u->Set(100, 2).At(5, 5).Range(IntFloat(2));
         return std::vector<BaseActor*>{u};
       }, 0},
      // (0,0) with radius 1: itself and the two neighbours inside the grid.
      {"a corner", [](MatchEndScoresTest& t) { return std::vector<BaseActor*>{&t.NewBuilding(0, 0, IntFloat(1))}; }, 30},
      {"two overlapping count each cell once",
       [](MatchEndScoresTest& t) {
         return std::vector<BaseActor*>{&t.NewBuilding(5, 5, IntFloat(0.3)), &t.NewBuilding(5, 5, IntFloat(0.3))};
       },
       50},
      {"the whole grid and more", [](MatchEndScoresTest& t) { return std::vector<BaseActor*>{&t.NewBuilding(5, 5, IntFloat(40))}; },
       1000},
  };
  // Earlier buildings are not destroyed between cases, but only the list passed in counts, and
  // marks do not carry over: the overlap case gives 50, not 80, although the corner building
  // before it marked 3 cells worth 30.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MatchScoreCaculator::CalcScore(c.actors(*this), 10, 10), c.score);
  }
}

TEST_F(MatchEndScoresTest, WithoutAFieldBothTeamsScoreZero) {
  Start();
  EXPECT_EQ(MatchScoreCaculator::CalcScores(), (std::array<int32_t, 2>{0, 0}));
}

}  // namespace
}  // namespace match_test
