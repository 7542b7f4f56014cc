// The side menu in the assembled client: the bars follow the castle page,
// a second show changes nothing, the right bar's staggered slide-ins, the
// game-services panel unfolding and folding (and collapsing at once when
// the bars go), the attendance button led by the first daily attendance,
// the buttons' screens, the narrow-screen bar height and the link rule.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/SignIn.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/screens/history/HistoryHooks.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/lobby/sidemenu/SideMenuLinks.h"
#include "ui/screens/lobby/sidemenu/UISideMenu.h"
#include "ui/screens/stats/ranking/UIRanking.h"
#include "ui/screens/social/mail/UIMail.h"
#include "ui/screens/social/mail/UIMail_Box.h"
#include "ui/screens/social/mail/UIMail_Item.h"
#include "social/mail/UserMail.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"

namespace clienttest {
namespace {

// Exercises the side menu inside the running lobby, by real taps and by calling its button
// handlers directly, and checks the bars, panels and screens that result. Enter leaves the client
// on the battle tab with the bars hidden, so tests that need them go on with ToCastle. Some tests
// replace a lobby hook to count calls, while others leave the client's own hooks in place and let
// the real screens open. Sign-in state, the opened-link record and the allowed hosts are shared
// beyond a single test, so the tests that change them reset or restore them.
class LobbySideMenuTest : public LobbyClientTest {
 protected:
  void Enter() {
    EnterLobby(30);
    side = UISideMenu::instance();
    ASSERT_NE(side, nullptr);
  }
  void ToCastle() {
    auto driver = Driver();
    driver.Tap(driver.Centre(*UIMenu::instance()->btns_menu_bottom[0]->gameObject()));
    Frames(20);
  }
  // Setting a counting action takes the place of the hook's own action, so the counted work itself
  // is not done in that test.
  void Count(const std::string& name) {
    LobbyHooks::SetAction(name, [this, name] { ++counts[name]; });
  }
  UISideMenu* side = nullptr;
  std::map<std::string, int> counts;
};

TEST_F(LobbySideMenuTest, TheBarsComeWithTheCastlePageAndASecondShowChangesNothing) {
  Enter();
  EXPECT_FALSE(side->bars_shown()) << "the battle tab";
  // Counting starts before the move to the castle page, so the refresh made by the first show is
  // included in the 1 expected below.
  Count("UIMenu_Button_DailyQuest.RefreshNoti");
  Count("UIMenu_Button_NewNotice.SetupNoticeBanner");
  ToCastle();
  EXPECT_TRUE(side->bars_shown());
  EXPECT_TRUE(side->right_bar->activeSelf());
  EXPECT_TRUE(side->right_bottom->activeSelf());
  EXPECT_EQ(counts["UIMenu_Button_DailyQuest.RefreshNoti"], 1);
  side->ShowSideUI(true);
  EXPECT_EQ(counts["UIMenu_Button_DailyQuest.RefreshNoti"], 1) << "already shown: no badge refresh";
  EXPECT_EQ(counts["UIMenu_Button_NewNotice.SetupNoticeBanner"], 1);
  Driver().Screenshot("side_menu_castle");
}

TEST_F(LobbySideMenuTest, TheShownRightSlotsSlideInFiftyMillisecondsApart) {
  Enter();
  ToCastle();
  // Three right slots shown, the rest and the bottom group hidden.
  for (engine::GameObject* slot : side->btns_right) slot->SetActive(false);
  for (int i : {1, 2, 4}) side->btns_right[static_cast<size_t>(i)]->SetActive(true);
  for (int i = 0; i < side->right_bottom->childCount(); ++i) side->right_bottom->GetChild(i)->SetActive(false);
  // A value the spacing would not produce, used as a marker: a slot that still has 9 afterwards
  // was left untouched.
  for (ShowAnimation* ani : side->_list_right_ani) ani->startDelay = 9.0f;
  side->RefreshSetupShowDelay();
  std::vector<float> shown_delays;
  for (ShowAnimation* ani : side->_list_right_ani) {
    // The animation sits on a child of the slot, so it is the parent's active state that tells
    // whether the slot is shown.
    if (ani->gameObject()->parent()->activeSelf()) {
      shown_delays.push_back(ani->startDelay);
    } else {
      EXPECT_FLOAT_EQ(ani->startDelay, 9.0f) << "a hidden slot keeps its delay";
    }
  }
  ASSERT_EQ(shown_delays.size(), 3u);
  // The delay grows by 0.05 s per shown slot, not per slot number: slots 1, 2 and 4 get 0, 0.05
  // and 0.10, and hidden slot 3 leaves no gap.
  EXPECT_FLOAT_EQ(shown_delays[0], 0.0f);
  EXPECT_FLOAT_EQ(shown_delays[1], 0.05f);
  EXPECT_FLOAT_EQ(shown_delays[2], 0.10f);
}

TEST_F(LobbySideMenuTest, TheServicesPanelUnfoldsFoldsAndCollapsesAtOnceWithTheBars) {
  // Set before the lobby is entered, so the achievement slot can already follow the signed-in
  // state when the bars come up.
  platform::SignIn::SetPrimaryActive(true);
  Enter();
  ToCastle();
  EXPECT_TRUE(side->btns_right[UISideMenu::kAchievementSlot]->activeSelf()) << "signed in to the game services";
  engine::GameObject* panel = side->canvas_play_google->gameObject();
  auto* rect = panel->GetComponent<engine::RectTransform>();
  side->OnBtnPlayGoogle();
  EXPECT_TRUE(side->_google_expand);
  Frames(20);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FLOAT_EQ(rect->size().x, UISideMenu::kPanelWide);
  EXPECT_FLOAT_EQ(side->canvas_play_google->alpha(), 1.0f);
  Driver().Screenshot("side_menu_services_panel");
  side->OnBtnPlayGoogle();
  Frames(20);
  EXPECT_FALSE(panel->activeSelf()) << "folded: hidden once narrow";
  EXPECT_FLOAT_EQ(rect->size().x, UISideMenu::kPanelNarrow);

  // Two frames leave the unfolding under way when the bars are hidden. The checks follow with no
  // frames in between, so the panel has to be gone within the call itself.
  side->OnBtnPlayGoogle();
  Frames(2);
  side->ShowSideUI(false);
  EXPECT_FALSE(side->_google_expand);
  EXPECT_FALSE(panel->activeSelf()) << "the bars' hide collapses the panel without its animation";
  side->OnBtnPlayAchievement();
  EXPECT_EQ(platform::SignIn::calls().back(), "show achievements");
  // The sign-in state and its call record are static and would otherwise carry over into later
  // tests.
  platform::SignIn::Reset();
}

TEST_F(LobbySideMenuTest, TheButtonsOpenTheirScreens) {
  Enter();
  ToCastle();
  UISideMenu* m = side;
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"UIOption", [m] { m->OnBtnOption(); }},
      {"UIRanking", [m] { m->OnBtnRanking(); }},
      {"UIBattleLog", [m] { m->OnBtnBattleRecord(); }},
      {"UINotice", [m] { m->OnBtnNotice(); }},
      {"UIMail", [m] { m->OnBtnMail(); }},
      {"UIAchievement", [m] { m->OnBtnAchievements(); }},
      {"UIEventReward2", [m] { m->OnBtnSequenceEvent(); }},
      {"UIWardrobe", [m] { m->OnBtnWardrobe(); }},
      {"UIUserSkillTree", [m] { m->OnBtnResearch(); }},
      {"UIDailyQuest", [m] { m->OnBtnDailyQuest(); }},
      {"UIDeck", [m] { m->OnBtnManagementCastle(); }},
  };
  for (const auto& [screen, press] : cases) {
    int shown = 0;
    // The counting action replaces the screen's own Show, so the press is checked without opening
    // the screen.
    LobbyHooks::SetAction(std::string(screen) + ".Show", [&shown] { ++shown; });
    press();
    EXPECT_EQ(shown, 1) << screen;
    // The action holds a reference to the local `shown`, which ends with this round, so it has to
    // be removed before then.
    LobbyHooks::SetAction(std::string(screen) + ".Show", {});
  }
  // The last case, UIDeck, is the press that hides the bars, and no other press follows it.
  EXPECT_FALSE(side->bars_shown()) << "the card collection hides the bars while it shows";
}

