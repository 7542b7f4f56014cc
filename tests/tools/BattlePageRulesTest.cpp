// The battle page's frame on the sample server: which timeline plays after a
// redraw (a rank won, the tutorial's stages), the narrow-screen shift, the
// hero model held back under the shop notice, the rookie-league check, and
// the quest panel's bubble and season countdown.

#include <chrono>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/league/RefLeague.h"
#include "refdata/league/RefLeagueGroup.h"
#include "tools/LobbyFixture.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/battle/MainBattle_SelectedHero.h"
#include "ui/screens/lobby/battle/MainBattle_UserInfo.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/lobby/battle/UIMainBattle_QuestInfo.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace clienttest {
namespace {

// Calls the battle page's methods directly in a live lobby and reads back the state they leave:
// active timelines, play counts, positions, labels and colours. Enter has to run first, since it
// fetches `page` and gives the player the league that later point gains and season countdowns
// build on. Answers that other screens would give are supplied through LobbyHooks, and user data
// is written in place. Changes to shared reference rows and to the screen size are put back
// afterwards. The quest panel's tests extend the same fixture.
class BattlePageRulesTest : public LobbyClientTest {
 protected:
  void Enter() {
    EnterLobby(30);
    page = UIMainBattle::instance();
    ASSERT_NE(page, nullptr);
    // Six timelines make 0 to 5 the valid indices; the past-the-end test below relies on 6 being
    // the first one outside.
    ASSERT_EQ(page->playable_directors.size(), 6u);
    // A league of the sample tables (the sample player has none), taken in
    // as a login would.
    League().cur_league_ref_id = kIronLeague;
    // Must follow the league assignment: the page takes its starting state from the user data
    // here, so that the first redraw counts no points as won.
    page->InitUserData();
  }
  static constexpr int kIronLeague = 4;
  static UserLeague& League() { return *UserDataManager::instance().league(); }
  // The timelines left active, by index.
  std::vector<int> Active() const {
    // The whole list is returned so that comparing it with a one-element vector proves two things:
    // the expected timeline is on, and the others are off.
    std::vector<int> active;
    for (size_t i = 0; i < page->playable_directors.size(); ++i) {
      if (page->playable_directors[i]->gameObject()->activeSelf()) active.push_back(static_cast<int>(i));
    }
    return active;
  }
  // Counts are cumulative, so a caller compares a snapshot from before a redraw with one from
  // after. This catches a timeline that was played and then replaced within one redraw, which
  // Active cannot show.
  std::vector<int> Plays() const {
    std::vector<int> plays;
    for (const engine::PlayableDirector* t : page->playable_directors) plays.push_back(t->play_count());
    return plays;
  }
  // The stage and sub-step are captured by value because the hooks are called after this function
  // has returned. Steps are reported as remaining for whatever stage is given, so stage 2 in the
  // tests is still a running tutorial.
  void Tutorial(int stage, int sub_step) {
    LobbyHooks::SetQuery("UITutorial_TEST.IsRemainTutorialStep", [] { return 1; });
    LobbyHooks::SetQuery("UITutorial_TEST.StageIndex", [stage] { return stage; });
    LobbyHooks::SetQuery("UITutorial_TEST.SubStepIndex", [sub_step] { return sub_step; });
  }

