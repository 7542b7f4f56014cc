// The lobby of the assembled client on the sample server: the page it opens
// on, the tabs that move between pages and close what stands over them, the
// timers that poll only while it shows, the account reset, the tab locks of
// the tutorial and of flying icons, the grey-out, the tutorial's skip, and
// pictures of its states.

#include <map>

#include "app/LobbyState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/widgets/Button.h"
#include "net/http/MessageID.h"
#include "refdata/constants/ConstKeys.h"
#include "tools/LobbyFixture.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "userdata/UserDataManager.h"
#include "userdata/RefreshInterval.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/sidemenu/UISideMenu.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"

namespace clienttest {
namespace {

// A screen of later work as the lobby sees it: shown or not, and how often
// it was closed.
struct FakeScreen {
  bool shown = false;
  // Counts close calls, including those that arrive while the screen is not shown.
  int closed = 0;
};

class LobbyTest : public LobbyClientTest {
 protected:
  void Enter() {
    EnterLobby(30);
  }
  static UIMain* main() { return UIMain::instance(); }
  static UIMenu* menu() { return UIMenu::instance(); }
  static UIMenuPage* page() { return UIMenuPage::instance(); }
  // The tests below use 0 for the castle, 1 for the shop and 3 for battle. The index is not
  // range-checked here, so it must stay from 0 to below kTabCount.
  static UIMenu_Button* tab(int i) { return menu()->btns_menu_bottom[static_cast<size_t>(i)]; }
  // Goes through a tap at the tab's centre and not its handler, so a locked tab ignores it as it
  // would for a player. Two frames let the press take effect.
  void TapTab(int i) {
    auto driver = Driver();
    driver.Tap(driver.Centre(*tab(i)->gameObject()));
    Frames(2);
  }
  FakeScreen& Fake(const std::string& name) {
    FakeScreen& fake = fakes_[name];
    LobbyHooks::SetScreen(
        name, [&fake] { return fake.shown ? 1 : 0; }, [&fake] { fake.shown = true; },
        [&fake] {
          fake.shown = false;
          ++fake.closed;
        },
        [&fake] { fake.shown = true; });
    return fake;
  }
  // Looks at the whole parent chain, so the page also counts as hidden when only something above
  // it is switched off.
  static bool BattlePageShown() { return UIMainBattle::instance()->gameObject()->activeInHierarchy(); }
  // Reads the button's enabled switch, which the tutorial and flying-icon locks use. The grey-out
  // works on interactable instead, so this does not tell whether the menu is greyed.
  static bool TabUsable(int i) { return tab(i)->GetComponent<engine::Button>()->enabled(); }
  static bool TabGrey(int i) { return tab(i)->frame->materialName().find("Grayscale") != std::string::npos; }
  // The notification polls among the time-based requests.
  int Polls() const {
    int n = 0;
    for (const auto& r : server->answers().requests()) {
      // The message id alone is not enough, as a request with another value is not a notification
      // poll. Each match adds 1 and everything else adds 0.
      n += r->getLong(NetConst::Message_ID) == MessageID::TimeBasedContent_Refresh && r->getLong("value") == 0x8000;
    }
    return n;
  }

