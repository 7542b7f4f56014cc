// Match rules and the map tables: obstacles, mines, castle positions and
// league maps linked onto their maps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "foundation/FrameTime.h"
#include "foundation/util/Util.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "refdata/league/RefLeague.h"
#include "refdata/league/RefLeagueMap.h"
#include "refdata/RefLinkError.h"
#include "refdata/match/RefMatchCastlePos.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/match/RefMatchMine.h"
#include "refdata/match/RefMatchObstacle.h"

namespace {

// Builds small JSON tables in memory, packs them into a bundle and unpacks it into the shared
// RefDataManager, then checks what linking left on the map and league rows and what the match
// rules read. Every test goes through Load, which clears the manager first, so a test sees just
// the tables it names. Linking runs inside that load, so the lists on a map are ready when Load
// returns and a link error comes out of it as an exception.
void Load(const std::vector<RefDataTableText>& tables) {
  RefDataManager::Clear();
  RefDataManager::UnpackRefData(PackRefDataBundle(tables));
}

// Dereferences the found row with no null check, so the id must be in the current load: 1 to 3
// when kMaps is used.
const RefMatchMap& Map(int32_t id) { return *RefDataManager::GetRefData<RefMatchMap>(id); }

std::vector<int32_t> ObstacleKeys(const RefMatchMap& map) {
  std::vector<int32_t> keys;
  for (const auto& obstacle : map.obstacles) keys.push_back(obstacle->GetKey());
  return keys;
}

const RefDataTableText kMaps = {"RefMatchMap", R"({"c":["id","map_data"],"r":[[1,"meadow"],[2,"canyon"],[3,"meadow"]]})"};

TEST(MatchMapTablesTest, CommonObstaclesLandOnEveryMapInTableOrder) {
  // Map id 0 marks a common row, which joins every loaded map. The key is map_id * 100 + id, so
  // row [2,5] reads as 205 and the common row as 1.
  Load({kMaps, {"RefMatchObstacle", R"({"c":["map_id","id","can_see"],"r":[[0,1,true],[2,5,false],[9,1,false]]})"}});
  EXPECT_EQ(ObstacleKeys(Map(1)), (std::vector<int32_t>{1}));
  EXPECT_EQ(ObstacleKeys(Map(2)), (std::vector<int32_t>{1, 205}));  // the common row first, then its own
  EXPECT_EQ(ObstacleKeys(Map(3)), (std::vector<int32_t>{1}));      // map 9 does not exist: dropped
}

TEST(MatchMapTablesTest, LinkingAgainRepeatsNothing) {
  Load({kMaps, {"RefMatchObstacle", R"({"c":["map_id","id"],"r":[[0,1],[2,5]]})"},
        {"RefMatchMine", R"({"c":["map_id","x","y"],"r":[[2,4,8]]})"},
        {"RefMatchCastlePos", R"({"c":["map_id","team_type","castle_id"],"r":[[2,0,0]]})"}});
  // Load has already linked these rows once. A second pass that merely appended would turn 1, 205
  // into 1, 205, 1, 205.
  RefDataManager::PostLink();
  EXPECT_EQ(ObstacleKeys(Map(2)), (std::vector<int32_t>{1, 205}));
  EXPECT_EQ(Map(2).mines.size(), 1u);
  EXPECT_EQ(Map(2).castle_pos_3v3.size(), 1u);
}

TEST(MatchMapTablesTest, MinesJoinTheirMapAndAMissingMapFailsTheLoad) {
  Load({kMaps, {"RefMatchMine", R"({"c":["map_id","x","y","type"],"r":[[1,3,9,1],[1,21,35,2],[2,4,8,1]]})"}});
  ASSERT_EQ(Map(1).mines.size(), 2u);
  // The key puts y before x: 1 * 10000 + 9 * 100 + 3 = 10903 for map 1, x 3, y 9.
  EXPECT_EQ(Map(1).mines[0]->GetKey(), 10903);
  EXPECT_EQ(Map(1).mines[1]->type, 2);
  EXPECT_EQ(Map(2).mines.size(), 1u);
  // A mine of an unknown map is an error, whereas an obstacle of an unknown map is just left out.
  EXPECT_THROW(Load({kMaps, {"RefMatchMine", R"({"c":["map_id","x","y"],"r":[[4,1,1]]})"}}), RefLinkError);
}

TEST(MatchMapTablesTest, CastlePositionsSplitCampsFromCastles) {
  // The row with role type 2 goes to noteam_camp and role types 0 and 1 stay castles, even for
  // team 10. The rows of maps 0 and 8 match no map and are left out without failing the load; 0
  // does not mean "every map" here as it does for obstacles.
  Load({kMaps, {"RefMatchCastlePos", R"({"c":["map_id","team_type","castle_id","role_type"],"r":[
    [2,0,0,0],[2,0,1,1],[2,10,1,2],[2,10,0,0],[0,0,0,0],[8,0,0,0]]})"}});
  std::vector<int32_t> castles;
  // Folds team and castle into one number so that one comparison covers both: team 10, castle 0
  // gives 1000.
  for (const auto& pos : Map(2).castle_pos_3v3) castles.push_back(pos->team_type * 100 + pos->castle_id);
  EXPECT_EQ(castles, (std::vector<int32_t>{0, 1, 1000}));
  ASSERT_EQ(Map(2).noteam_camp.size(), 1u);
  EXPECT_EQ(Map(2).noteam_camp[0]->castle_id, 1);
  EXPECT_TRUE(Map(1).castle_pos_3v3.empty());
}

TEST(MatchMapTablesTest, NeutralCastlesKeepTheirRowsBesideTheNextMap) {
  // The neutral team is 10: its castles of map 2 and the first team's of
  // map 3 must both stay.
  engine::LogCapture log;
  // Team 10 takes two digits. In a key with maps in hundreds and teams in tens, 2 * 100 + 10 * 10
  // and 3 * 100 + 0 * 10 would both be 300, and one of these rows would be lost.
  Load({kMaps, {"RefMatchCastlePos", R"({"c":["map_id","team_type","castle_id","pos_x"],"r":[
    [2,10,0,18],[3,0,0,12]]})"}});
  EXPECT_EQ(Map(2).castle_pos_3v3.size(), 1u);
  EXPECT_EQ(Map(3).castle_pos_3v3.size(), 1u);
  EXPECT_TRUE(log.texts(engine::LogLevel::kError).empty());
}

TEST(MatchMapTablesTest, LeagueMapsJoinExistingLeagues) {
  Load({kMaps, {"RefLeague", R"({"c":["id","cutline_point"],"r":[[1,0],[2,100]]})"},
        {"RefLeagueMap", R"({"c":["league_id","map_id"],"r":[[1,1],[2,1],[2,3],[7,2]]})"}});
  std::vector<RefMatchMap*> maps;
  // Map 1 belongs to both leagues, and league 2 lists its maps in table order. The row of league 7
  // joins no list but stays in its own table under 7 * 100 + 2 = 702.
  RefDataManager::GetRefData<RefLeague>(2)->pickPlayableMapList(0, maps);
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_EQ(maps[0]->id, 1);
  EXPECT_EQ(maps[1]->id, 3);
  EXPECT_TRUE(RefDataManager::ContainsRefData<RefLeagueMap>(702));  // kept, though its league is missing
}

TEST(MatchMapTablesTest, SightLineMemosKeyLinesAndRemember) {
  // Each coordinate takes two decimal digits, in argument order: 12, 02, 30, 44.
  EXPECT_EQ(PixelSightLineMemo::MakeKey(12, 2, 30, 44), 12023044);
  Load({kMaps});
  const RefMatchMap& map = Map(1);
  // The cell-pair memos: by ordered pair, first answer kept, nothing filed
  // outside the grid they are sized for, and a new size forgets the old.
  SightLineMemo& cells = map.fog_obstacle_visible_cache;
  // A 3 by 4 grid has 12 cells, numbered 0 to 11, so the Add for cell 12 below is the first number
  // out of range and files nothing.
  cells.Size(3, 4);
  EXPECT_FALSE(cells.Find(3, 5).has_value());
  cells.Add(3, 5, false);
  cells.Add(3, 5, true);
  cells.Add(5, 3, true);
  cells.Add(12, 0, true);
  // Comparing the optional itself with false also proves that an answer is stored, because an
  // empty optional is not equal to false.
  EXPECT_EQ(cells.Find(3, 5), false);
  EXPECT_EQ(cells.Find(5, 3), true);
  EXPECT_FALSE(cells.Find(12, 0).has_value());
  EXPECT_EQ(cells.size(), 2u);
  cells.Size(3, 4);
  EXPECT_EQ(cells.size(), 2u);
  // Both grids have 12 cells, but the same cell number lies at another place in each, so the old
  // answers would be wrong. The cell count alone cannot decide whether to keep them.
  cells.Size(4, 3);  // as many cells, another grid
  EXPECT_EQ(cells.size(), 0u);
  EXPECT_FALSE(cells.Find(3, 5).has_value());
  map.fog_obstacle_visible_cache_for_pixel.Add(5, true);
  EXPECT_EQ(map.fog_obstacle_visible_cache_for_pixel.Find(5), true);
  EXPECT_EQ(map.fog_obstacle_visible_cache_for_pick_unit.size(), 0u);
}

std::string ConfigRows(const std::vector<std::pair<int32_t, float>>& rows) {
  std::string text = R"({"c":["id","value"],"r":[)";
  for (size_t i = 0; i < rows.size(); ++i) {
    text += (i ? ",[" : "[") + std::to_string(rows[i].first) + "," + std::to_string(rows[i].second) + "]";
  }
  return text + "]}";
}

TEST(MatchMapTablesTest, MatchRulesReadWithAndWithoutFallbacks) {
  Load({{"RefMatchConfig", ConfigRows({{Const::MatchConfig_ManaStartup, 5.0f},
                                       {Const::MatchConfig_MatchTime_SuddenDeath, 60.0f},
                                       {Const::MatchConfig_Building_StartupHpRatio, 0.3f}})}});
  // The frame length is global: 60 seconds at 0.1 make 600 frames. It is set back to 0 below so
  // that later tests do not inherit it.
  FrameTime::interval = 0.1f;
  EXPECT_EQ(RefMatchConfig::GetValue("mana.startup"), 5.0f);
  EXPECT_EQ(RefMatchConfig::GetConfig("mana.startup")->value, 5.0f);
  EXPECT_EQ(RefMatchConfig::GetFrameValueRound(Const::MatchConfig_MatchTime_SuddenDeath), 600);
  // The fixed-point form counts in ten-thousandths: 0.3 * 10000 = 3000.
  EXPECT_EQ(RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Building_StartupHpRatio).value, 3000);
  FrameTime::interval = 0.0f;