  UIMainBattle* page = nullptr;
};

TEST_F(BattlePageRulesTest, PointsWonPlayTheRankWinTimelineOnceUnlessTheLeagueShowsAsARank) {
  Enter();
  page->UpdateMainBattle();
  EXPECT_EQ(Active(), std::vector<int>{UIMainBattle::t_normal}) << "no points won since the login";
  // The first redraw after the gain uses it up: the next one, with the points unchanged, is back
  // to the normal timeline.
  League().cur_point += 10;
  page->UpdateMainBattle();
  EXPECT_EQ(Active(), std::vector<int>{UIMainBattle::t_rank_win});
  page->UpdateMainBattle();
  EXPECT_EQ(Active(), std::vector<int>{UIMainBattle::t_normal}) << "the points were remembered";

  // The table hands out const rows, hence the cast. The row is shared reference data, so the flag
  // is cleared right after the one redraw that needs it.
  auto* league = const_cast<RefLeague*>(League().cur_ref_league());
  ASSERT_NE(league, nullptr);
  league->view_as_rank = true;
  // A fresh gain is needed here. The earlier one is already used up, and without a new one the
  // normal timeline would play whatever the flag says.
  League().cur_point += 10;
  page->UpdateMainBattle();
  league->view_as_rank = false;
  EXPECT_EQ(Active(), std::vector<int>{UIMainBattle::t_normal}) << "a league shown as a rank";
}

TEST_F(BattlePageRulesTest, TheTutorialStagesChooseTheirOwnTimelines) {
  Enter();
  struct Case {
    int stage;
    int sub_step;
    std::vector<int> played;  // timelines played by the redraw
    int active;
  };
  // Sub-steps 7 and 8 pin the boundary within stage 5: at 7 the redraw plays t_tuto_1 and t_tuto_2
  // and leaves only the second active, at 8 it plays t_tuto_3 alone. The cases run in turn on one
  // page, so each also starts from the timeline the previous one left.
  const std::vector<Case> cases = {
      {4, 0, {UIMainBattle::t_tuto_1}, UIMainBattle::t_tuto_1},
      {5, 7, {UIMainBattle::t_tuto_1, UIMainBattle::t_tuto_2}, UIMainBattle::t_tuto_2},
      {5, 8, {UIMainBattle::t_tuto_3}, UIMainBattle::t_tuto_3},
      {6, 0, {UIMainBattle::t_tuto_3}, UIMainBattle::t_tuto_3},
      {2, 0, {UIMainBattle::t_normal}, UIMainBattle::t_normal},
  };
  for (const Case& c : cases) {
    Tutorial(c.stage, c.sub_step);
    const std::vector<int> before = Plays();
    page->UpdateMainBattle();
    const std::vector<int> after = Plays();
    std::vector<int> played;
    for (size_t i = 0; i < after.size(); ++i) {
      // The result lists each timeline once and in index order, so it shows neither repeated plays
      // nor the order of playing.
      if (after[i] > before[i]) played.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(played, c.played) << "stage " << c.stage << " sub-step " << c.sub_step;
    EXPECT_EQ(Active(), std::vector<int>{c.active}) << "stage " << c.stage << " sub-step " << c.sub_step;
  }
}

TEST_F(BattlePageRulesTest, TheLastTutorialTimelineRedrawsTheHeroAndAnIndexPastTheEndDoesNothing) {
  Enter();
  int banners = 0;
  // The banner check is counted as a side effect that tells the timelines apart: the normal one
  // and the index past the end leave the count at 0, the last tutorial one raises it to 1.
  LobbyHooks::SetAction("UIDailyQuest.CheckNShowCompleteBanner", [&banners] { ++banners; });
  page->PlayTimeLine(UIMainBattle::t_normal);
  page->PlayTimeLine(6);
  EXPECT_EQ(Active(), std::vector<int>{UIMainBattle::t_normal});
  EXPECT_EQ(banners, 0);
  page->PlayTimeLine(UIMainBattle::t_tuto_4);
  EXPECT_EQ(Active(), std::vector<int>{UIMainBattle::t_tuto_4});
  EXPECT_EQ(banners, 1);
  EXPECT_TRUE(page->playable_directors[UIMainBattle::t_tuto_4]->playing());
}

TEST_F(BattlePageRulesTest, NarrowScreensMoveThreePanelsRightButNotAtTheEdge) {
  Enter();
  engine::Screen& screen = session->engine().screen();
  // `screen` refers to the engine's own size, which the loop overwrites, so the original is kept
  // as a copy and written back at the end.
  const engine::Screen saved = screen;
  struct Case {
    engine::Screen size;
    float shift;
  };
  // By width over height, 540/1080 = 0.5 is narrow and shifts by 30, 560/1000 = 0.56 is the edge
  // and stays, and 1080/1920 = 0.5625 stays too.
  for (const Case& c : {Case{{540, 1080}, 30.0f}, Case{{560, 1000}, 0.0f}, Case{{1080, 1920}, 0.0f}}) {
    // Positions are read anew for each case, so the 30 left over from the first case is not
    // counted against the next.
    const float x = page->mainbattle_userinfo->gameObject()->transform().localPosition().x;
    const float quest_x = page->mainbattle_questInfo->gameObject()->transform().localPosition().x;
    screen = c.size;
    page->MoveForNarrowScreen();
    EXPECT_FLOAT_EQ(page->mainbattle_userinfo->gameObject()->transform().localPosition().x, x + c.shift)
        << c.size.width << "x" << c.size.height;
    EXPECT_FLOAT_EQ(page->mainbattle_questInfo->gameObject()->transform().localPosition().x, quest_x)
        << "the quest panel stays";
  }
  screen = saved;
}

TEST_F(BattlePageRulesTest, TheShopNoticeHoldsTheHeroBackButAHideAlwaysGoesThrough) {
  Enter();
  engine::GameObject* front = page->mainbattle_selected_hero->tr_foward_ui;
  bool notice = true;
  // The hook captures `notice` by reference, so the test lifts the notice later just by changing
  // the variable.
  LobbyHooks::SetQuery("UIShopNotice.Shown", [&notice] { return notice ? 1 : 0; });
  page->DelayActiveSkin(0.0f, false);
  EXPECT_FALSE(front->activeSelf());
  page->DelayActiveSkin(0.0f, true);
  EXPECT_FALSE(front->activeSelf()) << "under the notice";
  notice = false;
  // With the notice gone, only the delay holds the hero back. It runs out over engine frames, so
  // the front is still hidden straight after the call and visible once 20 frames have passed.
  page->DelayActiveSkin(0.2f, true);
  EXPECT_FALSE(front->activeSelf()) << "not before its delay";
  Frames(20);
  EXPECT_TRUE(front->activeSelf());
}

TEST_F(BattlePageRulesTest, TheRookieCheckOpensTheRankingOrDropsItselfBehindAPopup) {
  Enter();
  int rankings = 0;
  LobbyHooks::SetAction("UIRanking.Show", [&rankings] { ++rankings; });
  // Two is one short of the count of three used below, at which the check goes ahead.
  LocalPref::setIntPrivate(Const::PrefID_League_Group_Battle_Count, 2);
  page->Check_n_RookiePopup();
  Frames(5);
  EXPECT_EQ(rankings, 0) << "two matches in the group start nothing";

  LocalPref::setIntPrivate(Const::PrefID_League_Group_Battle_Count, 3);
  bool searching = true;
  LobbyHooks::SetQuery("UISearchOpponent.Shown", [&searching] { return searching ? 1 : 0; });
  page->Check_n_RookiePopup();
  Frames(20);
  EXPECT_EQ(rankings, 0) << "waits while the search screen is up";
  // The check is not called again here: the call made while the search screen was up is still
  // waiting, and opens the ranking once the query answers 0.
  searching = false;
  Frames(10);
  EXPECT_EQ(rankings, 1);

  UIPopupRoot::instance()->SpawnPopup(UIPopupRoot::BuiltInType::Ok, "t", "a popup", nullptr, nullptr);
  page->Check_n_RookiePopup();
  Frames(10);
  EXPECT_EQ(rankings, 1);
  // The fallback passed is 0, so reading -1 proves that the value was really stored.
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_League_Group_Battle_Count, 0), -1) << "the check is dropped";
}