// Tapped as a player would, with the client's own hooks: Mail opens the mail
// box; the sub-menu button unfolds its row and folds it again, and a tab
// press folds it too.
TEST_F(LobbySideMenuTest, MailOpensTheMailBoxAndTheSubmenuFoldsItsRow) {
  Enter();
  ToCastle();
  auto driver = Driver();
  driver.Tap("UISideMenu/RightBottom/Mail/Body/Button");
  UIMail* mail = UIMail::instance();
  ASSERT_NE(mail, nullptr);
  FramesUntil([&] { return mail->gameObject()->activeInHierarchy(); }, 60);
  Frames(30);
  driver.Screenshot("side_menu_mail");
  EXPECT_EQ(mail->cur_tab(), 0) << "the mail box tab";
  mail->OnBtnClose();
  Frames(20);
  EXPECT_FALSE(mail->gameObject()->activeSelf());

  engine::GameObject& row = driver.Get("UISideMenu/RightBottom/SubmenuRow");
  EXPECT_FALSE(row.activeSelf());
  driver.Tap("UISideMenu/RightBottom/Submenu/Body/Button");
  Frames(10);
  EXPECT_TRUE(row.activeSelf()) << "the first press unfolds the row";
  driver.Screenshot("side_menu_submenu");
  driver.Tap("UISideMenu/RightBottom/Submenu/Body/Button");
  Frames(10);
  EXPECT_FALSE(row.activeSelf()) << "the second folds it";
  driver.Tap("UISideMenu/RightBottom/Submenu/Body/Button");
  Frames(10);
  // The row must be open here, or the check after the tab press would pass without anything having
  // been folded.
  ASSERT_TRUE(row.activeSelf());
  driver.Tap(driver.Centre(*UIMenu::instance()->btns_menu_bottom[3]->gameObject()));
  Frames(10);
  EXPECT_FALSE(row.activeSelf()) << "a tab press folds the row";
}

