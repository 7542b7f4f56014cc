// Hero edges, owned icons, icon missions with their notice flags, story
// missions, and the honor-mission names.

#include <gtest/gtest.h>

#include "refdata/honor/RefHonorStoryMission.h"
#include "refdata/RefTablesFixture.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/SyncTestTree.h"

namespace {

using synctest::Add;
using synctest::Node;

// Loads icon missions 1 to 3, each with a target of 5, and two story steps for hero 1101 with
// targets 3 and 7. The different targets show which step a mission is tied to. The tables are
// cleared after each test because they are reached statically.
class HonorData : public ::testing::Test {
 protected:
  HonorData() {
    reftest::LoadFresh({{"RefHonorPlayerIconMission", R"({"c":["ref_id","target_count"],"r":[[1,5],[2,5],[3,5]]})"},
                        {"RefHonorStoryMission",
                         R"({"c":["ref_id","no","hero_ref_id","target_count"],"r":[[1,1,1101,3],[2,2,1101,7]]})"}});
  }
  ~HonorData() override { RefDataManager::Clear(); }
  HonorSystemManager honor_;
};

TEST_F(HonorData, MissionNoticesAndBanners) {
  // Mission 1 has reached its target of 5 and is not yet complete, so it gives notice. Mission 2
  // is complete already, and mission 3 is one short. Mission 9 has no reference row, so there is
  // no target to measure it against.
  honor_.Update("/user/honor/player/icon/mission",
                *Node(R"({"c":["mission_id","count","complete"],"r":[[1,5,false],[2,5,true],[3,4,false],[9,9,false]]})"));
  const auto& missions = honor_.PlayerIconMissionMap();
  EXPECT_TRUE(missions.at(1)->complete_noti);
  EXPECT_FALSE(missions.at(2)->complete_noti);
  EXPECT_FALSE(missions.at(3)->complete_noti);
  EXPECT_FALSE(missions.at(9)->IsNotAcquired());  // no reference row

  missions.at(1)->show_banner = false;  // the banner was shown
  missions.at(1)->complete_noti = false;
  // The count is the same as before, yet both flags cleared above come back. A table that carries
  // a mission sets its flags anew, whatever the client did with them.
  honor_.Update("/user/honor/player/icon/mission", *Node(R"({"c":["mission_id","count"],"r":[[1,5]]})"));
  EXPECT_TRUE(missions.at(1)->show_banner);
  EXPECT_TRUE(missions.at(1)->complete_noti);
}

TEST_F(HonorData, EachTableRaisesItsOwnCounter) {
  // The tables sit at different depths, such as player/icon/mission below player/icon. One walk
  // from the root must reach them all and count each table once, in its own counter.
  auto root = Node();
  auto hero = Add(*root, "hero", Node());
  Add(*hero, "edge", Node(R"({"c":["hero_ref_id","level"],"r":[[-1,4],[1101,2]]})"));
  auto player = Add(*root, "player", Node());
  auto icon = Add(*player, "icon", Node(R"({"c":["player_icon_ref_id"],"r":[[12]]})"));
  Add(*icon, "mission", Node(R"({"c":["mission_id"],"r":[[1]]})"));
  auto story = Add(*root, "story", Node());
  Add(*story, "mission", Node(R"({"c":["hero_ref_id","mission_no"],"r":[[1101,1]]})"));
  honor_.Update("/user/honor", *root);
  EXPECT_EQ(honor_.revision_hero_edge(), 1);
  EXPECT_EQ(honor_.revision_player_icon(), 1);
  EXPECT_EQ(honor_.revision_player_icon_mission(), 1);
  EXPECT_EQ(honor_.revision_story_mission(), 1);

  EXPECT_EQ(honor_.GetHeroEdgeId(0), 4);  // hero 0 is kept under -1
  EXPECT_EQ(honor_.GetHeroEdgeId(1101), 2);
  // A hero without an edge row reads as level 0.
  EXPECT_EQ(honor_.GetHeroEdgeId(1102), 0);
  EXPECT_TRUE(honor_.CheckPlayerIconPossession(12));

  // The mission finds its reference row by hero and mission number, so number 1 gives the target
  // 3.
  auto mission = honor_.GetCurrentHeroMission(1101);
  ASSERT_TRUE(mission->ref_data());
  EXPECT_EQ(mission->ref_data()->target_count, 3);
  // Changes the mission number on the same object, which the pointer taken above still holds. A
  // reference row remembered from the first lookup must not survive this, or the target would stay
  // at 3.
  honor_.Update("/user/honor/story/mission", *Node(R"({"c":["hero_ref_id","mission_no"],"r":[[1101,2]]})"));
  EXPECT_EQ(mission->ref_data()->target_count, 7);  // looked up again after the change
}

TEST(HonorMissionKeys, NamesOfTheIds) {
  EXPECT_EQ(HonorSystemManager::getMissionKeyFromMissionID(1), "ID_01_Battle_GroundMeleeUnitRegist");
  EXPECT_EQ(HonorSystemManager::getMissionKeyFromMissionID(30), "ID_30_Game_SingleModeAllClear");
  EXPECT_EQ(HonorSystemManager::getMissionKeyFromMissionID(34), "ID_34_Game_LuckySpinPlay");
  // Names exist for ids 1 to 34. Zero, negative ids and 35, the first id past the end, give no
  // name.
  for (int32_t id : {0, -3, 35}) EXPECT_FALSE(HonorSystemManager::getMissionKeyFromMissionID(id)) << id;
}

}  // namespace