TEST_F(BattlePageRulesTest, TheEarlyAccessListIsNotRebuiltAtASecondLogin) {
  Enter();
  // The value is a marker written over the list. Enter has already run InitUserData once, so the
  // call below is the second, and a rebuild would replace the marker.
  page->list_earlyaccess_hero = {12345};
  page->InitUserData();
  EXPECT_EQ(page->list_earlyaccess_hero, std::vector<int>{12345});
}

// The quest panel and its season countdown.
class BattlePageQuestTest : public BattlePageRulesTest {
 protected:
  void EnterQuest() {
    Enter();
    quest = page->mainbattle_questInfo;
    ASSERT_NE(quest, nullptr);
  }
  // A countdown shown for the player's group, `seconds` (and half of one)
  // before the season changes.
  void SeasonEndsIn(int64_t seconds) {
    // The group comes from the league set in Enter, so Enter must have run. The row is shared
    // reference data, and TearDown clears the flag set on it here.
    group_ = const_cast<RefLeagueGroup*>(RefDataManager::GetRefData<RefLeagueGroup>(League().cur_ref_league_group_id()));
    ASSERT_NE(group_, nullptr);
    group_->view_season_remain_time = true;
    quest->cur_league_group = group_;
    UserDataManager& data = UserDataManager::instance();
    // The tick is in milliseconds: 36 hours gives 129600 * 1000 + 500 = 129600500. The extra half
    // second keeps the whole seconds from dropping below `seconds` while the test runs.
    data.SetRemainTick(UserDataManager::kLeague, seconds * 1000 + 500);
    data.NextSeasonTimeRenew(UserDataManager::kLeague);
  }
  // `group_` stays null in tests that never call SeasonEndsIn, hence the check.
  void TearDown() override {
    if (group_ != nullptr) group_->view_season_remain_time = false;
    BattlePageRulesTest::TearDown();
  }
  UIMainBattle_QuestInfo* quest = nullptr;
  RefLeagueGroup* group_ = nullptr;
};

