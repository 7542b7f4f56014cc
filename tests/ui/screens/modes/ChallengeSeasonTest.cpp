// The challenge season's reward table and the choice of its play-time
// rewards: the rank texts of absolute and relative rows, the separators,
// the lines rewritten after a language change, which listed season's rows a
// season takes, a row's time and its claim state as the records change.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefDataManager.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/modes/challenge/ChallengeSeasonSamples.h"
#include "ui/screens/modes/challenge/Challenge_Extention.h"
#include "ui/screens/modes/challenge/UIChellengeModeSeason_Info.h"
#include "ui/screens/social/SocialScreenFixture.h"

namespace socialscreen {
namespace {

// Loads a small reward table and a play-time table, builds the season window over them and checks
// both what the window writes and what Challenge_Extention works out. A line's rank text depends
// on its neighbours, because a row stores only its lower end as a cutline. The play-time tests go
// from a season to its rows, and from a row and the player's records to a claim state. Played
// replaces those records through Sync, so one test can walk a row through its states.
const RefDataTableText kSeasonRewards = {"RefChallengeModeSeasonRewards",
                                         R"({"c":["rate_id","type","cutline","reward_type","reward_ref_id","reward_amount"],"r":[
  [1,1,1,30,0,500],[2,1,2,30,0,400],[3,1,3,30,0,300],[4,1,10,30,0,150],[5,1,50,10,0,2000],[6,2,10,10,0,500]]})"};
// Seasons (2027, 1) and (2027, 4) only.
const RefDataTableText kPlayTime = {"RefChallengeModeAccTimeReward",
                                    R"({"c":["key","season_year","season_seq","season_acc_play_time","reward_type_0","reward_ref_id_0","reward_amount_0","reward_amount_view_option_0"],"r":[
  [1,2027,1,600,10,0,300,0],[2,2027,1,1800,30,0,20,0],[3,2027,4,754,10,0,200,0],[4,2027,4,6000,30,0,30,0]]})"};

class ChallengeSeasonTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    // The base goes first: it provides the engine and the ui_root used below.
    SocialScreenTest::SetUp();
    reftest::LoadTables({kSeasonRewards, kPlayTime});
    engine::GameObject* icons_object = engine.CreateGameObject("Icons");
    // The object stays inactive until its sprite list is filled, so the icon manager does not
    // become active with an empty list.
    icons_object->SetActive(false);
    auto* icons = icons_object->AddComponent<Others_IconsData_Manager>();
    // The order is part of the setup: ruby first, gold second. In the table test reward type 30
    // shows the first and type 10 the second.
    icons->sprite_payment = {std::make_shared<IconSprite>(IconSprite{"pay_ruby"}),
                             std::make_shared<IconSprite>(IconSprite{"pay_gold"})};
    icons_object->SetActive(true);
    info_ = ChallengeSeasonSamples::BuildSeasonInfo(*ui_root);
    info_->InitSingleton();
    info_->InitUserData();
  }
  // The lookup is dereferenced unchecked, so the key must be one of the rows 1 to 4 of kPlayTime.
  static const RefChallengeModeAccTimeReward& Row(int32_t key) {
    return *RefDataManager::GetRefData<RefChallengeModeAccTimeReward>(key);
  }
  // Reduces rows to their keys in the order given, so that a comparison covers the choice and the
  // order at once.
  static std::vector<int32_t> Keys(const std::vector<const RefChallengeModeAccTimeReward*>& rows) {
    std::vector<int32_t> keys;
    for (const auto* row : rows) keys.push_back(row->key);
    return keys;
  }
  // Sets the player's current season to 2027/4 with this play time. The received rewards are rows
  // of slot_id and season_acc_play_time; an empty array means nothing has been claimed.
  static void Played(int32_t tenths, const json& received) {
    Sync(json{{"/user",
               {{"/challengemode",
                 {{"", {{"c", {"cur_season_year", "cur_season_seq", "cur_season_acc_play_time"}}, {"r", {{2027, 4, tenths}}}}},
                  {"/acc", {{"/time", {{"/reward", {{"", {{"c", {"slot_id", "season_acc_play_time"}}, {"r", received}}}}}}}}}}}}}});
  }

  UIChellengeModeSeason_Info* info_ = nullptr;
};

TEST_F(ChallengeSeasonTest, TheTableShowsSingleRanksThenRangesAndTopSharesWithNoSeparatorUnderTheLast) {
  info_->Show();
  ui.Step(2);
  const auto& lines = info_->lines();
  ASSERT_EQ(lines.size(), 6u);
  // A range starts one above the cutline before it. Cutlines 1, 2, 3 give single ranks, 10 after 3
  // gives 4 to 10, and 50 after 10 gives 11 to 50. The row of type 2 reads its cutline as a
  // percentage.
  const std::vector<std::string> ranks = {"1<size=20>st</size>", "2<size=20>nd</size>", "3<size=20>rd</size>",
                                          "4<size=20>th</size> ~ 10<size=20>th</size>", "11<size=20>th</size> ~ 50<size=20>th</size>",
                                          "~ 10%"};
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]->txt_rank->text(), ranks[i]) << "line " << i;
    EXPECT_EQ(lines[i]->tr_line->activeSelf(), i + 1 < lines.size()) << "line " << i;
  }
  EXPECT_EQ(lines[4]->txt_amount->text(), "2000");
  EXPECT_EQ(lines[0]->icon_reward->sprite(), "pay_ruby");
  EXPECT_EQ(lines[4]->icon_reward->sprite(), "pay_gold");
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("challenge_season_table")));

  // The last row is an absolute one: open-ended.
  UIChellengeModeSeason_Info_Item& last = *lines[4];
  // With false the line loses its upper rank and its separator. The 11 still comes from the
  // cutline 10 of the row before it.
  last.Setup(*RefDataManager::GetRefData<RefChallengeModeSeasonRewards>(5), false);
  EXPECT_EQ(last.txt_rank->text(), "11<size=20>th</size> ~");
  EXPECT_FALSE(last.tr_line->activeSelf());
}

