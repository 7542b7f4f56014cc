// The lobby's badges on the sample server: the battle tab's milestone mark
// within 36 hours of the season's end, the research points gained while the
// tree is closed, the sign-in reminder until the options screen closes, the
// unread notice count, the notice banners, the wardrobe's league gate and
// the community chat link.

#include "engine/app/Application.h"
#include "engine/ui/text/Text.h"
#include "net/http/MessageID.h"
#include "refdata/constants/ConstKeys.h"
#include "social/notices/NoticeFixture.h"
#include "tools/LobbyFixture.h"
#include "ui/screens/lobby/sidemenu/SideMenuLinks.h"
#include "ui/screens/lobby/sidemenu/UISideMenu.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/badges/CastleBadges.h"
#include "ui/screens/lobby/badges/MenuBadges.h"
#include "ui/screens/lobby/badges/ProgressBadges.h"
#include "engine/ui/graphics/Image.h"
#include "ui/screens/lobby/badges/UIMenu_Button_NewNotice.h"
#include "ui/framework/widgets/QWebImage.h"
#include "app/config/CDNConfig.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/EventData.h"
#include "userdata/league/LeagueData.h"

namespace clienttest {
namespace {

// The tests log in through Enter, fetch a lobby button by its instance() and call its refresh
// methods directly, then read whether its badge object is active. What a button would ask of other
// screens is answered by queries set through LobbyHooks, and what it reads about the player is
// written into UserDataManager. Both are reached through statics, so a test sets the answers first
// and refreshes after; a changed answer shows only at the next refresh or redraw. Where a reply
// from the server matters, it is set before Enter, because the login itself asks for it.
Util::DateTime g_now;
// A plain function, so its address can be given to SetUtcClock. It reads g_now at each call, which
// keeps the time still until a test assigns a new value.
Util::DateTime FrozenNow() { return g_now; }

class LobbyBadgesTest : public LobbyClientTest {
 protected:
  void Enter() {
    EnterLobby(120);  // the notices are asked for 1.5 s after the login
  }
  // Reads the badge's own flag, not the hierarchy's, so a badge counts as shown even while the
  // page or button above it is hidden.
  static bool Shown(const engine::GameObject* badge) { return badge->activeSelf(); }
};

TEST_F(LobbyBadgesTest, TheBattleTabMarksAClaimableMilestoneWithin36HoursOfTheSeasonsEnd) {
  Enter();
  // With the clock frozen the time left stays exactly what the test sets, so the case one second
  // over the limit does not depend on how fast the test runs.
  g_now = Util::UtcNow();
  Util::SetUtcClock(&FrozenNow);
  LobbyHooks::SetQuery("MilestoneManager_Client.CanGetCount", [] { return 1; });
  UserDataManager& data = UserDataManager::instance();
  UIMenu_Button_Battle* battle = UIMenu_Button_Battle::instance();
  // The limit itself counts: 129,600,000 ms left still shows the mark, 129,601,000 ms hides it.
  // The claimable count is 1 for both, so only the time decides.
  for (auto [ms, shown] : {std::pair{int64_t{36} * 3600 * 1000, true}, std::pair{int64_t{36} * 3600 * 1000 + 1000, false}}) {
    data.SetRemainTick(UserDataManager::kLeague, ms);
    data.NextSeasonTimeRenew(UserDataManager::kLeague);
    battle->UpdateNoti();
    EXPECT_EQ(Shown(battle->tr_get_milestone_noti), shown) << ms;
  }
  LobbyHooks::SetQuery("MilestoneManager_Client.CanGetCount", [] { return 0; });
  // One second is well inside the window, so the mark can now be hidden only by the count of 0.
  data.SetRemainTick(UserDataManager::kLeague, 1000);
  data.NextSeasonTimeRenew(UserDataManager::kLeague);
  battle->UpdateNoti();
  EXPECT_FALSE(Shown(battle->tr_get_milestone_noti)) << "nothing to claim";
}

// The steps in order: 3 points with the tree closed light the badge, opening the tree clears it at
// the same 3, a 4th gained while open leaves it dark, a 5th gained after closing lights it, and 0
// clears it.
TEST_F(LobbyBadgesTest, ResearchPointsLightTheBadgeOnlyWhenGainedWithTheTreeClosed) {
  Enter();
  UIMenu_Button_Research* research = UIMenu_Button_Research::instance();
  const auto& coin = UserDataManager::instance().coin();
  ASSERT_NE(coin, nullptr);
  bool tree_open = false;
  // tree_open is captured by reference, so the assignments below change the answer without setting
  // the query again.
  LobbyHooks::SetQuery("UIUserSkillTree.Shown", [&tree_open] { return tree_open ? 1 : 0; });
  research->InitUserData();
  coin->skill_point = 3;
  research->RefreshNoti();
  EXPECT_TRUE(Shown(research->tr_noti)) << "points held at the login";
  tree_open = true;
  research->RefreshNoti();
  EXPECT_FALSE(Shown(research->tr_noti)) << "the tree's own call when it shows";
  coin->skill_point = 4;
  research->RefreshNoti();
  EXPECT_FALSE(Shown(research->tr_noti)) << "gained with the tree open";
  tree_open = false;
  coin->skill_point = 5;
  research->RefreshNoti();
  EXPECT_TRUE(Shown(research->tr_noti)) << "gained with the tree closed";
  coin->skill_point = 0;
  research->RefreshNoti();
  EXPECT_FALSE(Shown(research->tr_noti)) << "spent";
}

TEST_F(LobbyBadgesTest, TheSignInReminderShowsUntilTheOptionsScreenFirstCloses) {
  Enter();
  UIMenu_Button_Option* option = UIMenu_Button_Option::instance();
  EXPECT_TRUE(Shown(option->alarm)) << "signed in nowhere, the side menu shown";
  LobbyHooks::SetQuery("UITutorial_TEST.IsRemainTutorialStep", [] { return 1; });
  option->check_n_UpdateAlarm();
  EXPECT_FALSE(Shown(option->alarm)) << "during the tutorial";
  LobbyHooks::SetQuery("UITutorial_TEST.IsRemainTutorialStep", [] { return 0; });
  LobbyHooks::Run("UISideMenu.ShowSideUI.On");  // the castle page: the button is up
  Frames(1);
  // The test does not call check_n_UpdateAlarm here, unlike the tutorial steps above. The alarm
  // can come back only through what the button does itself, when the tutorial no longer holds it
  // back.
  session->engine().ApplicationPause(true);
  session->engine().ApplicationPause(false);
  EXPECT_TRUE(Shown(option->alarm)) << "checked again on the way back from a pause";
  LobbyHooks::Run("UIMenu_Button_Option.SessionLock");
  EXPECT_FALSE(Shown(option->alarm));
  // The lock has to outlast both a fresh InitUserData and another check; if either cleared it, the
  // reminder would return within the same run.
  option->InitUserData();
  option->check_n_UpdateAlarm();
  EXPECT_FALSE(Shown(option->alarm)) << "for the rest of the run";
}

TEST_F(LobbyBadgesTest, NoNoticeLeavesTheCountHiddenAndOneEmptyBanner) {
  Enter();
  EXPECT_FALSE(Shown(UIMenu_Button_Notice::instance()->noti_root));
  UIMenu_Button_NewNotice* banners = UIMenu_Button_NewNotice::instance();
  EXPECT_TRUE(banners->initnoti);
  // An assertion that ends the test, since the lines below index the first item. The list is never
  // empty here: without notices it holds a single item with id 0 and no picture address.
  ASSERT_EQ(banners->_list_notice_item.size(), 1u);
  EXPECT_EQ(banners->_list_notice_item[0]->notice_id, 0);
  EXPECT_FALSE(banners->_list_notice_item[0]->img_notice->target_url().has_value()) << "an empty picture";
}

TEST_F(LobbyBadgesTest, AnUnreadNoticeIsCountedAndABannerNoticeGetsItsBanner) {
  // Set before Enter because the notices are asked for while Enter waits; set later, the login
  // would already have the default reply. The id 7 comes back below as the banner's notice_id.
  server->answers().SetOverride(MessageID::Notice_Query, [](const MsgPackMessage&) {
    return socialtest::NoticesReply({socialtest::MakeNotice(
        7, 4, -1000, 86400000, socialtest::NoticePayloadBytes({{"en", {{"image_url", "spring.png"}}}}))});
  });
  Enter();
  UIMenu_Button_Notice* notice = UIMenu_Button_Notice::instance();
  EXPECT_TRUE(Shown(notice->noti_root));
  EXPECT_EQ(notice->noti_count->text(), "1");
  // The banners were built when the side menu showed at the login, before
  // the notices came: the next login builds them anew.
  UIMenu_Button_NewNotice* banners = UIMenu_Button_NewNotice::instance();
  // Both calls are needed in this order to stand for a new login: the user data is reset first,
  // then the list is built from the notices now held.
  banners->InitUserData();
  banners->SetupNoticeBanner();
  Frames(5);
  ASSERT_EQ(banners->_list_notice_item.size(), 1u);
  EXPECT_EQ(banners->_list_notice_item[0]->notice_id, 7);
  const auto& url = banners->_list_notice_item[0]->img_notice->target_url();
  ASSERT_TRUE(url.has_value());
  // The notice carries only the file name under "en"; the banner puts the popup_image folder
  // before it and makes the full address from the CDN settings.
  EXPECT_EQ(*url, CDNConfig::makeURL(true, "popup_image/spring.png")) << "the English picture from the first CDN";
}

TEST_F(LobbyBadgesTest, TheWardrobeWaitsForTheThirdLeague) {
  Enter();
  LobbyHooks::SetQuery("SkinManager_Client.CheckAllNoti", [] { return 1; });
  UIMenu_Button_Wardrobe* wardrobe = UIMenu_Button_Wardrobe::instance();
  const auto& league = UserDataManager::instance().league();
  ASSERT_NE(league, nullptr);
  // The gate reads the highest league over all seasons, not the current one. The wardrobe has
  // something to report throughout, so 2 hiding the badge and 3 showing it come from the league
  // alone.
  league->total_season_max_league_ref_id = 2;
  wardrobe->RefreshNoti();
  EXPECT_FALSE(Shown(wardrobe->tr_noti));
  league->total_season_max_league_ref_id = 3;
  wardrobe->RefreshNoti();
  EXPECT_TRUE(Shown(wardrobe->tr_noti));
}

TEST_F(LobbyBadgesTest, TrophiesMarkTheAchievementsOutsideTheTutorialAndFeedTheCastleTab) {
  Enter();
  int ready = 2;
  int trophy_revision = 5;
  // Both answers are captured by reference, so the test can change the ready count and the
  // revision separately and see which of them causes a redraw.
  LobbyHooks::SetQuery("UIAchievement.CheckComplete", [&ready] { return ready; });
  LobbyHooks::SetQuery("TrophyData.Revision", [&trophy_revision] { return trophy_revision; });
  // The sample player holds a reached icon mission, whose own mark would keep
  // the badge lit; only the trophies are watched here.
  LobbyHooks::SetQuery("UIAchievement.show_player_icon_noti", [] { return 0; });
  LobbyHooks::SetQuery("UITutorial_TEST.IsRemainTutorialStep", [] { return 1; });
  UIMenu_Button_Achievement* trophies = UIMenu_Button_Achievement::instance();
  LobbyHooks::Run("UISideMenu.ShowSideUI.On");  // the castle page: the button is up and steps
  trophies->UpdateState();
  EXPECT_FALSE(Shown(trophies->tr_new)) << "unchanged during the tutorial";
  LobbyHooks::SetQuery("UITutorial_TEST.IsRemainTutorialStep", [] { return 0; });
  // The end of the tutorial does not redraw the badge by itself: the revision is still 5, so two
  // trophies stay unmarked until the remembered revision is reset.
  Frames(2);
  EXPECT_FALSE(Shown(trophies->tr_new)) << "the counter has not moved";
  LobbyHooks::Run("UIMenu_Button_Achievement.ResetRevision");
  Frames(2);
  EXPECT_TRUE(Shown(trophies->tr_new)) << "the next frame redraws";
  EXPECT_EQ(UIMenu_Button_CastleBottom::instance()->_achievement_noti_count, 2);
  ready = 0;
  // Moving the revision from 5 to 6 is what makes the button look at the count again; changing
  // ready alone would leave the badge lit.
  ++trophy_revision;
  Frames(2);
  EXPECT_FALSE(Shown(trophies->tr_new));
}

TEST_F(LobbyBadgesTest, TheRankingShowsTheLeaguePointsAndTheStoryAndAttendanceFollowTheirScreens) {
  Enter();
  UIMenu_Button_Ranking* ranking = UIMenu_Button_Ranking::instance();
  EXPECT_EQ(ranking->txt_score->text(), "320");
  // The score is written with its thousands grouped, so 12345 is drawn as 12,345. The text follows
  // the data only after UpdateState.
  UserDataManager::instance().league()->cur_point = 12345;
  ranking->UpdateState();
  EXPECT_EQ(ranking->txt_score->text(), "12,345");

  LobbyHooks::SetQuery("UIStory.active_clear_noti", [] { return 1; });
  LobbyHooks::Run("UIMenu_Button_Story.RefreshNotiState");
  EXPECT_TRUE(Shown(UIMenu_Button_Story::instance()->tr_story_noti));

  UIMenu_Button_Attendance* attendance = UIMenu_Button_Attendance::instance();
  attendance->CheckIcon();
  EXPECT_FALSE(Shown(attendance->tr_noti)) << "no open board";
  // An open board and something to claim on it are separate answers. The first also decides the
  // icon, which for the answer 2 is icon_side_menu_1; the second lights the mark.
  LobbyHooks::SetQuery("UIEventReward2.FirstOpenBoardSeed", [] { return 2; });
  LobbyHooks::SetQuery("UIEventReward2.FirstOpenBoardClaimable", [] { return 1; });
  attendance->CheckIcon();
  EXPECT_TRUE(Shown(attendance->tr_noti));
  EXPECT_EQ(attendance->icon_attendance->sprite(), "icon_side_menu_1");
}

// The link comes from the tables: it opens only on a listed host, and only
// after the first use's question (asked once, whatever the answer).
TEST_F(LobbyBadgesTest, TheCommunityChatLinkOpensOnlyOnAListedHostAfterItsQuestion) {
  Enter();
  // The host list is a static shared by the whole process, so it is kept here and put back at the
  // end for the tests that follow.
  const std::vector<std::string> hosts = SideMenuLinks::allowed_hosts;
  SideMenuLinks::allowed_hosts = {"127.0.0.1"};
  UIMenu_Button_Discord* chat = UIMenu_Button_Discord::instance();
  UISideMenu* side = UISideMenu::instance();
  EXPECT_TRUE(Shown(chat->tr_noti)) << "castle level 4, never used";
  player.reset();  // the test answers this popup itself
  side->OnBtnDiscord();
  EXPECT_TRUE(engine::Application::openedURLs().empty()) << "the first use asks first";
  EXPECT_FALSE(Shown(chat->tr_noti));
  // The first use is recorded when the question appears, before it is answered, which is why the
  // mark is already gone and the question will not come again.
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_FirstDiscordView, 0), 1);
  Frames(40);
  UIPopup* question = TopPopup();
  ASSERT_NE(question, nullptr);
  Driver().Tap(Driver().Centre(*question->button_list.back()->gameObject()));  // NO, then YES
  Frames(40);  // the answer comes once the popup has closed
  ASSERT_EQ(engine::Application::openedURLs().size(), 1u);
  EXPECT_EQ(engine::Application::openedURLs()[0], server->BaseUrl() + "/texts/community_chat.txt");
  side->OnBtnDiscord();
  EXPECT_EQ(engine::Application::openedURLs().size(), 2u) << "later uses open at once";
  // The link stays the same and only the list changes, so the count staying at 2 shows that the
  // host is checked at each press, not just at the first.
  SideMenuLinks::allowed_hosts = {"discord.gg"};
  side->OnBtnDiscord();
  EXPECT_EQ(engine::Application::openedURLs().size(), 2u) << "a host off the list never opens";
  SideMenuLinks::allowed_hosts = hosts;
}

}  // namespace
}  // namespace clienttest