  // The hooks keep references to these records. A std::map never moves its elements when others
  // are added, so a test may register several fakes and keep using the first.
  std::map<std::string, FakeScreen> fakes_;
};

TEST_F(LobbyTest, TheLobbyOpensOnTheBattleTabAndItsTabsMoveBetweenPages) {
  Enter();
  EXPECT_EQ(page()->GetCurPage(), UIMenuPage::kBattle);
  EXPECT_TRUE(tab(3)->selected());
  EXPECT_EQ(tab(3)->frame->sprite(), "button_frame_tab_lit");
  EXPECT_EQ(tab(0)->frame->sprite(), "button_frame_tab");
  EXPECT_FALSE(tab(0)->txt_name->gameObject()->activeSelf());
  EXPECT_TRUE(BattlePageShown());
  EXPECT_FALSE(UISideMenu::instance()->bars_shown());
  EXPECT_EQ(UIAccount::instance()->account_name->text(), "Sample Player");
  EXPECT_TRUE(main()->is_finish_startup());
  EXPECT_TRUE(LobbyState::is_finish_startup) << "the root's reminders may be scheduled";
  Driver().Screenshot("lobby_battle_tab");

  // The castle: the page goes, the side menu's bars come.
  FakeScreen& deck = Fake("UIDeck");
  TapTab(0);
  EXPECT_EQ(page()->GetCurPage(), UIMenuPage::kCastle);
  EXPECT_FALSE(BattlePageShown());
  EXPECT_TRUE(UISideMenu::instance()->bars_shown());
  EXPECT_TRUE(tab(0)->selected());
  EXPECT_FALSE(tab(3)->selected());
  // The deck was never shown, yet it was closed: every page move closes it. That makes the count a
  // measure of page moves, used again for the two re-presses below.
  EXPECT_EQ(deck.closed, 1);
  Driver().Screenshot("lobby_castle_tab");
  // The castle again moves the page again.
  TapTab(0);
  EXPECT_EQ(deck.closed, 2);
  EXPECT_EQ(page()->GetCurPage(), UIMenuPage::kCastle);

  // Battle again, then a re-press closes the profile over it and keeps the page.
  TapTab(3);
  EXPECT_TRUE(BattlePageShown());
  EXPECT_EQ(deck.closed, 3);
  FakeScreen& profile = Fake("UIProfile");
  profile.shown = true;
  TapTab(3);
  EXPECT_FALSE(profile.shown);
  EXPECT_EQ(deck.closed, 3) << "a re-press does not move the page";
  EXPECT_TRUE(BattlePageShown());

  // The shop page: its screen shows and the castle pauses.
  FakeScreen& shop = Fake("UICashShop");
  // Checked before the shop opens, so that the true after the tap comes from the shop page and not
  // from an earlier state.
  EXPECT_FALSE(main()->IsUIWorking());
  TapTab(1);
  EXPECT_TRUE(shop.shown);
  EXPECT_TRUE(main()->IsUIWorking());
  EXPECT_FALSE(BattlePageShown());
}

// At the tutorial's sixth stage a tab press only sounds and closes the
// penalty-guard popup and the sub-menu row.
TEST_F(LobbyTest, AtTheTutorialsSixthStageTheTabsOnlySound) {
  Enter();
  LobbyHooks::SetQuery("UITutorial_TEST.IsRemainTutorialStep", [] { return 1; });
  LobbyHooks::SetQuery("UITutorial_TEST.StageIndex", [] { return 6; });
  FakeScreen& guard = Fake("UIPenaltyGuardInfo");
  guard.shown = true;
  TapTab(0);
  EXPECT_FALSE(guard.shown);
  EXPECT_EQ(page()->GetCurPage(), UIMenuPage::kBattle);
  EXPECT_EQ(menu()->CurrentSelectedMenu(), 3);
  // A tutorial step still remains, but at stage 7 the same tap moves the page. The stage number is
  // what holds the tabs, not the unfinished tutorial alone.
  LobbyHooks::SetQuery("UITutorial_TEST.StageIndex", [] { return 7; });
  TapTab(0);
  EXPECT_EQ(page()->GetCurPage(), UIMenuPage::kCastle);
}

TEST_F(LobbyTest, NoPageOpensTheBattleTabAndTheStartLeavesTheBattlePageForTheShow) {
  Enter();
  // The lobby's start sets page 3 without showing the battle page.
  main()->Hide();
  UIMainBattle::instance()->HideNLockAni();
  // With true as the second argument the page index becomes battle while the page object stays
  // hidden. Showing it is left to the lobby's Show.
  page()->MoveToPage(UIMenuPage::kBattle, true);
  EXPECT_FALSE(UIMainBattle::instance()->gameObject()->activeSelf());
  // No page at all: every tab deselected, then the battle tab pressed.
  page()->cur_index = -1;
  menu()->SetSelectedBtnState(0);
  // Show finds no current page and presses the battle tab itself, which restores the page, the
  // selection and the menu's index together.
  main()->Show();
  Frames(2);
  EXPECT_EQ(page()->GetCurPage(), UIMenuPage::kBattle);
  EXPECT_EQ(menu()->CurrentSelectedMenu(), 3);
  EXPECT_TRUE(tab(3)->selected());
  EXPECT_FALSE(tab(0)->selected());
  EXPECT_TRUE(BattlePageShown());
  // Outside the five pages: everything closed, nothing shown.
  page()->MoveToPage(9, false);
  // 9 lies past the last page, so the move ends after closing the old one.
  EXPECT_FALSE(BattlePageShown());
  EXPECT_TRUE(page()->GetHideBack());
}

TEST_F(LobbyTest, TheNotificationPollRunsASecondAfterTheShowAndNeverWhileHidden) {
  Enter();
  // The sample login names 60 s for the poll and nothing for the support.
  EXPECT_EQ(main()->_add_notify_time, 60.0f);
  EXPECT_EQ(main()->_add_support_time, 180.0f);

  main()->Hide();
  // Polls sent while entering the lobby are already counted, so the checks compare against this
  // baseline and not against zero. The 200 frames that follow are over 3 s, longer than the
  // one-second delay after a show.
  const int before = Polls();
  Frames(200);
  EXPECT_EQ(Polls(), before) << "a hidden lobby sends nothing";
  EXPECT_EQ(main()->_next_update_private_support, 0.0f);

  main()->Show();
  const float shown_at = UIMain::Now();
  EXPECT_FLOAT_EQ(main()->_next_update_private_support, shown_at + 1.0f) << "after a hide: a second later";
  // 55 frames are about 0.92 s, just short of the second. The next 15 bring it to about 1.17 s, by
  // which time exactly one poll must have gone out.
  Frames(55);
  EXPECT_EQ(Polls(), before);
  Frames(15);
  ASSERT_EQ(Polls(), before + 1);
  Frames(5);
  // The bit is lowered once the reply has come. The next time is then set about 60 s ahead, and
  // the limit of 55 leaves room for the frames already run.
  EXPECT_EQ(main()->_send_mask & UIMain::kPrivateNotify, 0u);
  EXPECT_GT(main()->_next_update_private_notify, UIMain::Now() + 55.0f);
  Frames(120);
  EXPECT_EQ(Polls(), before + 1) << "the next poll waits the interval after the reply";
}

TEST_F(LobbyTest, IntervalsTheServerLeftAtZeroTakeTheirDefaultsAndTimersFireOnlyOncePassed) {
  Enter();
  const auto& intervals = UserDataManager::instance().refresh_interval();
  ASSERT_NE(intervals, nullptr);
  intervals->Set("_user_notify", 0);
  intervals->Set("guild_cardsupport", 0);
  // The intervals are read here and kept in the lobby's own fields, so changing the stored values
  // has no effect until this runs. Zero becomes 10 s for the notification poll and 180 s for the
  // support.
  main()->InitUserData();
  EXPECT_EQ(main()->_add_notify_time, 10.0f);
  EXPECT_EQ(main()->_add_support_time, 180.0f);

  // Strict: a timer standing at this frame's time waits for the next.
  main()->_next_update_one_second = 0.0f;
  main()->_next_update_private_support = 0.0f;
  main()->_next_update_private_notify = UIMain::Now();
  // Update is called directly, without a frame, so the clock still equals the timer and the
  // comparison is exact. One millisecond earlier, below, is already enough to fire.
  main()->Update();
  EXPECT_EQ(main()->_send_mask & UIMain::kPrivateNotify, 0u);
  main()->_next_update_private_notify = UIMain::Now() - 0.001f;
  main()->Update();
  // No frame has run since the call, so the bit is raised on sending and not on the reply.
  EXPECT_NE(main()->_send_mask & UIMain::kPrivateNotify, 0u) << "the poll is on its way";
}

TEST_F(LobbyTest, AnInFlightPollBlocksTheNextUntilTheMaskIsRefreshed) {
  Enter();
  // Raising the bit by hand imitates a poll whose reply has not come. CheckUserNotify then sends
  // nothing, and after ReFreshMask the same call sends one.
  main()->_send_mask |= UIMain::kPrivateNotify;
  const int before = Polls();
  main()->CheckUserNotify();
  Frames(3);
  EXPECT_EQ(Polls(), before);
  main()->ReFreshMask();
  main()->CheckUserNotify();
  Frames(3);
  EXPECT_EQ(Polls(), before + 1);
}

TEST_F(LobbyTest, TheAccountResetWritesEveryListedPreference) {
  Enter();
  using namespace Const;
  // 7 differs from every value the reset writes, so a preference it skips shows up in the checks.
  for (int32_t key : {PrefID_Card_ObtainInfo, PrefID_FirstPlugView, PrefID_FirstDiscordView, PrefID_LuckySpinViewCount}) {
    LocalPref::setInt(key, 7);
  }
  LocalPref::setString(PrefID_CardBookmarkList, "1,2");
  for (int32_t key : {PrefID_PlayCountRankedMatch, PrefID_WinCountRankedMatch, PrefID_Funnel_Tutorial_Step,
                      PrefID_Funnel_Tutorial_StepForce, PrefID_Record_DIsable_Value, PrefID_DailyQuest_ShowBanner}) {
    LocalPref::setIntPrivate(key, 7);
  }
  LocalPref::setBoolPrivate(PrefID_Record_Disable_Option, true);
  LocalPref::setStringPrivate(PrefID_LastLoginDate, "2026-01-01 00:00:00");
  // 400 days ahead is later than any time the reset could take from the present clock, so a date
  // left untouched fails the comparisons below.
  const Util::DateTime later = Util::UtcNow() + std::chrono::hours(24 * 400);
  LocalPref::setDateTimePrivate(PrefID_GuildLastChatTime, later);
  LocalPref::setDateTime(PrefID_LoginNotiLook, later);

  main()->ResetClient_Account();
  // Reading with 9 as the default separates three outcomes: 0 was written, 7 was left alone, and 9
  // means that the key is missing.
  for (int32_t key : {PrefID_Card_ObtainInfo, PrefID_FirstPlugView, PrefID_FirstDiscordView, PrefID_LuckySpinViewCount}) {
    EXPECT_EQ(LocalPref::getInt(key, 9), 0);
  }
  EXPECT_EQ(LocalPref::getString(PrefID_CardBookmarkList, "x"), "");
  EXPECT_EQ(LocalPref::getIntPrivate(PrefID_PlayCountRankedMatch, 9), 0);
  EXPECT_EQ(LocalPref::getIntPrivate(PrefID_WinCountRankedMatch, 9), 0);
  // The two tutorial funnel steps go back to -1, unlike the counters, which go to 0.
  EXPECT_EQ(LocalPref::getIntPrivate(PrefID_Funnel_Tutorial_Step, 9), -1);
  EXPECT_EQ(LocalPref::getIntPrivate(PrefID_Funnel_Tutorial_StepForce, 9), -1);
  EXPECT_EQ(LocalPref::getIntPrivate(PrefID_Record_DIsable_Value, 9), 0);
  EXPECT_EQ(LocalPref::getIntPrivate(PrefID_DailyQuest_ShowBanner, 9), 0);
  EXPECT_FALSE(LocalPref::getBoolPrivate(PrefID_Record_Disable_Option, true));
  // This key is removed and not overwritten, so the caller's default comes back.
  EXPECT_EQ(LocalPref::getStringPrivate(PrefID_LastLoginDate, "gone"), "gone");
  // The chat time goes back more than a hundred years, so any real chat message is newer than it.
  EXPECT_LT(LocalPref::getDateTimePrivate(PrefID_GuildLastChatTime, later), Util::UtcNow() - std::chrono::hours(24 * 365 * 100));
  // This key and the shop's below were not set beforehand. If the reset did not write them, the
  // default would come back and fail the check.
  EXPECT_LT(LocalPref::getDateTimePrivate(PrefID_DailyQuest_ShowBanner_ResetTime, later), Util::UtcNow());
  EXPECT_LT(LocalPref::getDateTime(PrefID_LoginNotiLook, later), later);
  EXPECT_LT(LocalPref::getDateTime(PrefID_ShopNotiLook, later), later);
}

TEST_F(LobbyTest, TheTutorialLocksEveryTabButBattleOrOnlyTheMiddleOnes) {
  Enter();
  menu()->SetDisableButtonForTutorial(true, 3);
  for (int i : {0, 1, 2, 4}) {
    EXPECT_FALSE(TabUsable(i)) << i;
    EXPECT_TRUE(TabGrey(i)) << i;
  }
  EXPECT_TRUE(TabUsable(3));
  EXPECT_FALSE(TabGrey(3));
  Frames(2);
  Driver().Screenshot("lobby_tabs_locked_for_the_tutorial");

  // Called while the first lock still holds. Tab 0 becomes usable again, so each call sets the
  // state of every tab anew and does not add to the earlier lock.
  menu()->SetDisableButtonForTutorial(true, 1);
  for (int i : {1, 2, 4}) EXPECT_FALSE(TabUsable(i)) << i;
  for (int i : {0, 3}) {
    EXPECT_TRUE(TabUsable(i)) << i;
    EXPECT_FALSE(TabGrey(i)) << i;
  }
  menu()->SetDisableButtonForTutorial(false, 1);
  for (int i = 0; i < UIMenu::kTabCount; ++i) EXPECT_TRUE(TabUsable(i)) << i;
}

TEST_F(LobbyTest, FlyingIconsHoldTheTabsUntilHalfASecondAfterTheLast) {
  Enter();
  menu()->SetMoveIconCount(3);
  for (int i = 0; i < UIMenu::kTabCount; ++i) EXPECT_FALSE(TabUsable(i));
  // Each landing takes one off the count, so two calls bring 3 down to 1.
  menu()->OnMoveIconComplete();
  menu()->OnMoveIconComplete();
  // 40 frames are about 0.67 s, longer than the half-second release delay. The tabs are still
  // held, so the delay starts only with the last icon.
  Frames(40);
  EXPECT_FALSE(TabUsable(0)) << "two of three have landed";
  menu()->OnMoveIconComplete();
  EXPECT_EQ(menu()->move_icon_count(), 0);
  Frames(24);  // 0.4 s
  EXPECT_FALSE(TabUsable(0));
  // Together with the 24 frames before, this is 0.6 s after the last landing, past the half
  // second.
  Frames(12);
  for (int i = 0; i < UIMenu::kTabCount; ++i) EXPECT_TRUE(TabUsable(i)) << i;
}

TEST_F(LobbyTest, TheGreyOutTakesTheMenuAndGivesShadowsBackBlack) {
  Enter();
  // A shadow under a tab's name, gathered as the menu's own.
  auto* shadow_text = engine::GameObject::Create("Name_shadow", tab(2)->gameObject())->AddComponent<engine::RichText>();
  // Must be in the list before the grey-out, which handles the texts gathered there.
  menu()->_list_child_tmp.push_back(shadow_text);

  menu()->SetGrayScale(true);
  EXPECT_FALSE(tab(1)->GetComponent<engine::Button>()->interactable());
  EXPECT_TRUE(TabGrey(1));
  // The cast is unchecked, so it relies on the tab's name being a RichText.
  EXPECT_FLOAT_EQ(static_cast<engine::RichText*>(tab(1)->txt_name)->color().r, UIMenu::kGreyText);
  Frames(2);
  Driver().Screenshot("lobby_menu_greyed");

  menu()->SetGrayScale(false);
  EXPECT_TRUE(tab(1)->GetComponent<engine::Button>()->interactable());
  EXPECT_FALSE(TabGrey(1));
  // Leaving the grey-out does not paint every text alike: the shadow returns to black and the
  // tab's name to white.
  EXPECT_EQ(shadow_text->color(), (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(tab(1)->txt_name->color(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(LobbyTest, TheTutorialsSkipTellsTheServerTheTutorialIsOver) {
  Enter();
  // Saves made while entering may already be recorded, so only the increase is checked.
  const int before = Requests(MessageID::TutorialStepSequence_Save);
  // The skip is a coroutine, so it has to be started on the menu and given frames to run before
  // its request can be expected.
  menu()->StartCoroutine(menu()->SkipTutorial());
  Frames(10);
  ASSERT_EQ(Requests(MessageID::TutorialStepSequence_Save), before + 1);
  // A sequence of -1 in place of a step number is what reports the tutorial as over.
  EXPECT_EQ(LastRequest(MessageID::TutorialStepSequence_Save)->getLong("seq"), -1);
  EXPECT_EQ(page()->GetCurPage(), UIMenuPage::kBattle);
}

}  // namespace
}  // namespace clienttest
