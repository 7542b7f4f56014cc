// The facts a match reports to the collector and its reset.

#include <gtest/gtest.h>

#include "userdata/managers/CollectorFixture.h"

namespace {

using progresstest::CollectorTest;

// The hero id, end reason and win are set before Init so that the checks show which of them it
// clears. The hero goes back to 0 and the end reason to -1.
TEST_F(CollectorTest, InitLeavesTheFixedSlotsAndTheClientMissions) {
  // The last field of a row is the completed flag, which drops 22. The row of 27 looks just like
  // that of 12 yet is dropped too, so being incomplete is not enough to be listed.
  IconMissions("[12,0,false],[22,0,true],[27,0,false],[29,0,false],[32,0,false]");
  collector._is_win = true;
  collector.AddInfo_SetHeroID(1, 1101);
  collector.AddInfo_BattleResult(6, true);
  collector.Init();
  // These sizes are asserted rather than expected because the lines below index element 0, which
  // would be out of range in an empty list.
  ASSERT_EQ(collector._list_player.size(), 1u);
  ASSERT_EQ(collector._list_opponent.size(), 1u);
  EXPECT_EQ(collector._list_player[0].ref_id, 407);
  EXPECT_EQ(collector._list_player[0].slot_idx, 7);
  EXPECT_EQ(collector._list_opponent[0].ref_id, 407);
  EXPECT_EQ(collector._end_reason, -1);
  EXPECT_EQ(collector._match_type, 0);
  EXPECT_EQ(collector.hero_ref_id[1], 0);
  EXPECT_TRUE(collector._is_win);  // kept across the reset
  std::vector<int32_t> listed;
  for (const auto& m : collector._check_list) listed.push_back(m->mission_id);
  EXPECT_EQ(listed, (std::vector<int32_t>{12, 29, 32}));  // 22 complete, 27 not the client's
}

// Init has already put a fixed slot at index 0 of each list, so registered slots start at index 1.
// Unit 301 is registered twice for team 0, and both of its deployments go to index 1.
TEST_F(CollectorTest, DeploymentsCountOnTheFirstRegisteredSlotOnly) {
  collector.Init();
  collector.AddInfo_RegistSlot(0, 301, false, 0);
  collector.AddInfo_RegistSlot(1, 301, true, 0);
  collector.AddInfo_RegistSlot(0, 205, false, 1);
  collector.AddInfo_DeployUnit(301, 0);
  collector.AddInfo_DeployUnit(301, 0);
  collector.AddInfo_DeployUnit(999, 0);  // in no slot
  collector.AddInfo_DeployUnit(205, 1);
  // This unit was never registered here, but it is the one Init puts in the fixed slot, so the
  // count lands on index 0.
  collector.AddInfo_DeployUnit(407, 1);
  ASSERT_EQ(collector._list_player.size(), 3u);
  EXPECT_EQ(collector._list_player[1].deploy_count, 2);
  EXPECT_TRUE(collector._list_player[2].is_random_card);
  EXPECT_EQ(collector._list_player[2].deploy_count, 0);
  EXPECT_EQ(collector._list_opponent[1].deploy_count, 1);
  EXPECT_EQ(collector._list_opponent[0].deploy_count, 1);
}

TEST_F(CollectorTest, EmotionCounts) {
  UseEmotionInfo info;
  // These ids leave the total at 0 while 10 is accepted below, so the valid ids are not one
  // unbroken range.
  for (int32_t ignored : {9, 11, -1}) info.AddCount(ignored);
  EXPECT_EQ(info.GetCount(0), 0);
  info.AddCount(10);
  info.AddCount(3);
  EXPECT_EQ(info.GetCount(0), 2);  // the total
  info.AddCount(0);
  EXPECT_EQ(info.GetCount(0), 3);  // counter 0 included
  EXPECT_EQ(info.GetCount(3), 1);
  EXPECT_EQ(info.GetCount(10), 1);
  EXPECT_EQ(info.GetCount(9), 0);
  collector.AddInfo_Emotion(2, 3);  // a team outside 0..1
  collector.AddInfo_Emotion(1, 3);
  EXPECT_EQ(collector._use_emotion_info[1].GetCount(3), 1);
}

TEST_F(CollectorTest, HeroSkillsAndKills) {
  collector.Init();
  // A use without a target list still counts as a use. With the next call it makes 2, while team
  // -1 adds neither a use nor targets.
  collector.AddInfo_Hero_UseSkill(0, nullptr);
  const std::vector<int32_t> hits = {5, 5, 7};
  collector.AddInfo_Hero_UseSkill(0, &hits);
  collector.AddInfo_Hero_UseSkill(-1, &hits);
  const HeroActionInfo& mine = collector._hero_action_info[0];
  EXPECT_EQ(mine.use_skill_cnt, 2);
  EXPECT_EQ(mine.used_skill_target.Get(5), 2);
  EXPECT_EQ(mine.used_skill_target.Get(7), 1);
  // The flag decides whether the hero is credited as well. Both kills reach the overall count of
  // 2, but only the second reaches the hero's own.
  collector.AddInfo_Killed_Unit(205, false);
  EXPECT_TRUE(mine.killed_units.empty());
  collector.AddInfo_Killed_Unit(205, true);
  EXPECT_EQ(mine.killed_units.Get(205), 1);
  EXPECT_EQ(collector._killed_units.Get(205), 2);
  collector.AddInfo_CampInfo(1);
  // This value moves neither camp counter, so the build count stays at the 1 from the call before.
  collector.AddInfo_CampInfo(3);
  collector.AddInfo_MineInfo(2);
  EXPECT_EQ(collector._build_camp_count, 1);
  EXPECT_EQ(collector._destroy_opponent_camp_count, 0);
  EXPECT_EQ(collector._destroy_opponent_mine_count, 1);
}

TEST_F(CollectorTest, TheResultTakesTheMatchTypeAndMap) {
  // These are the fixture's values, which the collector picks up when the result is added, so they
  // must be set before that call.
  match_type = 8;
  map_id = 31;
  collector.AddInfo_BattleResult(6, false);
  EXPECT_EQ(collector._match_type, 8);
  EXPECT_EQ(collector._map_id, 31);
  EXPECT_EQ(collector._end_reason, 6);
  EXPECT_FALSE(collector._is_win);
}

}  // namespace