TEST_F(ChallengeSeasonTest, LinesAreMadeOnceAndWrittenAgainOnlyAfterALanguageChange) {
  info_->Show();
  ui.Step(1);
  info_->OnBtnClose();
  UIChellengeModeSeason_Info_Item* first = info_->lines()[0];
  // The scribble reveals a rewrite: it survives if Show leaves the line alone and disappears if
  // Show writes it. The rank text itself would not tell, being the same in both languages used
  // here.
  first->txt_rank->set_text("scribbled");
  info_->Show();
  EXPECT_EQ(info_->lines().size(), 6u) << "no second set of lines";
  EXPECT_EQ(first->txt_rank->text(), "scribbled") << "same language: untouched";
  info_->OnBtnClose();
  StringManager::set_cur_language_type(StringManager::KO);
  info_->Show();
  EXPECT_EQ(first->txt_rank->text(), "1<size=20>st</size>") << "rewritten in the new language";
  // The language is static state, so it is put back for the tests that follow.
  StringManager::set_cur_language_type(StringManager::EN);
}

// Season 2027/2 has no rows and takes 2027/1, the listed season before it. 2028/1 follows 2027/4
// and takes that. 2026/9 comes before all listed seasons and takes the last one, 2027/4. Season
// 0/0 stays 0/0.
TEST_F(ChallengeSeasonTest, ASeasonWithoutRowsTakesTheListedSeasonItFollowsOrTheLastOne) {
  using P = std::pair<int32_t, int32_t>;
  struct Case {
    P season, taken;
  };
  for (const Case& c : {Case{{2027, 2}, {2027, 1}}, Case{{2027, 4}, {2027, 4}}, Case{{2028, 1}, {2027, 4}},
                        Case{{2026, 9}, {2027, 4}}, Case{{2027, 1}, {2027, 1}}, Case{{0, 0}, {0, 0}}}) {
    EXPECT_EQ(Challenge_Extention::getCheckSeasonSeq(c.season.first, c.season.second), c.taken)
        << c.season.first << "/" << c.season.second;
  }
  EXPECT_EQ(Keys(Challenge_Extention::GetAccTimeRewards(2027, 2)), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Keys(Challenge_Extention::GetAccTimeRewards(2028, 1)), (std::vector<int32_t>{3, 4}));
  // The key of a year and a season splits back into the same pair, even for a season the table
  // does not list.
  EXPECT_EQ(Challenge_Extention::DecompositionKey(Challenge_Extention::MakeCheckKey(2027, 3)), (P{2027, 3}));

  // Replaces the table for the rest of the test, so it has to come after the checks on the listed
  // seasons.
  reftest::LoadTables({{"RefChallengeModeAccTimeReward", R"({"c":["key"],"r":[]})"}});
  EXPECT_EQ(Challenge_Extention::getCheckSeasonSeq(2027, 1), (P{0, 0})) << "nothing listed";
  EXPECT_TRUE(Challenge_Extention::GetAccTimeRewards(2027, 1).empty());
}

TEST_F(ChallengeSeasonTest, ARowsTimeReadsAsMinutesAndSecondsAndItsStateFollowsThePlayerRecords) {
  // 754 tenths are 75.4 s: one minute and 15 seconds, with the fraction dropped. 6000 tenths are
  // exactly ten minutes.
  EXPECT_EQ(Challenge_Extention::getAccTime(Row(3)), (std::pair<int32_t, int32_t>{1, 15}));
  EXPECT_EQ(Challenge_Extention::getAccTime(Row(4)), (std::pair<int32_t, int32_t>{10, 0}));
  // One tenth short of the 754 that row 3 asks for.
  Played(753, json::array());
  EXPECT_EQ(Challenge_Extention::getRewardState(Row(3)), Challenge_Extention::kNotReached);
  Played(754, json::array());
  EXPECT_EQ(Challenge_Extention::getRewardState(Row(3)), Challenge_Extention::kClaimable) << "reached exactly";
  // The received record carries the time 754 of row 3, which turns the same play time from
  // claimable into received.
  Played(754, json::array({json::array({1, 754})}));
  EXPECT_EQ(Challenge_Extention::getRewardState(Row(3)), Challenge_Extention::kReceived);
  // Row 4 asks for 6000, so neither the 754 played nor the claim on row 3 changes its state.
  EXPECT_EQ(Challenge_Extention::getRewardState(Row(4)), Challenge_Extention::kNotReached);
}

}  // namespace
}  // namespace socialscreen