  engine::LogCapture log;
  // With a default, a missing row is silent and gives the default, and a present row wins over it.
  // Plain GetValue gives 0 for a missing row and logs one warning.
  EXPECT_EQ(RefMatchConfig::GetValueWithDefault(Const::MatchConfig_AI::Difficulty_1::Defense::cool_time, 0.0f), 0.0f);
  EXPECT_EQ(RefMatchConfig::GetValueWithDefault(Const::MatchConfig_AI::Difficulty_1::Defense::cool_time, 7.5f), 7.5f);
  EXPECT_EQ(RefMatchConfig::GetValueWithDefault(Const::MatchConfig_ManaStartup, 7.5f), 5.0f);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(RefMatchConfig::GetValue(Const::MatchConfig_DeckCount), 0.0f);
  EXPECT_EQ(log.texts(engine::LogLevel::kWarning),
            (std::vector<std::string>{"can't find match config : " + std::to_string(Const::MatchConfig_DeckCount)}));
}

TEST(MatchMapTablesTest, ChallengeDataNeedsTheSwitchAndChallengeActors) {
  std::string on = ConfigRows({{Const::MatchConfig_ReplayRevision_Varuvezi, 1.0f}});
  // 0.9 still counts as off, so a value that is merely above zero does not turn the switch on.
  std::string off = ConfigRows({{Const::MatchConfig_ReplayRevision_Varuvezi, 0.9f}});
  const RefDataTableText actors = {"RefChallengeActor", R"({"c":["id"],"r":[[100]]})"};
  const RefDataTableText no_actors = {"RefChallengeActor", R"({"c":["id"],"r":[]})"};
  Load({{"RefMatchConfig", on}, actors});
  EXPECT_TRUE(RefMatchConfig::useChallengeData());
  Load({{"RefMatchConfig", off}, actors});
  EXPECT_FALSE(RefMatchConfig::useChallengeData());
  Load({{"RefMatchConfig", on}, no_actors});
  EXPECT_FALSE(RefMatchConfig::useChallengeData());
  Load({{"RefMatchConfig", on}});
  EXPECT_FALSE(RefMatchConfig::useChallengeData());
}

}  // namespace
