// Quest slots: the merge of "/user/quest", progress from the client and
// the states screens read.

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "refdata/RefTablesFixture.h"
#include "userdata/PlayerProgression.h"
#include "userdata/quests/QuestManager.h"
#include "userdata/SyncTestTree.h"
#include "userdata/UserDataManager.h"

namespace {

using synctest::Add;
using synctest::Node;

// Quest rows are merged into a QuestManager, then individual slots are changed and read back. The
// fixture gives each test the same start: slot 1 at its goal of 5, slot 2 one short of it, slot 3
// empty and a slot 5 that the merge discards. Progress made on a slot also raises the dirty count
// of the global UserDataManager, so that instance is destroyed before and after each test. Tests
// that need a research bonus install a PlayerProgression for a moment.
class QuestData : public ::testing::Test {
 protected:
  QuestData() {
    reftest::LoadFresh({{"RefQuestGroup", R"({"c":["id"],"r":[[1],[3]]})"},
                        {"RefQuest", R"({"c":["id","group_id","goal","reward_type","reward_value"],
                                         "r":[[501,1,5,2,10],[502,3,5,2,10]]})"}});
    UserDataManager::DestroyInstance();
    quests_.Reset();
    auto quest = Node(R"({"c":["slot_id","ref_id","state","progress"],
                          "r":[[1,501,1,5],[2,501,1,4],[5,501,1,0],[3,0,0,0]]})");
    quests_.Update("/user/quest", *quest);
  }
  ~QuestData() override {
    UserDataManager::DestroyInstance();
    RefDataManager::Clear();
  }
  // Refers to the manager's own record, so changes made through it persist; at() throws for a slot
  // that was dropped.
  UserQuest& Slot(int32_t id) { return *quests_.dic_quest().at(id); }

  QuestManager quests_;
};

TEST_F(QuestData, SpareSlotsAreDropped) {
  // Four rows were sent. Slot 5 goes although it names a quest, while the empty slot 3 stays.
  EXPECT_EQ(quests_.dic_quest().size(), 3u);
  EXPECT_FALSE(quests_.dic_quest().contains(5));
}

TEST_F(QuestData, ProgressStopsAtTheGoalExceptOnSlotOne) {
  struct Case {
    int32_t slot, start, delta, expected;
    bool dirty;
  };
  // Slot 2: 4 + 3 stops at 5, 5 + 1 changes nothing, 2 + 0 stays clean. Slot 1 can go back, 5 - 2
  // = 3, and a 7 is pulled down to 5 even by a delta of 0.
  for (const Case& c : {Case{2, 4, 3, 5, true}, Case{2, 5, 1, 5, false}, Case{1, 5, -2, 3, true},
                        Case{1, 7, 0, 5, true}, Case{2, 2, 0, 2, false}}) {
    // Brings the global dirty count back to zero, since it is compared per case.
    UserDataManager::DestroyInstance();
    UserQuest& quest = Slot(c.slot);
    quest.progress = c.start;
    // The cases share slots, so marks left by the case before have to go first.
    quest.clearDirty();
    quest.Issued(false);
    quest.AddProgress(c.delta);
    EXPECT_EQ(quest.progress, c.expected) << c.slot << " " << c.start << " " << c.delta;
    EXPECT_EQ(quest.is_dirty(), c.dirty) << c.slot << " " << c.start << " " << c.delta;
    EXPECT_EQ(UserDataManager::instance().dirty_count(), c.dirty ? 1u : 0u);
    // Follows the delta alone: 5 + 1 marks the quest as issued although its progress did not move.
    EXPECT_EQ(quest.Issued(), c.delta >= 1);
  }
}

TEST_F(QuestData, SetProgressAndQuestsWithoutTheirRow) {
  Slot(2).SetProgress(9);
  EXPECT_EQ(Slot(2).progress, 5);
  EXPECT_TRUE(Slot(2).is_dirty());

  // Its ref_id is 0, so there is no goal to measure against; both calls leave the quest as it was
  // and log a warning.
  UserQuest& empty = Slot(3);
  engine::LogCapture log;
  empty.AddProgress(2);
  empty.SetProgress(2);
  EXPECT_EQ(empty.progress, 0);
  EXPECT_FALSE(empty.is_dirty());
  EXPECT_TRUE(reftest::HasWarning(log, "quest without its reference row"));
}

TEST_F(QuestData, StatesScreensRead) {
  EXPECT_TRUE(Slot(1).is_complete());
  Slot(1).IsConfirmd(true);
  EXPECT_TRUE(Slot(1).IsConfirmd());
  EXPECT_TRUE(Slot(2).is_proceeding());
  // Slot 2 is still in progress, so the confirmation does not take.
  Slot(2).IsConfirmd(true);
  EXPECT_FALSE(Slot(2).IsConfirmd());
  // An empty slot may be renewed whatever its timer says.
  Slot(3).renew_remain_tick = 100000;
  Slot(3).UpdateRenewTime();
  EXPECT_TRUE(Slot(3).can_renew());

  struct Research : PlayerProgression {
    float ResearchValueRate(int32_t research_id) const override { return research_id == 7 ? 1.25f : 1.0f; }
  } research;
  PlayerProgression::Install(&research);
  // 10 * 1.25 = 12.5, shown as 12.
  EXPECT_EQ(Slot(1).view_reward_amount(), 12);
  // The performer is a local, so it must be uninstalled before the test returns.
  PlayerProgression::Install(nullptr);
}

TEST_F(QuestData, ServerRowOverwritesProgressAndClearsMarks) {
  UserQuest& quest = Slot(2);
  quest.AddProgress(1);
  // Makes sure the mark is set, or its absence after the merge would prove nothing.
  ASSERT_TRUE(quest.Issued());
  quests_.Update("/user/quest", *Node(R"({"c":["slot_id","ref_id","state","progress"],"r":[[2,502,1,1]]})"));
  // The merge rewrites the record in place, so references to a slot stay valid.
  EXPECT_EQ(&quest, &Slot(2));
  EXPECT_EQ(quest.progress, 1);
  EXPECT_TRUE(quest.is_unit_quest());
  EXPECT_FALSE(quest.Issued());
}

TEST_F(QuestData, RenewAndDailySlots) {
  auto quest = Node();
  Add(*quest, "renew", Node(R"({"c":["free_count","free_count_refill_remain_tick"],"r":[[2,60000]]})"));
  auto daily = Add(*quest, "daily", Node());
  auto castle = Add(*daily, "castle", Node(R"({"c":[],"r":[]})"));
  Add(*castle, "slot", Node(R"({"c":["slot_id","p_cur","p_goal"],"r":[[1,3,3],[2,1,3]]})"));
  quests_.Update("/user/quest", *quest);
  ASSERT_TRUE(quests_.quest_renew());
  EXPECT_EQ(quests_.quest_renew()->free_count, 2);
  // A bound, not an exact 60 seconds, because time passes between the merge and this line.
  EXPECT_GT(quests_.quest_renew()->next_refill_remain_time(), std::chrono::seconds(50));
  auto slots = quests_.list_castle_slot();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_TRUE(slots[0]->is_complete());
  EXPECT_FALSE(slots[1]->is_complete());
}

}  // namespace
