// Trophy rows, their display state against the reference steps, and the
// rows the reference data does not know.

#include <gtest/gtest.h>

#include "refdata/RefTablesFixture.h"
#include "userdata/SyncTestTree.h"
#include "userdata/honor/TrophyData.h"

namespace {

using synctest::Node;

// Loads a trophy with three steps, so that a row can stand before, between or after them, and
// clears the table once the test is over.
class TrophyData : public ::testing::Test {
 protected:
  // Trophy (3, 1005): steps 1 to 3 at 10, 20 and 30.
  TrophyData() {
    reftest::LoadFresh({{"RefTrophy", R"({"c":["id","trophy_type","trophy_ref_id","trophy_count","require_count"],)"
                                      R"("r":[[501,3,1005,1,10],[502,3,1005,2,20],[503,3,1005,3,30]]})"}});
  }
  ~TrophyData() override { RefDataManager::Clear(); }
  // Builds a row outside any manager. trophy_count is the number of steps already claimed and
  // count is the progress; the display state needs a call to UpdateState first.
  static std::shared_ptr<UserTrophy> Trophy(int32_t type, int32_t ref_id, int32_t trophy_count, int32_t count) {
    auto row = std::make_shared<UserTrophy>();
    row->trophy_type = type;
    row->ref_id = ref_id;
    row->trophy_count = trophy_count;
    row->count = count;
    return row;
  }
};

TEST_F(TrophyData, StatesAgainstTheSteps) {
  // The key is the type times 10000 plus the ref_id: 3 * 10000 + 1005.
  EXPECT_EQ(Trophy(3, 1005, 0, 0)->getKey(), 31005);
  // State 1 means the next step can be claimed, 2 that it is not reached yet, and 3 that no step
  // is left. With one step claimed, the next is id 502 at 20, so 25 gives state 1 and 15 gives
  // state 2. Reaching the requirement exactly is enough, as 10 does for the first step. With all
  // three claimed, is_completed still measures the count against the last step: 30 passes and 5
  // does not.
  struct Case {
    int32_t claimed, count;
    uint8_t state;
    int32_t id;  // of the next step; 0 when there is none
    bool completed;
  } cases[] = {
      {1, 25, 1, 502, true}, {1, 15, 2, 502, false}, {0, 10, 1, 501, true},
      {3, 30, 3, 0, true},   {3, 5, 3, 0, false},    {2, 29, 2, 503, false},
  };
  for (const Case& c : cases) {
    auto trophy = Trophy(3, 1005, c.claimed, c.count);
    trophy->UpdateState();
    EXPECT_EQ(trophy->CurState(), c.state) << c.claimed << "/" << c.count;
    EXPECT_EQ(trophy->TrophyID(), c.id) << c.claimed << "/" << c.count;
    EXPECT_EQ(trophy->is_completed(), c.completed) << c.claimed << "/" << c.count;
  }
  // A display trophy the reference data does not know reads as step 0.
  for (auto [claimed, state] : {std::pair{0, 3}, {2, 2}}) {
    // Zero claimed steps equal step 0, so nothing is left and the state is 3. Two claimed steps
    // differ from it and give state 2. Even a count of 99 completes nothing without a requirement.
    auto unknown = Trophy(9, 1, claimed, 99);
    unknown->UpdateState();
    EXPECT_EQ(unknown->CurState(), state);
    EXPECT_FALSE(unknown->is_completed());
  }
}

TEST_F(TrophyData, StateFollowsTheRowRevision) {
  TrophyDataManager trophies;
  trophies.Update("/user/trophy", *Node(R"({"c":["trophy_type","ref_id","trophy_count","count"],"r":[[3,1005,1,15]]})"));
  auto held = trophies.TrophyMap().at(31005);
  held->UpdateState();
  held->count = 25;  // unseen until the row changes
  // The state is worked out again only when the row's revision has changed. Writing the count
  // directly doesn't raise it, so the state stays at 2 although 25 is past the 20 needed.
  held->UpdateState();
  EXPECT_EQ(held->CurState(), 2);
  trophies.Update("/user/trophy", *Node(R"({"c":["trophy_type","ref_id","trophy_count","count"],"r":[[3,1005,1,25]]})"));
  // The table raised the revision, but the new state appears only after this call.
  held->UpdateState();
  EXPECT_EQ(held->CurState(), 1);
}

TEST_F(TrophyData, UnknownTrophiesLeaveTheMapAndRevisions) {
  TrophyDataManager trophies;
  trophies.Update(Trophy(4, 7, 0, 0));  // ignored: no steps
  EXPECT_EQ(trophies.revision(), 0);
  trophies.Update(std::vector{Trophy(3, 1005, 0, 1), Trophy(3, 1005, 1, 2)});
  // Two rows in one call raise the revision by three, one more than the number of rows, even
  // though both share a key.
  EXPECT_EQ(trophies.revision(), 3);
  auto rank = std::make_shared<UserTrophyRank>();
  rank->trophy_type = 3;
  rank->ref_id = 1005;
  trophies.Update(rank);
  // Ranks go to a map of their own under the same kind of key and leave this revision alone.
  EXPECT_EQ(trophies.revision(), 3);
  EXPECT_TRUE(trophies.TrophyRankMap().contains(31005));

  // Held before, unknown now (the reference data lost it): dropped.
  reftest::LoadFresh({{"RefTrophy", R"({"c":["id","trophy_type","trophy_ref_id","trophy_count","require_count"],)"
                                    R"("r":[[601,2,1,1,1]]})"}});
  // Trophy (3, 1005) has lost its steps, so the update removes the held row instead of refreshing
  // it. Trophy (2, 1) is known now and is kept under 2 * 10000 + 1.
  trophies.Update("/user/trophy", *Node(R"({"c":["trophy_type","ref_id"],"r":[[3,1005],[2,1]]})"));
  EXPECT_FALSE(trophies.TrophyMap().contains(31005));
  EXPECT_TRUE(trophies.TrophyMap().contains(20001));
}

}  // namespace
