// The game-mode tab on the sample server: the free-hero bubble from the
// third ranked match, hidden on the social and game-mode tabs and after a
// "no"; the challenge badge held back until the next local midnight.

#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/DeviceTimeZone.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/badges/UIMenu_Button_SingleMode.h"
#include "userdata/LocalPref.h"

namespace clienttest {
namespace {

// Drives the game-mode button through its refresh methods and reads back whether its bubble and
// badge are active. Enter logs in and hands the test the button; the tests then write the play
// count, the current tab or the clock directly and refresh. The badge test also fixes the time
// zone and the clock, which the two TearDowns put back.
Util::DateTime g_now;
Util::DateTime FrozenNow() { return g_now; }

class LobbyGameModeTabTest : public LobbyClientTest {
 protected:
  void Enter() {
    EnterLobby(10);
    modes = UIMenu_Button_SingleMode::instance();
    ASSERT_NE(modes, nullptr);
    // A practice reward still to be paid.
    const nlohmann::ordered_json table = {{"", {{"c", {"acc_point", "paid"}}, {"r", {{10, false}}}}}};
    // The reward goes in by the client's own sync path, as a table with column names under "c" and
    // rows under "r": here acc_point 10, paid false.
    LobbyReply::ApplySyncData(
        *ReplyJson::Pack({{"sync_data", {{"/user", {{"/singlemode", {{"/accreward", table}}}}}}}}), "test");
  }
  void TearDown() override {
    platform::DeviceTimeZone::SetFixedOffset(std::nullopt);
    LobbyClientTest::TearDown();
  }
  bool Bubble() const { return modes->tr_bubble_free_hero->activeSelf(); }
  UIMenu_Button_SingleMode* modes = nullptr;
};

TEST_F(LobbyGameModeTabTest, TheBubbleComesWithTheThirdRankedMatchAndHidesOnTheSocialAndModeTabs) {
  Enter();
  // Both sides of the threshold: 2 matches keep the bubble hidden, 3 show it.
  for (auto [played, shown] : {std::pair{2, false}, std::pair{3, true}}) {
    LocalPref::setIntPrivate(Const::PrefID_PlayCountRankedMatch, played);
    modes->RefreshBubbleFreeHero();
    EXPECT_EQ(Bubble(), shown) << played << " ranked matches";
  }
  UIMenu::instance()->_current_menu = 2;
  modes->RefreshBubbleFreeHero();
  EXPECT_FALSE(Bubble()) << "on the social tab";
  // Back on 3, the tab EnterLobby waits for, with the count still 3: the tab alone had hidden the
  // bubble.
  UIMenu::instance()->_current_menu = 3;
  modes->RefreshBubbleFreeHero();
  EXPECT_TRUE(Bubble());
}

TEST_F(LobbyGameModeTabTest, ANoToTheExplanationHidesTheBubbleUntilItIsAllowedAgain) {
  Enter();
  LocalPref::setIntPrivate(Const::PrefID_PlayCountRankedMatch, 3);
  modes->RefreshBubbleFreeHero();
  ASSERT_TRUE(Bubble());
  Driver().Tap(*modes->tr_bubble_free_hero);
  TapPopupButton(StringManager::FindUIString("POPUP_COMMON_BUTTON_NO"));
  Frames(30);
  EXPECT_FALSE(Bubble());
  modes->RefreshBubbleFreeHero();
  EXPECT_FALSE(Bubble()) << "not allowed after a no";
  modes->set_show_bubble(true);
  modes->RefreshBubbleFreeHero();
  EXPECT_TRUE(Bubble());
  EXPECT_TRUE(modes->_confirm_tootip) << "later presses go straight to practice";
}

TEST_F(LobbyGameModeTabTest, TheChallengeBadgeHiddenBeforeMidnightMayShowAgainAfterIt) {
  Enter();
  platform::DeviceTimeZone::SetFixedOffset(std::chrono::seconds{0});
  Util::SetUtcClock(&FrozenNow);
  // Midnight UTC, which is also local midnight because the offset is fixed at zero.
  const auto day = std::chrono::time_point_cast<Util::Ticks>(
      std::chrono::sys_days{std::chrono::year{2026} / std::chrono::December / 30});
  struct Case {
    std::chrono::minutes hidden_at;
    bool shown_next_day;
  };
  // Minutes from the start of the 30th: 1439 is 23:59 that day, 1441 is 00:01 on the 31st. The
  // last refresh comes at 00:05 on the 31st, so a midnight has passed since the first hiding but
  // not since the second.
  for (const Case& c : {Case{std::chrono::minutes{23 * 60 + 59}, true}, Case{std::chrono::minutes{24 * 60 + 1}, false}}) {
    // Clears what the round before left, or its hiding would carry over into this case.
    LocalPref::removePrivate(Const::PrefID_Menu_Button_Challenge_Noti);
    modes->tr_challenge_noti->SetActive(false);
    g_now = day + c.hidden_at - std::chrono::hours{1};
    modes->RefreshChallengeNoti(true);
    ASSERT_TRUE(modes->tr_challenge_noti->activeSelf());
    g_now = day + c.hidden_at;
    modes->RefreshChallengeNoti(false);
    ASSERT_FALSE(modes->tr_challenge_noti->activeSelf());
    g_now = day + std::chrono::hours{24} + std::chrono::minutes{5};
    modes->RefreshChallengeNoti(true);
    EXPECT_EQ(modes->tr_challenge_noti->activeSelf(), c.shown_next_day) << c.hidden_at.count();
  }
}

}  // namespace
}  // namespace clienttest
