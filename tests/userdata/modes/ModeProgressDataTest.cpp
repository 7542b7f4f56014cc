// Single-player clear states, the accumulated rewards, and the challenge
// mode's rows, draft offers and match-end score info.

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "foundation/util/Util.h"
#include <fmt/format.h>

#include "refdata/constants/GameConstConfig.h"
#include "refdata/RefTablesFixture.h"
#include "userdata/modes/ChallengeModeData.h"
#include "userdata/PlayerProgression.h"
#include "userdata/modes/SingleModeData.h"
#include "userdata/SyncTestTree.h"

namespace {

using synctest::Add;
using synctest::Node;

// Stage tables are merged into the data managers as server nodes, and clear states, counts,
// rewards and draft offers are then queried back. The single-player fixture first loads the
// configuration rows that separate normal from special stages, then installs this performer to
// count the events a merge raises. A clear-state query answers twice: the return value says
// whether the state is known, the out parameter whether it is clear. The challenge mode test needs
// neither and fills its own manager from one node with children.
struct CountingPerformer : PlayerProgression {
  int single_mode_events = 0;
  // The comparison adds 1 for type 14 and 0 for other types.
  void AddQuestEvent(int32_t type, int32_t) override { single_mode_events += type == 14; }
};

// Normal stages and special levels begin at 1, special stages at id 101. The row ids come from the
// constants, and doubled braces are fmt's escape for literal ones.
std::string SingleModeConfig() {
  using namespace GameConst::SingleMode::Config;
  return fmt::format(R"({{"c":["id","value"],"r":[[{},1],[{},1],[{},101]]}})", normal_stage_begin_level,
                     special_stage_begin_level, special_stage_begin_id);
}

class ModeProgress : public ::testing::Test {
 protected:
  ModeProgress() {
    reftest::LoadFresh({{"RefSingleModeConfig", SingleModeConfig()}});
    PlayerProgression::Install(&performer_);
  }
  // Runs before the members are destroyed, so the installed pointer never outlives performer_.
  ~ModeProgress() override {
    PlayerProgression::Install(nullptr);
    RefDataManager::Clear();
  }
  // The stages cell is itself JSON text. Building the table with dump() escapes it, so even
  // malformed stages arrive as a valid cell.
  void Stages(int32_t league, const std::string& stages) {
    nlohmann::json table = {{"c", {"league_id", "stages"}}, {"r", {{league, stages}}}};
    single_.Update("/user/singlemode", *Node(table.dump()));
  }

  CountingPerformer performer_;
  SingleModeDataManager single_;
};

TEST_F(ModeProgress, ClearStatesOfStagesAndLevelRows) {
  // Stage 1 has level 1 clear and level 2 open; special stage 101 has its one level clear. Stage
  // -1 asks for a level across the normal stages: level 1 is clear, level 2 is not, and level 5,
  // which no stage has, reads as clear.
  Stages(7, R"({"1":[true,false],"101":[true]})");
  struct Case {
    int32_t stage, level;
    bool known, clear;
  } cases[] = {
      {1, 2, true, false}, {1, 1, true, true},   {0, 9, true, true},    // stage 0: before the first
      {-1, 1, true, true},                                               // 101 is no normal stage
      {-1, 2, false, false}, {-1, 5, true, true},  {2, 1, false, false}, // level 2 of stage 1 is open
  };
  for (const Case& c : cases) {
    // Starts as true, so a query that failed to write false would be caught.
    bool clear = true;
    EXPECT_EQ(single_.GetSinlgeModeState(7, c.stage, c.level, clear), c.known) << c.stage << "/" << c.level;
    EXPECT_EQ(clear, c.clear) << c.stage << "/" << c.level;
  }
  bool clear = true;
  EXPECT_FALSE(single_.GetSinlgeModeState(8, 1, 1, clear));
  int32_t cleared = 0, all = 0;
  single_.GetSinlgeModeClearCount(cleared, all);
  // The count takes in special stages: 1-1 and 101-1 are clear, out of three levels in all.
  EXPECT_EQ(cleared, 2);
  EXPECT_EQ(all, 3);

  // A merge that changes the stages is seen by the next query; one event
  // per merged table.
  Stages(7, R"({"1":["True","\"true\""],"2":["false"]})");
  // Level 2 now holds the word true inside its own quotation marks, and that reads as clear just
  // as a plain boolean does.
  EXPECT_TRUE(single_.GetSinlgeModeState(7, 1, 2, clear));
  EXPECT_TRUE(clear);
  // Stage 2 was unknown before; now that it has a row and stage 1 is fully clear, its state is
  // known.
  EXPECT_TRUE(single_.GetSinlgeModeState(7, 2, 1, clear));
  EXPECT_FALSE(clear);
  EXPECT_EQ(performer_.single_mode_events, 2);
}

