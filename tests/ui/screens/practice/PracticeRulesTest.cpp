// The practice list's rules: which levels open, the new-stage mark, what a
// rising clear count means, a stage's units and its level panel's height.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "refdata/singlemode/RefSingleModeStageInfo.h"
#include "ui/screens/practice/PracticeRules.h"

namespace {

using namespace PracticeRules;
using Level = std::tuple<int32_t, int32_t>;  // stage, level (league 1)

// Clears of league 1; stage 0 reads as cleared, as the player data answers.
ClearQuery Clears(std::set<Level> cleared) {
  // The set is captured by value because the parameter dies on return; the query then stays usable
  // for the whole of the call it is handed to.
  return [cleared](int32_t league, int32_t stage, int32_t level) {
    if (league != 1) return false;
    return stage == 0 || cleared.count({stage, level}) != 0;
  };
}

// Stage 6 with its level 4 is the special stage in the cases below; stages under it go by the
// level and stage rules.
StageConfig Config() { return {1, 1, 6, 4}; }

TEST(PracticeRulesTest, LevelLocksFollowThePreviousLevelAndStage) {
  struct Case {
    const char* name;
    std::set<Level> cleared;
    int32_t stage, level;
    StarTotals totals;
    bool open;
  };
  // 3-2 needs both 3-1 and 2-1, while 3-1 needs 2-1 alone. Totals of 1 of 15 do not hold a normal
  // level back; the special stage looks at the totals instead, so 30 of 30 opens it although the
  // clear set is empty.
  const Case cases[] = {
      {"stage 1 level 1 without any record", {}, 1, 1, {0, 15}, true},
      {"stage 1 level 2 before level 1", {}, 1, 2, {0, 15}, false},
      {"stage 1 level 2 after level 1", {{1, 1}}, 1, 2, {1, 15}, true},
      {"3-2 with 3-1 and 2-1", {{3, 1}, {2, 1}}, 3, 2, {2, 15}, true},
      {"3-2 with 3-1 but not 2-1", {{3, 1}}, 3, 2, {1, 15}, false},
      {"3-1 once 2-1 is cleared", {{2, 1}}, 3, 1, {1, 15}, true},
      {"a cleared level whatever its neighbours", {{4, 3}}, 4, 3, {1, 15}, true},
      {"special stage at 29 of 30", {}, 6, 4, {29, 30}, false},
      {"special stage at 30 of 30", {}, 6, 4, {30, 30}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLevelOpen(Config(), Clears(c.cleared), c.totals, 1, c.stage, c.level), c.open) << c.name;
  }
}

TEST(PracticeRulesTest, TheNewStageMarkWaitsForTheFirstClearOfTheStageBefore) {
  const StageConfig cfg = Config();
  EXPECT_TRUE(ShowsNewStageMark(cfg, Clears({}), true, 1, 1));
  EXPECT_FALSE(ShowsNewStageMark(cfg, Clears({}), false, 1, 1)) << "marks are off";
  EXPECT_FALSE(ShowsNewStageMark(cfg, Clears({{1, 1}}), true, 1, 1)) << "stage 1 cleared";
  EXPECT_TRUE(ShowsNewStageMark(cfg, Clears({{1, 1}}), true, 1, 2));
  EXPECT_FALSE(ShowsNewStageMark(cfg, Clears({}), true, 1, 2)) << "stage 1 not cleared";
  // 5-1 is cleared here, which for a normal stage 6 would be enough; the false comes from stage 6
  // being special.
  EXPECT_FALSE(ShowsNewStageMark(cfg, Clears({{5, 1}}), true, 1, 6)) << "special stages show none";
}

TEST(PracticeRulesTest, ARisingCountIsANewStarAndZeroToOneAFirstClear) {
  int32_t pre = 0;
  // The count is passed by reference and brought up to the new one, so the next call measures its
  // rise from there: 0 to 1, then 1 to 2, then 2 to 2.
  Product p = CheckProduct(pre, 1, true);
  EXPECT_TRUE(p.star);
  EXPECT_TRUE(p.base);
  EXPECT_EQ(pre, 1);
  p = CheckProduct(pre, 2, true);
  EXPECT_TRUE(p.star);
  EXPECT_FALSE(p.base);
  p = CheckProduct(pre, 2, true);
  EXPECT_FALSE(p.star) << "no rise, nothing found";
  pre = 0;
  p = CheckProduct(pre, 1, false);
  EXPECT_TRUE(p.star);
  EXPECT_FALSE(p.base) << "a special stage never reports a first clear";
}

TEST(PracticeRulesTest, UnitsStopAtTheFirstEmptyDeckEntry) {
  RefSingleModeStageInfo stage;
  stage.deck1 = 101;
  stage.deck2 = 102;
  stage.deck3 = 0;
  stage.deck4 = 104;
  EXPECT_EQ(StageUnits(stage), (std::vector<int32_t>{101, 102}));
  // The index counts from zero, so 3 reads deck4 even though it lies past the gap; 10 and -1 are
  // outside the ten entries and give 0.
  EXPECT_EQ(DeckId(stage, 3), 104);
  EXPECT_EQ(DeckId(stage, 10), 0);
  EXPECT_EQ(DeckId(stage, -1), 0);
}

TEST(PracticeRulesTest, ThePanelOpensByItsRowCountAndFourRowsUseTheLastSize) {
  EXPECT_EQ(OpenHeight(0), 0);
  EXPECT_EQ(OpenHeight(1), 70);
  EXPECT_EQ(OpenHeight(2), 140);
  EXPECT_EQ(OpenHeight(3), 210);
  EXPECT_EQ(OpenHeight(4), 210);
  // Rows step down by 95: -4, -99, -194. Row index 3 keeps -194, in line with the height stopping
  // at 210, which is three rows of 70.
  EXPECT_EQ(RowY(0), -4.0f);
  EXPECT_EQ(RowY(1), -99.0f);
  EXPECT_EQ(RowY(3), -194.0f) << "a fourth row takes the position last placed";
}

TEST(PracticeRulesTest, LockedStartsNameTheirNotice) {
  // The functions return string keys, so no string table has to be loaded.
  EXPECT_EQ(LockedNotice(false, 1), "MODE_PRACTICE_UNLOCK_NORMAL");
  EXPECT_EQ(LockedNotice(false, 2), "MODE_PRACTICE_UNLOCK_NORMAL_2");
  EXPECT_EQ(LockedNotice(false, 3), "MODE_PRACTICE_UNLOCK_HARD");
  EXPECT_EQ(LockedNotice(false, 4), "");
  EXPECT_EQ(LockedNotice(true, 4), "MODE_PRACTICE_UNLOCK_FINAL");
  EXPECT_EQ(DifficultyName(3), "MODE_PRACTICE_DIFFICULTY_3");
  EXPECT_EQ(DifficultyName(4), "");
}

}  // namespace
