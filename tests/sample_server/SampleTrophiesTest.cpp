// The trophy lines a match result moves on the sample server: ranked wins
// of all heroes and of the hero played, the league line's points, and
// nothing for other match types or for a hero line the reference data and
// the player both lack.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "tools/sample_server/answers/quests/SampleTrophies.h"

namespace {

using json = nlohmann::ordered_json;
using Lines = std::map<std::pair<int32_t, int32_t>, int64_t>;

// A data folder of the sample login (its lines: ranked wins 3, castle 1)
// and reference lines of ranked wins (all heroes, hero 1008) and the league.
class SampleTrophiesTest : public testing::Test {
 protected:
  SampleTrophiesTest() {
    folder = std::filesystem::temp_directory_path() /
             ("sample_trophies_" + std::to_string(getpid()) + "_" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder / "sample_server");
    std::filesystem::create_directories(folder / "refdata");
    std::filesystem::copy_file(std::filesystem::path(PROJECT_DATA_DIR) / "sample_server" / "login.json",
                               folder / "sample_server" / "login.json");
    std::ofstream(folder / "refdata" / "RefTrophy.json")
        << R"({"c":["id","trophy_type","trophy_ref_id","trophy_count","require_count"],
              "r":[[1,3,0,1,1],[2,3,1008,1,5],[3,2,0,1,400]]})";
  }
  ~SampleTrophiesTest() override { std::filesystem::remove_all(folder); }
  // Every line's count as the login gives them.
  static Lines Counts(const SampleTrophies& trophies) {
    json user;
    trophies.AddToLogin(user);
    Lines lines;
    for (const json& row : user.at("/trophy").at("").at("r")) lines[{row.at(0), row.at(1)}] = row.at(2);
    return lines;
  }
  std::filesystem::path folder;
};

TEST_F(SampleTrophiesTest, AResultMovesTheLinesItsTypeOutcomeAndHeroName) {
  struct Case {
    const char* what;
    int32_t type, result, hero, point;
    Lines after;
    size_t moved;
  };
  const Lines seed = {{{3, 0}, 3}, {{1, 0}, 1}};
  const Case cases[] = {
      {"ranked win with a hero the reference names", 1, 1, 1008, 343, {{{3, 0}, 4}, {{3, 1008}, 1}, {{2, 0}, 343}, {{1, 0}, 1}}, 3},
      {"ranked win with another hero", 1, 1, 1002, 343, {{{3, 0}, 4}, {{2, 0}, 343}, {{1, 0}, 1}}, 2},
      {"ranked win, no hero known", 1, 1, 0, 343, {{{3, 0}, 4}, {{2, 0}, 343}, {{1, 0}, 1}}, 2},
      {"ranked loss", 1, 0, 1008, 297, {{{3, 0}, 3}, {{2, 0}, 297}, {{1, 0}, 1}}, 1},
      {"ranked draw at 0 points", 1, -1, 1008, 0, seed, 0},
      {"casual win", 2, 1, 1008, 320, seed, 0},
      {"team win", 12, 1, 1008, 320, seed, 0},
  };
  for (const Case& c : cases) {
    SampleTrophies trophies(folder);
    const json moved = trophies.CountResult(c.type, c.result, c.hero, c.point);
    EXPECT_EQ(moved.at("r").size(), c.moved) << c.what;
    EXPECT_EQ(Counts(trophies), c.after) << c.what;
  }
}

TEST_F(SampleTrophiesTest, TheLeagueLineKeepsTheBestPointsAndAHeldHeroLineCountsWithoutAReferenceRow) {
  SampleTrophies trophies(folder);
  trophies.CountResult(1, 1, 1008, 343);
  EXPECT_TRUE(trophies.CountResult(1, 0, 1008, 320).at("r").empty()) << "a loss below the best moves nothing";
  EXPECT_EQ(Counts(trophies).at({2, 0}), 343);
  // A hero line the player holds (from an older reference) goes on counting.
  trophies.Count(3, 1002, 2);
  trophies.CountResult(1, 1, 1002, 366);
  EXPECT_EQ(Counts(trophies).at({3, 1002}), 3);
  EXPECT_EQ(Counts(trophies).at({2, 0}), 366);
}

}  // namespace