// A claimed mail's reward flies from its row to the account bar's counter,
// and the row goes once it has landed.
TEST_F(LobbySideMenuTest, AClaimedMailsRewardFliesToItsCounter) {
  Enter();
  ToCastle();
  Driver().Tap("UISideMenu/RightBottom/Mail/Body/Button");
  UIMail_Box* box = UIMail_Box::instance();
  ASSERT_NE(box, nullptr);
  // Searches the list anew on each call, because the rows arrive some frames after the box opens.
  // Entries that are null or have no mail yet are skipped.
  const auto ruby_row = [box]() -> UIMail_Item* {
    for (UIMail_Item* item : box->item_list()) {
      if (item != nullptr && item->user_mail() != nullptr && item->user_mail()->reward_type == 30) return item;
    }
    return nullptr;
  };
  FramesUntil([&] { return ruby_row() != nullptr; }, 600, true);
  UIMail_Item* row = ruby_row();
  ASSERT_NE(row, nullptr) << "the sample's level-up reward mail";
  // The slot id is copied before the claim, so the mail can be looked up later without relying on
  // the row object still showing it.
  const int32_t slot = row->user_mail()->slot_id;
  UIRewardRoot* fly = UIRewardRoot::instance();
  ASSERT_NE(fly, nullptr);
  row->OnBtnClaim();
  FramesUntil([&] { return fly->gameObject()->activeInHierarchy(); }, 600, true);
  Frames(20);
  Driver().Screenshot("mail_reward_fly");
  // A mail counts as listed only while an active row carries its slot id, so a row that is hidden
  // or reused for another mail no longer counts.
  const auto listed = [box, slot] {
    for (UIMail_Item* item : box->item_list()) {
      if (item != nullptr && item->gameObject()->activeSelf() && item->user_mail() != nullptr &&
          item->user_mail()->slot_id == slot) {
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(listed()) << "the row stays while its reward flies";
  FramesUntil([&] { return !listed(); }, 600);
  EXPECT_FALSE(listed()) << "the landed reward's row goes";
}

// A replay started from the battle log over the ranking keeps the ranking
// open under it, as the log itself stays.
TEST_F(LobbySideMenuTest, AReplayFromTheBattleLogKeepsTheRankingOpen) {
  Enter();
  ToCastle();
  side->OnBtnRanking();
  Frames(2);
  UIRanking* ranking = UIRanking::instance();
  ASSERT_NE(ranking, nullptr);
  ASSERT_TRUE(ranking->gameObject()->activeSelf());
  UIBlurredBackground* background = ranking->background;
  ASSERT_NE(background, nullptr);
  // The snapshot has to exist beforehand, or the final check could not tell a kept one from one
  // that was never taken.
  ASSERT_NE(background->screen_textue_backup(), nullptr);
  const auto& keep = HistoryHooks::Get().keep_ranking_open;
  ASSERT_TRUE(keep);
  keep();
  // The replay hides the lobby: the kept ranking keeps its snapshot.
  background->gameObject()->SetActive(false);
  // Hiding the background after the keep-open hook has run must leave the snapshot in place, so
  // the ranking still has its backdrop when the lobby returns.
  EXPECT_NE(background->screen_textue_backup(), nullptr);
}

// Only the first daily attendance leads the button: open shows it, complete
// keeps it hidden even when a later one is open.
TEST_F(LobbySideMenuTest, TheAttendanceButtonFollowsTheFirstDailyAttendance) {
  Enter();
  engine::GameObject* slot = side->btns_right[UISideMenu::kAttendanceSlot];
  // Status 0 is open and 1 is complete. With {1, 0} the first attendance is complete and the
  // second open, and the button must stay hidden.
  for (const auto& [statuses, shown] : std::vector<std::pair<std::vector<int>, bool>>{{{0}, true}, {{1, 0}, false}}) {
    // The slot starts hidden in each round, so the first case passes only if RenewAttendanceData
    // turns it on.
    slot->SetActive(false);
    nlohmann::ordered_json reply;
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    // Rows are numbered from 1 in list order, so the first status belongs to attendance 1, the one
    // that decides.
    for (size_t i = 0; i < statuses.size(); ++i) rows.push_back({static_cast<int>(i + 1), 1, statuses[i]});
    reply["sync_data"]["/user"]["/attendance"][""] = {{"c", {"attend_id", "attend_step", "status"}}, {"r", rows}};
    LobbyReply::ApplySyncData(*ReplyJson::Pack(reply), "test attendance");
    side->RenewAttendanceData();
    EXPECT_EQ(slot->activeSelf(), shown) << statuses.size() << " attendances";
  }
}

TEST(SideMenuLayout, OnlyANarrowScreenLiftsTheBars) {
  // 500 by 1000 is a ratio of 0.5, narrow enough to lift the bars from 0 to 388. 1080 by 1920 is
  // 0.5625 and keeps the given height, and so does an empty size, which has no ratio to work out.
  EXPECT_FLOAT_EQ(UISideMenu::BarY({500, 1000}, 0.0f), 388.0f);
  EXPECT_FLOAT_EQ(UISideMenu::BarY({1080, 1920}, 10.0f), 10.0f) << "0.5625 leaves them";
  EXPECT_FLOAT_EQ(UISideMenu::BarY({0, 0}, 10.0f), 10.0f);
}

TEST(SideMenuLinks, OnlyHttpsOnAListedHostOpens) {
  // The list of hosts is static, so it is copied here and put back at the end. The loop uses
  // EXPECT, which carries on after a mismatch, so the restore is still reached.
  const std::vector<std::string> hosts = SideMenuLinks::allowed_hosts;
  SideMenuLinks::allowed_hosts = {"discord.gg", "www.youtube.com"};
  struct Case {
    const char* url;
    bool opens;
  };
  for (const Case& c : std::vector<Case>{
           {"https://discord.gg/abc", true},
           {"HTTPS://Discord.GG/abc", true},
           {"https://discord.gg:443/abc?x=1", true},
           {"https://www.youtube.com", true},
           {"http://discord.gg/abc", false},
           {"https://evil.example/discord.gg", false},
           {"https://discord.gg@evil.example/", false},
           {"https://discord.gg.evil.example/", false},
           {"javascript:alert(1)", false},
           {"file:///etc/passwd", false},
           {"https://", false},
           {"", false},
       }) {
    // Cleared for each address, so the count below is 1 or 0 for this address alone and confirms
    // that the returned value agrees with what was really opened.
    engine::Application::ClearOpenedURLs();
    EXPECT_EQ(SideMenuLinks::Open(c.url), c.opens) << c.url;
    EXPECT_EQ(engine::Application::openedURLs().size(), c.opens ? 1u : 0u) << c.url;
  }
  SideMenuLinks::allowed_hosts = hosts;
}

}  // namespace
}  // namespace clienttest
