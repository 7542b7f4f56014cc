// The replay search's key table from the reference data and the check of
// a search against it.

#include <gtest/gtest.h>

#include "refdata/RefTablesFixture.h"
#include "refdata/actors/RefActor.h"
#include "userdata/battlelog/ReplaySearchConditions.h"

namespace {

using Keys = ReplaySearchConditions::KeyTable;

// Loads small reference tables for each test and clears them afterwards, because RefDataManager is
// reached statically and its rows would otherwise still be there for the next test.
class ReplaySearchTest : public ::testing::Test {
 protected:
  ReplaySearchTest() {
    // League 9, the highest, stands in the middle of its table, so neither the limits nor the
    // choice of maps can pass by taking the first or last row. Actor 1101 has type 1 and must stay
    // out of the hero list, which takes the type 3 rows.
    reftest::LoadFresh({
        {"RefLeague", R"({"c":["id"],"r":[[3],[9],[5]]})"},
        {"RefLeagueMap", R"({"c":["league_id","map_id"],"r":[[3,31],[9,92],[5,51],[9,91]]})"},
        {"RefActor", R"({"c":["id","type"],"r":[[3001,3],[1101,1],[3002,3],[3003,3]]})"},
    });
    SortIndex(3001, 5);
    SortIndex(3002, 2);
    SortIndex(3003, 9);
  }
  ~ReplaySearchTest() override { RefDataManager::Clear(); }
  // GetRefData hands out a const row, so the cast is needed to set the index on the loaded row
  // itself. The id must already be loaded, as the result is used without a null check.
  static void SortIndex(int32_t id, int32_t index) {
    const_cast<RefActor*>(RefDataManager::GetRefData<RefActor>(id))->set_sort_index(index);
  }
};

TEST_F(ReplaySearchTest, TheKeyTableFollowsTheReferenceData) {
  const Keys keys = ReplaySearchConditions::getReplaySearchKeyDictionary();
  // The table is keyed by the kind of condition: 1 for leagues, 2 for maps, 3 for heroes and 4 for
  // match results.
  const auto& leagues = keys.at(1);
  EXPECT_EQ(leagues.key_list, (std::vector<int32_t>{3, 9, 5}));
  EXPECT_EQ(leagues.key_min, 3);
  EXPECT_EQ(leagues.key_max, 9);
  // Only the maps of the highest league, in table order.
  EXPECT_EQ(keys.at(2).key_list, (std::vector<int32_t>{92, 91}));
  EXPECT_EQ(keys.at(2).key_min, 91);
  // Heroes by sort index: 2, then 5, then 9.
  EXPECT_EQ(keys.at(3).key_list, (std::vector<int32_t>{3002, 3001, 3003}));
  EXPECT_EQ(keys.at(4).key_list, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(keys.at(4).key_min, 0);
  EXPECT_EQ(keys.at(4).key_max, 2);
}

TEST_F(ReplaySearchTest, EveryFieldMustBeAnyOrAListedValue) {
  const Keys keys = ReplaySearchConditions::getReplaySearchKeyDictionary();
  ReplaySearchConditions any;
  EXPECT_EQ(any.league_id, -1);  // a new search asks for any match
  EXPECT_EQ(any.search_begin_index, 0);
  // Despite its name, checkInvalidCondition returns true when the search is acceptable.
  EXPECT_TRUE(ReplaySearchConditions::checkInvalidCondition(any, keys));
  struct Case {
    ReplaySearchConditions conditions;
    bool passes;
  };
  // The values are league, map, hero, match result and begin index. Result 3 fails because the
  // list ends at 2. League 4 lies between the limits 3 and 9 but is not listed, so the check goes
  // by membership and not by range. Map 31 belongs to league 3, not to the highest league, and
  // actor 1101 is no hero. A begin index of 40 changes nothing.
  const Case cases[] = {
      {{9, 92, 3002, 1, 0}, true}, {{9, 92, 3002, 2, 40}, true}, {{9, 92, 3002, 3, 0}, false},
      {{4, -1, -1, -1, 0}, false}, {{-1, 31, -1, -1, 0}, false}, {{-1, -1, 1101, -1, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaySearchConditions::checkInvalidCondition(c.conditions, keys), c.passes)
        << c.conditions.league_id << " " << c.conditions.map_id << " " << c.conditions.hero_id << " "
        << c.conditions.match_result;
  }
  // A kind the table lacks refuses even "any".
  Keys partial = keys;
  partial.erase(2);
  EXPECT_FALSE(ReplaySearchConditions::checkInvalidCondition_inner(-1, partial, 2));
  // One missing kind is enough to refuse the whole search, even though all its fields are -1.
  EXPECT_FALSE(ReplaySearchConditions::checkInvalidCondition(any, partial));
}

TEST(ReplaySearchNoDataTest, WithoutTablesOnlyTheResultsAreListed) {
  RefDataManager::Clear();
  const Keys keys = ReplaySearchConditions::getReplaySearchKeyDictionary();
  // The league and map entries exist even without data, with empty lists; at() would throw if they
  // were left out.
  EXPECT_TRUE(keys.at(1).key_list.empty());
  EXPECT_TRUE(keys.at(2).key_list.empty());
  EXPECT_EQ(keys.at(4).key_list.size(), 3u);
}

}  // namespace
