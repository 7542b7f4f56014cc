// Leagues, league growth, season rank rewards, quests and trophies.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/FrameTime.h"
#include "refdata/IconData.h"
#include "refdata/league/RefLeague.h"
#include "refdata/league/RefLeagueGrowth.h"
#include "refdata/league/RefLeagueSeasonRankReward.h"
#include "refdata/RefLinkError.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/quests/RefQuest.h"
#include "refdata/quests/RefQuestConfig.h"
#include "refdata/quests/RefQuestGroup.h"
#include "refdata/account/RefTrophy.h"
#include "refdata/strings/StringManager.h"
#include "refdata/RefTablesFixture.h"

namespace {

using reftest::LoadFresh;

// Listed out of cut-line order on purpose.
const RefDataTableText kLeagues = {"RefLeague",
                                   R"({"c":["id","icon","sub_id","cutline_point"],
                                       "r":[[3,"icon_gold",1,300],[1,"icon_wood",3,0],[2,"icon_iron",4,100]]})"};

// Loading sorts the leagues by cut line, giving ids 1, 2, 3 from rows stored as 3, 1, 2. A player
// is in the last league whose cut line is reached: 99 points stay in league 1 and 100 enter league
// 2. Points below the lowest line still count as the first league. The next league is the first
// whose line lies above the points, so -5 gives league 1 for both, and 300 or more gives none.
TEST(LeagueTablesTest, LeagueRangesFollowCutLines) {
  LoadFresh({kLeagues});
  ASSERT_EQ(RefLeague::league_list().size(), 3u);
  EXPECT_EQ(RefLeague::league_list()[0]->id, 1);
  EXPECT_EQ(RefLeague::league_list()[2]->id, 3);
  struct Case {
    int32_t points;
    int32_t league;
    int32_t next;  // 0: none
  };
  for (const Case& c : {Case{-5, 1, 1}, Case{0, 1, 2}, Case{99, 1, 2}, Case{100, 2, 3}, Case{299, 2, 3},
                        Case{300, 3, 0}, Case{5000, 3, 0}}) {
    SCOPED_TRACE(c.points);
    ASSERT_NE(RefLeague::GetLeague(c.points), nullptr);
    EXPECT_EQ(RefLeague::GetLeague(c.points)->id, c.league);
    const RefLeague* next = RefLeague::GetNextLeague(c.points);
    EXPECT_EQ(next == nullptr ? 0 : next->id, c.next);
  }
  // This lookup goes by league id, not by points, and gives null for an unknown id.
  EXPECT_EQ(RefLeague::GetLeagueID(2)->cutline_point, 100);
  EXPECT_EQ(RefLeague::GetLeagueID(9), nullptr);
}

// The last digit picks the suffix, except that endings 11 to 13 take th, so 111 is th while 21 is
// st. Rank 0 stands for no rank and prints a dash. The first argument becomes the size in the tag.
TEST(LeagueTablesTest, ChampionsRankTakesEnglishOrdinals) {
  struct Case {
    int32_t rank;
    const char* text;
  };
  for (const Case& c : {Case{1, "1<size=20>st</size>"}, Case{2, "2<size=20>nd</size>"}, Case{3, "3<size=20>rd</size>"},
                        Case{4, "4<size=20>th</size>"}, Case{11, "11<size=20>th</size>"},
                        Case{12, "12<size=20>th</size>"}, Case{13, "13<size=20>th</size>"},
                        Case{111, "111<size=20>th</size>"}, Case{21, "21<size=20>st</size>"},
                        Case{22, "22<size=20>nd</size>"}, Case{23, "23<size=20>rd</size>"},
                        Case{-1, "-1<size=20>th</size>"}, Case{0, "-"}}) {
    EXPECT_EQ(RefLeague::GetChampionsLeaguePointString(20, c.rank), c.text) << c.rank;
  }
}

class RecordingImage : public IconImage {
 public:
  void SetSprite(std::shared_ptr<const IconSprite> s) override { sprite = s ? s->name : "<none>"; }
  void SetActive(bool a) override { active = a; }
  std::string sprite;
  bool active = true;
};