TEST_F(ModeProgress, StagesThatDoNotReadLeaveTheirLeagueOut) {
  // In turn: a list instead of an object, a stage key that is no number, a number as a clear
  // state, a boolean instead of a list, and text that is not JSON.
  for (const char* stages : {"[true]", "{\"x\":[true]}", "{\"1\":[1]}", "{\"1\":true}", "not json"}) {
    engine::LogCapture log;
    Stages(3, R"({"1":[true]})");
    Stages(4, stages);
    bool clear = true;
    EXPECT_FALSE(single_.GetSinlgeModeState(4, 1, 1, clear)) << stages;
    EXPECT_FALSE(clear);
    EXPECT_TRUE(single_.GetSinlgeModeState(3, 1, 1, clear)) << stages;  // the other league reads
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "single mode league 4 left out")) << stages;
  }

  // Without the configuration rows every league reads as not cleared.
  reftest::LoadFresh({});
  // A new manager, so nothing read under the earlier configuration can answer the query.
  SingleModeDataManager fresh;
  fresh.Update("/user/singlemode", *Node(R"({"c":["league_id","stages"],"r":[[3,"{\"1\":[true]}"]]})"));
  bool clear = true;
  EXPECT_FALSE(fresh.GetSinlgeModeState(3, 1, 1, clear));
}

TEST_F(ModeProgress, AccumulatedRewards) {
  // With no rows there is nothing left to collect, which counts as having everything.
  EXPECT_TRUE(single_.IsGetAll_AccReward());
  single_.Update("/user/singlemode/accreward", *Node(R"({"c":["acc_point","paid"],"r":[[10,true],[20,false]]})"));
  EXPECT_FALSE(single_.IsGetAll_AccReward());
  // Only row 20 is sent; row 10, already paid, needs no repeat for the answer to turn true.
  single_.Update("/user/singlemode/accreward", *Node(R"({"c":["acc_point","paid"],"r":[[20,true]]})"));
  EXPECT_TRUE(single_.IsGetAll_AccReward());
}

TEST(ChallengeModeData, OneNodeWithItsChildrenAndTheDraftOffers) {
  ChallengeModeDataManager challenge;
  EXPECT_FALSE(challenge.getCurrentGivenActorList());  // no mode row yet
  auto root = Node(R"({"c":["slot_progress","cur_season_year"],"r":[[2,2026]]})");
  // Each id takes 11 bits, the first one lowest: {1, 2, 3} gives 1 + 2 * 2048 + 3 * 4194304 =
  // 12587009. Ids must stay within 2047 or they would run into their neighbour.
  auto packed = [](std::initializer_list<int64_t> ids) {
    int64_t value = 0;
    int shift = 0;
    for (int64_t id : ids) value |= id << (11 * shift++);
    return value;
  };
  Add(*root, "slot", Node(fmt::format(R"({{"c":["slot_id","given_actors_id"],"r":[[1,{}],[2,{}],[3,0],[4,{}]]}})",
                                      packed({1, 2, 3}), packed({5, 0, 7}), packed({2047, 0, 0, 0, 9}))));
  Add(*root, "score", Node(R"({"c":["hero_ref_id","cur_season_highest_score"],"r":[[1101,900]]})"));
  challenge.Update("/user/challengemode", *root);
  EXPECT_EQ(challenge.revision(), 3);
  EXPECT_EQ(challenge.ChallengeModeData()->cur_season_year, 2026);
  EXPECT_EQ(challenge.match_end_score_info.score_info->cur_season_highest_score, 900);
  EXPECT_EQ(*challenge.getGivenActorList(1), (std::vector<int32_t>{1, 2, 3}));
  // slot_progress is 2, so slot 2 is the current one; the zero between 5 and 7 is an empty place
  // and is skipped.
  EXPECT_EQ(*challenge.getCurrentGivenActorList(), (std::vector<int32_t>{5, 7}));
  // A slot without offers gives an empty list, whereas slot 9, which has no row, gives no list.
  EXPECT_TRUE(challenge.getGivenActorList(3)->empty());
  EXPECT_EQ(*challenge.getGivenActorList(4), (std::vector<int32_t>{2047, 9}));
  EXPECT_FALSE(challenge.getGivenActorList(9));

  // Drops the score info but takes 1200 as the high score to compare with, and sets the rank back
  // to -1.
  challenge.match_end_score_info.Clear(1200);
  EXPECT_FALSE(challenge.match_end_score_info.score_info);
  EXPECT_EQ(challenge.match_end_score_info.pre_high_score, 1200);
  EXPECT_EQ(challenge.match_end_score_info.updated_rank, -1);
  challenge.Reset();  // the score info is the run's
  EXPECT_EQ(challenge.match_end_score_info.pre_high_score, 1200);
  EXPECT_FALSE(challenge.ChallengeModeData());
}

}  // namespace
