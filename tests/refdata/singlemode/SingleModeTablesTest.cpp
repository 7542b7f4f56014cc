// Single-mode stages, rewards, waves, script lines and configuration.

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/util/Util.h"
#include "refdata/singlemode/RefSingleModeConfig.h"
#include "refdata/singlemode/RefSingleModeRewards.h"
#include "refdata/singlemode/RefSingleModeScript.h"
#include "refdata/singlemode/RefSingleModeStageInfo.h"
#include "refdata/singlemode/RefSingleModeWave.h"
#include "refdata/RefTablesFixture.h"

namespace {

using reftest::LoadFresh;

// Loads the single-mode tables and checks how their rows are keyed, grouped and sorted. A row is
// found by a number packed from its league, stage and further parts, while waves and script lines
// are also gathered into lists under a shorter key. The list lookups give null when no row belongs
// to the key, which WaveOrder turns into an empty order. The tests share the static RefDataManager
// and start from a fresh load where they need rows.
std::vector<std::pair<int32_t, int32_t>> WaveOrder(const std::vector<RefSingleModeWave*>* list) {
  std::vector<std::pair<int32_t, int32_t>> order;
  if (list != nullptr) {
    for (const auto* w : *list) order.emplace_back(w->wave, w->sub_wave);
  }
  return order;
}

TEST(SingleModeTablesTest, WavesComeBackByWaveThenSubWave) {
  LoadFresh({{"RefSingleModeWave", R"({"c":["league_id","stage_id","level_id","wave","sub_wave"],
                                       "r":[[1,2,1,2,0],[1,2,1,1,1],[1,2,1,1,0],[1,2,2,1,0]]})"}});
  using Order = std::vector<std::pair<int32_t, int32_t>>;
  // The rows were given as 2-0, 1-1, 1-0, so this order comes from sorting. Level 2 has a list of
  // its own.
  EXPECT_EQ(WaveOrder(RefSingleModeWave::GetWaveList(1, 2, 1)), (Order{{1, 0}, {1, 1}, {2, 0}}));
  EXPECT_EQ(WaveOrder(RefSingleModeWave::GetWaveList(1, 2, 2)), (Order{{1, 0}}));
  EXPECT_EQ(RefSingleModeWave::GetWaveList(1, 3, 1), nullptr);
}

TEST(SingleModeTablesTest, WaveKeysShowTheirNumbersAsDigitGroups) {
  // League, stage, level, wave and sub-wave take two digits each, from the left: 1 02 03 04 05.
  // The list key leaves the last two groups at zero, so all waves of a level share it.
  EXPECT_EQ(RefSingleModeWave::MakeKey(1, 2, 3, 4, 5), 102030405);
  EXPECT_EQ(RefSingleModeWave::MakeWaveListKey(1, 2, 3), 102030000);
  EXPECT_EQ(RefSingleModeWave::MakeKey(0, 99, 99, 99, 99), 99999999);
  // Stage keys are league * 100000 + stage * 100, and a reward adds its last number times 10:
  // 300000 + 1200 + 40 = 301240.
  EXPECT_EQ(RefSingleModeStageInfo::MakeKey(3, 12), 301200);
  EXPECT_EQ(RefSingleModeRewards::MakeKey(3, 12, 4), 301240);
}

TEST(SingleModeTablesTest, WaveKeysOfHighLeaguesWrapAndStillFindTheirRows) {
  // League 21 stage 48 leaves the int range and wraps to a negative key;
  // the look-up key wraps the same way. League 43 wraps onto the key of
  // league 0, stage 5, level 4, wave 28, sub-wave 4, so the later row of
  // the two is dropped as a duplicate key.
  LoadFresh({{"RefSingleModeWave", R"({"c":["league_id","stage_id","level_id","wave","sub_wave"],
                                       "r":[[21,48,1,1,0],[64,0,1,1,0],[43,0,1,1,0],[0,5,4,28,4],[200,99,9,99,99]]})"}});
  EXPECT_EQ(RefDataManager::GetRefDataDic<RefSingleModeWave>()->size(), 4u);
  // 2148010100 is above the int maximum, and taking off 2^32 gives this number.
  EXPECT_EQ(RefSingleModeWave::MakeKey(21, 48, 1, 1, 0), -2146957196);
  // 4300010100 - 2^32 = 5042804, which reads as 0 05 04 28 04.
  EXPECT_EQ(RefSingleModeWave::MakeKey(43, 0, 1, 1, 0), RefSingleModeWave::MakeKey(0, 5, 4, 28, 4));
  // League 200 makes 20099099999, which passes the 32-bit range several times and ends at
  // -1375736481. Reading league_id back proves that the key leads to the right row.
  for (auto [league, stage, level, wave, sub] : {std::array{21, 48, 1, 1, 0}, std::array{200, 99, 9, 99, 99}}) {
    const int32_t key = RefSingleModeWave::MakeKey(league, stage, level, wave, sub);
    ASSERT_TRUE(RefDataManager::ContainsRefData<RefSingleModeWave>(key)) << league;
    EXPECT_EQ(RefDataManager::GetRefData<RefSingleModeWave>(key)->league_id, league);
  }
  // League 43 stands first in the table and so keeps the shared key.
  EXPECT_EQ(RefDataManager::GetRefData<RefSingleModeWave>(RefSingleModeWave::MakeKey(43, 0, 1, 1, 0))->league_id, 43);
  // The list key wraps too, so building and searching must compute it alike.
  EXPECT_EQ(RefSingleModeWave::GetWaveList(21, 48, 1)->size(), 1u);
}

const RefDataTableText kScripts = {"RefSingleModeScript", R"({"c":["id","stage_id","time"],
                                                             "r":[[1,3,30],[2,3,10],[3,3,20],[4,4,5]]})"};

TEST(SingleModeTablesTest, ScriptLinesAreFiledUnderLeagueOneByTime) {
  // The script rows carry no league, so they are filed under league 1 and a search for league 2
  // finds nothing. The times 30, 10, 20 come back sorted.
  LoadFresh({kScripts});
  const auto* lines = RefSingleModeScript::GetScriptList(1, 3);
  ASSERT_NE(lines, nullptr);
  std::vector<int32_t> times;
  for (const auto* line : *lines) times.push_back(line->time);
  EXPECT_EQ(times, (std::vector<int32_t>{10, 20, 30}));
  EXPECT_EQ(RefSingleModeScript::GetScriptList(2, 3), nullptr);
  EXPECT_EQ(RefSingleModeScript::MakeListKey(1, 3), 100003);

  // A second load files each line once.
  reftest::LoadTables({kScripts});
  // Lines added to the old list would make 6.
  EXPECT_EQ(RefSingleModeScript::GetScriptList(1, 3)->size(), 3u);
}

TEST(SingleModeTablesTest, ConfigReadsZeroWithAWarningForAMissingKey) {
  // Config ids are hashes of their names, so key + 1 is simply an id that the table does not hold.
  const int32_t key = Util::MakeHashCode("single_mode_castle_mana");
  LoadFresh({{"RefSingleModeConfig", R"({"c":["id","value"],"r":[[)" + std::to_string(key) + R"(,10]]})"}});
  EXPECT_EQ(RefSingleModeConfig::GetValue(key), 10);
  engine::LogCapture log;
  EXPECT_EQ(RefSingleModeConfig::GetValue(key + 1), 0);
  EXPECT_TRUE(reftest::HasWarning(log, "can't find singlemode config : " + std::to_string(key + 1)));
}

}  // namespace