TEST(LeagueTablesTest, LeagueIconsComeFromTheIconPacks) {
  LoadFresh({kLeagues});
  // The source answers any name with a sprite of that name, so the checks below see exactly which
  // names were requested.
  IconData::Install([](std::string_view name) { return std::make_shared<IconSprite>(IconSprite{std::string(name)}); });
  std::array<RecordingImage, 4> images;
  // The images take, in order, the league icon, the sword icon twice and the numeral for the sub
  // id, here 4 and so iv.
  RefLeague::GetLeagueID(2)->SetLeagueIcons({&images[0], &images[1], &images[2], &images[3]});
  EXPECT_EQ(images[0].sprite, "icon_iron");
  EXPECT_EQ(images[1].sprite, "icon_iron_sword");
  EXPECT_EQ(images[2].sprite, "icon_iron_sword");
  EXPECT_EQ(images[3].sprite, "icon_league_iv");
  EXPECT_TRUE(images[3].active);
  EXPECT_EQ(RefLeague::GetLeagueID(3)->icon_sprite_small()->name, "icon_gold_s");

  // A sub id outside 1..4 has no numeral: the fourth image is hidden.
  RefLeague other;
  other.icon = "icon_x";
  other.sub_id = 5;
  other.SetLeagueIcons({&images[0], &images[1], &images[2], &images[3]});
  // The first call left this image active, so only the second call can have hidden it.
  EXPECT_FALSE(images[3].active);
  // The icon source is shared, so it must be removed before other tests run. With no source, a
  // sprite lookup gives null instead of failing.
  IconData::Install(nullptr);
  EXPECT_EQ(RefLeague::GetLeagueID(3)->icon_sprite(), nullptr);
}

// Map 9 has no RefMatchMap row. It stays in the league's id list but is skipped when maps are
// picked. Both lists keep the row order 2, 1 rather than sorting by id.
TEST(LeagueTablesTest, PlayableMapsAreTheLeagueMapsThatExist) {
  const RefDataTableText league_maps = {"RefLeagueMap", R"({"c":["league_id","map_id"],"r":[[2,2],[2,9],[2,1],[3,1]]})"};
  LoadFresh({kLeagues, {"RefMatchMap", R"({"c":["id"],"r":[[1],[2]]})"}, league_maps});
  // Linking the same rows again adds no map twice.
  RefDataManager::PostLink();
  const RefLeague* league = RefLeague::GetLeagueID(2);
  EXPECT_EQ(league->league_map_ids(), (std::vector<int32_t>{2, 9, 1}));
  std::vector<RefMatchMap*> maps;
  league->pickPlayableMapList(0, maps);
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_EQ(maps[0]->id, 2);
  EXPECT_EQ(maps[1]->id, 1);
}