TEST_F(BattlePageQuestTest, TheTutorialHidesTheBubbleAndARedrawFoldsTheListButKeepsItsLines) {
  EnterQuest();
  quest->UpdateMainBattle();
  EXPECT_TRUE(quest->btn_quest->gameObject()->activeSelf());
  quest->OnBtnDetail();
  EXPECT_TRUE(quest->tr_detail_root->activeSelf());
  const int revision = quest->_mainBattle_revision;
  // The marker text survives only if the redraw does not write the lines again. The revision is
  // compared as well, to show that the quests did not change in between.
  quest->arr_quest_item[0]->txt_quest_desc->set_text("kept");
  quest->UpdateMainBattle();
  EXPECT_FALSE(quest->tr_detail_root->activeSelf()) << "the list folds at every redraw";
  EXPECT_EQ(quest->_mainBattle_revision, revision);
  EXPECT_EQ(quest->arr_quest_item[0]->txt_quest_desc->text(), "kept") << "same quest revision, lines untouched";

  Tutorial(2, 0);
  quest->UpdateMainBattle();
  EXPECT_FALSE(quest->btn_quest->gameObject()->activeSelf());
}

TEST_F(BattlePageQuestTest, TheCountdownTurnsToTheLeagueColourAtThirtySixHoursAndHidesWithoutItsGroupFlag) {
  EnterQuest();
  struct Case {
    int64_t seconds;
    bool league_colour;
  };
  // The two cases lie one second apart: 129601 seconds keeps the ordinary colour, 129600 already
  // takes the league colour.
  for (const Case& c : {Case{36 * 3600 + 1, false}, Case{36 * 3600, true}}) {
    SeasonEndsIn(c.seconds);
    quest->UpdateSeasonEnd();
    ASSERT_TRUE(quest->tr_seasonEnd->activeSelf());
    const engine::Color colour = quest->txt_seasonEnd_time->color();
    // Only the green channel is compared, and against the expected flag, so the check fails both
    // when the colour turns too early and when it does not turn.
    EXPECT_EQ(colour.g == Const::LeaugePointFontColors[1].g, c.league_colour) << c.seconds;
    EXPECT_TRUE(quest->img_noti_stats[0]->gameObject()->activeSelf()) << "nothing to claim";
    EXPECT_FALSE(quest->tr_outlineEffect->activeSelf());
  }
  EXPECT_NE(quest->txt_seasonEnd_time->text().find("Season ends in"), std::string::npos);
  group_->view_season_remain_time = false;
  quest->UpdateSeasonEnd();
  EXPECT_FALSE(quest->tr_seasonEnd->activeSelf());
  // The flag goes back on first, so that the negative remaining time is the only reason left for
  // the countdown to hide.
  group_->view_season_remain_time = true;
  UserDataManager::instance().SetRemainTick(UserDataManager::kLeague, -5000);
  UserDataManager::instance().NextSeasonTimeRenew(UserDataManager::kLeague);
  quest->UpdateSeasonEnd();
  EXPECT_FALSE(quest->tr_seasonEnd->activeSelf()) << "the change is past";
}

TEST_F(BattlePageQuestTest, WithNothingToClaimTheSeasonButtonTogglesTheBubbleAndStaysUsable) {
  EnterQuest();
  quest->UpdateMainBattle();
  ASSERT_TRUE(quest->_state_seasonEnd);
  quest->OnBtnSeasonEnd();
  EXPECT_FALSE(quest->_state_seasonEnd);
  EXPECT_TRUE(quest->btn_season_end->interactable());
  // The timer is cleared so that the 3 seconds read below must come from the second press.
  quest->_seasonEnd_onEnable_time = 0.0f;
  quest->OnBtnSeasonEnd();
  EXPECT_TRUE(quest->_state_seasonEnd);
  EXPECT_FLOAT_EQ(quest->_seasonEnd_onEnable_time, 3.0f);
  // The animator's parameter has to follow the toggled state: 1 goes with the bubble switched on.
  EXPECT_EQ(quest->anim_sesaon_end->GetFloat(quest->id_season_end), 1.0f);
}

}  // namespace
}  // namespace clienttest