// Only reward type 11 is scaled, and only when the league has a growth row: 100 * 1.5 gives 150,
// and 100 * 0.333 is cut to 33. Type 10 has a row with ratio 3.0 that must be ignored. League 3
// has no row, so its amount is unchanged. 2000000000 * 1.5 does not fit an int32_t and stops at
// the largest one.
TEST(LeagueTablesTest, GrowthScalesOnlyLeagueScaledRewards) {
  LoadFresh({{"RefLeagueGrowth", R"({"c":["growth_reward_type","league_ref_id","growh_ratio"],
                                     "r":[[11,1,1.5],[11,2,0.333],[10,1,3.0]]})"}});
  struct Case {
    int32_t type, league, amount, expected;
  };
  for (const Case& c : {Case{11, 1, 100, 150}, Case{11, 2, 100, 33}, Case{10, 1, 100, 100}, Case{11, 3, 100, 100},
                        Case{31, 1, 100, 100}, Case{11, 1, 2000000000, 2147483647}}) {
    EXPECT_EQ(RefLeagueGrowth::GetRewardAmount(c.type, c.league, c.amount), c.expected)
        << c.type << " " << c.league << " " << c.amount;
  }
  // The type goes in the thousands and the league id below it: 11 * 1000 + 7.
  EXPECT_EQ(RefLeagueGrowth::makeKey(11, 7), 11007);
}

// Rows 2 and 3 both grant reward 7, and the earlier row wins. A reward that no row grants gives
// null.
TEST(LeagueTablesTest, SeasonRankRewardFindsTheFirstRowOfARewardId) {
  LoadFresh({{"RefLeagueSeasonRankReward",
              R"({"c":["id","rank_end","reward_ref_id"],"r":[[1,1,5],[2,10,7],[3,100,7]]})"}});
  EXPECT_EQ(RefLeagueSeasonRankReward::GetToRewardID(7)->id, 2);
  EXPECT_EQ(RefLeagueSeasonRankReward::GetToRewardID(8), nullptr);
}

const RefDataTableText kGroups = {"RefQuestGroup", R"({"c":["id"],"r":[[1],[4]]})"};

// The quests of group 1 are stored as 30, 10, 20, so the order seen here comes from sorting by id.
// The tutorial count of 2 matches the two quests of group 4 and must not change when lists are
// read.
TEST(LeagueTablesTest, QuestGroupsListTheirQuestsById) {
  LoadFresh({kGroups, {"RefQuest", R"({"c":["id","group_id"],"r":[[30,1],[10,1],[20,1],[5,4],[6,4]]})"}});
  RefQuestGroup* group = RefQuestGroup::GetGroup(1);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->max_quest_id, 30);
  EXPECT_EQ(RefQuest::tutorial_quest_count(), 2);
  // In id order whether or not the list has been read yet.
  ASSERT_NE(group->FindNextQuest(10), nullptr);
  // Asked before quest_list is called, and again after it below, since neither call may depend on
  // the other having put the quests in order.
  EXPECT_EQ(group->FindNextQuest(10)->id, 20);
  std::vector<int32_t> ids;
  for (const RefQuest* q : group->quest_list()) ids.push_back(q->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{10, 20, 30}));
  EXPECT_EQ(group->FindNextQuest(10)->id, 20);
  // The last quest of a group has no successor.
  EXPECT_EQ(group->FindNextQuest(30), nullptr);
  EXPECT_EQ(RefQuest::tutorial_quest_count(), 2);
  // The link runs both ways: each quest also points back to its group.
  EXPECT_EQ(RefDataManager::GetRefData<RefQuest>(20)->ref_group, group);
}

TEST(LeagueTablesTest, ALoadLinksEachQuestOnceAndAQuestWithoutGroupFailsIt) {
  const RefDataTableText quests = {"RefQuest", R"({"c":["id","group_id"],"r":[[10,1],[20,1]]})"};
  LoadFresh({kGroups, quests});
  // The groups survive this load with their old lists, so linking has to replace the quests there.
  // Appending would give 4 instead of 2.
  reftest::LoadTables({quests});  // groups kept, quests linked again
  EXPECT_EQ(RefQuestGroup::GetGroup(1)->quest_list().size(), 2u);

  // Quest 11 names group 9, which does not exist. Quest 10 is valid, yet the load is rejected as a
  // whole.
  EXPECT_THROW(reftest::LoadTables({{"RefQuest", R"({"c":["id","group_id"],"r":[[10,1],[11,9]]})"}}), RefLinkError);
  // The failed load left the previous quests in place, linked once.
  EXPECT_EQ(RefQuestGroup::GetGroup(1)->quest_list().size(), 2u);
}

// The loop reads the quests through the group's pointers after the empty load, so the earlier
// quest objects must still be alive, not just listed.
TEST(LeagueTablesTest, AnEmptyQuestTableLeavesTheGroupsTheirQuests) {
  LoadFresh({kGroups, {"RefQuest", R"({"c":["id","group_id"],"r":[[10,1],[20,1]]})"}});
  reftest::LoadTables({{"RefQuest", R"({"c":["id"],"r":[]})"}});
  std::vector<int32_t> ids;
  for (const RefQuest* quest : RefQuestGroup::GetGroup(1)->quest_list()) ids.push_back(quest->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{10, 20}));
}

// The quest id is the string id, and the string type selects the text: 101 for the name, 102 for
// the goal, 103 for the description. In the goal text {0} is the goal, 3, and {1} is cond1, 1002,
// so a translation may place them in either order.
TEST(LeagueTablesTest, QuestTextsComeFromTheStringTable) {
  LoadFresh({kGroups,
             {"RefQuest", R"({"c":["id","group_id","goal","cond1"],"r":[[7,1,3,1002]]})"},
             {"RefString", R"({"c":["type","id","en"],
                               "r":[[101,7,"Drill"],[102,7,"Deploy card {1} {0} times"],[103,7,"Train."]]})"}});
  const RefQuest* quest = RefDataManager::GetRefData<RefQuest>(7);
  EXPECT_EQ(quest->name(), "Drill");
  EXPECT_EQ(quest->goal_text(), "Deploy card 1002 3 times");
  EXPECT_EQ(quest->desc(), "Train.");
  EXPECT_EQ(quest->ref_quest_group()->id, 1);
}

TEST(LeagueTablesTest, QuestConfigReadsZeroWithAWarningForAMissingKey) {
  LoadFresh({{"RefQuestConfig", R"({"c":["id","value"],"r":[[5,1.25]]})"}});
  EXPECT_FLOAT_EQ(RefQuestConfig::GetValue(5), 1.25f);
  // The integer form is scaled by 10000, so 1.25 becomes 12500.
  EXPECT_EQ(RefQuestConfig::GetValueIntFloat(5).value, 12500);
  // The interval is shared by the whole program, so it is set for this one check and put back to 0
  // straight after. The quotient is 12.5 frames, and the result is 12, not 13.
  FrameTime::interval = 0.1f;
  EXPECT_FLOAT_EQ(RefQuestConfig::GetFrameValueRound(5), 12.0f);  // 1.25 s of 0.1 s frames
  FrameTime::interval = 0.0f;
  engine::LogCapture log;
  EXPECT_EQ(RefQuestConfig::GetValue(6), 0.0f);
  EXPECT_TRUE(reftest::HasWarning(log, "6"));
}

// Among the rows of one type and reference id, the largest trophy_count not above the player's
// count wins: 9 gives step 1 and 49 gives step 2. Rows 2 and 4 both ask for 10, and the earlier
// one is used. A count below the lowest step gives null.
TEST(LeagueTablesTest, TrophyStepIsTheLargestReachedCount) {
  LoadFresh({{"RefTrophy", R"({"c":["id","trophy_type","trophy_ref_id","trophy_count"],
                               "r":[[1,2,5,1],[2,2,5,10],[3,2,5,50],[4,2,5,10]]})"}});
  struct Case {
    int32_t count;
    int32_t step;  // 0: none
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{49, 2}, Case{1000, 3}}) {
    const RefTrophy* t = RefTrophy::GetTrophy(2, 5, c.count);
    EXPECT_EQ(t == nullptr ? 0 : t->id, c.step) << c.count;
  }
  // Capture starts only after the loop, whose count of 0 takes the same failing path and could
  // otherwise satisfy the second check.
  engine::LogCapture log;
  // Two kinds of miss have their own warning: no trophies at all for the type and reference id, or
  // trophies whose lowest step is not yet reached.
  EXPECT_EQ(RefTrophy::GetTrophy(3, 5, 10), nullptr);
  EXPECT_TRUE(reftest::HasWarning(log, "can't find trophy sub dic : 3,5"));
  EXPECT_EQ(RefTrophy::GetTrophy(2, 5, 0), nullptr);
  EXPECT_TRUE(reftest::HasWarning(log, "can't find ref trophy : type:2 ref_id:5 count:0"));
  // The key is the type times 10000 plus the reference id: 2 * 10000 + 5.
  EXPECT_EQ(RefDataManager::GetRefData<RefTrophy>(3)->GetUserdataKey(), 20005);
}

// An empty table must not clear the index built by the load before it. Reference id 0 is an
// ordinary key here, not a sign of a missing one.
TEST(LeagueTablesTest, AnEmptyTrophyTableKeepsThePreviousIndex) {
  LoadFresh({{"RefTrophy", R"({"c":["id","trophy_type","trophy_ref_id","trophy_count"],"r":[[1,1,0,1]]})"}});
  reftest::LoadTables({{"RefTrophy", R"({"c":["id"],"r":[]})"}});
  ASSERT_NE(RefTrophy::GetTrophy(1, 0, 3), nullptr);
  EXPECT_EQ(RefTrophy::GetTrophy(1, 0, 3)->id, 1);
}

}  // namespace
