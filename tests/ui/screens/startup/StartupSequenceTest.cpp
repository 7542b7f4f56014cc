// The start-up screen's own parts: the maintenance and blacklist popups, the
// loading gauge and its percentage, the splash logo and the back key.

#include <chrono>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/startup/StartupFixture.h"

namespace startuptest {
namespace {

// Drives the start-up screen's popup routines, gauge and logo with canned server data and checks
// what the player would read. Run starts a routine and hands back a flag that turns true once the
// routine has ended; Settle comes between an action and its checks, so that popups and flag have
// caught up. The gauge and logo tests count single frames of 0.02 seconds instead, because they
// check values partway through a change.
TEST_F(StartupTest, MaintenanceShowsTheWholeMinutesLeftAtLeastFive) {
  struct Case {
    // Negative for an end time already past, which still shows the least wait of 5 minutes.
    std::chrono::seconds left;
    const char* wait;
  };
  // Half a minute over each whole minute: truncation, not rounding.
  const Case cases[] = {{std::chrono::seconds(3 * 60 + 30), "Please connect again in 5 min."},
                        {-std::chrono::seconds(600), "Please connect again in 5 min."},
                        {std::chrono::seconds(60 * 60 + 30), "Please connect again in 60 min."},
                        {std::chrono::seconds(61 * 60 + 30), "Please connect again in 1 h 1 min."},
                        {std::chrono::seconds(125 * 60 + 30), "Please connect again in 2 h 5 min."}};
  for (const Case& c : cases) {
    ServerStatus::current().status = 2;
    // Taken from the clock on each pass. The spare half minute absorbs the time the test itself
    // takes: 61:30 left still truncates to 61, shown as 1 h 1 min, while 60 is still written in
    // minutes.
    ServerStatus::current().maintenance_end_time = Util::UtcNow() + c.left;
    ServerStatus::current().maintenance_message_content_map["en"] = {"https://status.example/maint", "Down for work"};
    auto done = Run(startup->_ShowMaintenancePopup());
    Settle();
    EXPECT_EQ(PopupText(), std::string("Down for work\n") + c.wait);
    EXPECT_FALSE(*done);
    // The link button opens the content's address; the routine ends once the popup is closed.
    TapPopupButton(StringManager::FindSystemUIString("POPUP_MAINTENANCE_BUTTON_URL"));
    Settle();
    EXPECT_TRUE(*done);
    // Stops here if nothing was opened, since back() on an empty list is undefined.
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    EXPECT_EQ(engine::Application::openedURLs().back(), "https://status.example/maint");
  }
}

TEST_F(StartupTest, MaintenanceLinkOtherThanHttpsOpensNothing) {
  ServerStatus::current().status = 2;
  ServerStatus::current().maintenance_message_content_map["en"] = {"javascript:alert(1)", "Down"};
  auto done = Run(startup->_ShowMaintenancePopup());
  Settle();
  TapPopupButton(StringManager::FindSystemUIString("POPUP_MAINTENANCE_BUTTON_URL"));
  Settle();
  // The refused address must not leave the routine hanging: the tap still ends it.
  EXPECT_TRUE(*done);
  EXPECT_TRUE(engine::Application::openedURLs().empty());
}

TEST_F(StartupTest, APermanentBlacklistShowsTheMessageAsItIsATimedOneFillsTheTimeLeft) {
  // Both replies carry the same text and 26 hours, so the permanent flag alone decides whether {0}
  // is filled.
  auto ack = [](int permanent) {
    auto reply = Reply(NetConst::ErrorCode::IN_BLACKLIST);
    reply->put("blacklist_message", MsgPackValue(std::string("Banned for {0}")));
    reply->put("blacklist_permanent", MsgPackValue(int32_t{permanent}));
    reply->put("blacklist_remain_hours", MsgPackValue(int64_t{26}));
    return reply;
  };
  Run(startup->_ShowBlackList(ack(1)));
  Settle();
  EXPECT_EQ(PopupText(), "Banned for {0}");
  // Closes the first popup so that the next PopupText reads the second.
  Tap(*OpenPopups().back()->button_list.front()->gameObject());
  Settle();
  Run(startup->_ShowBlackList(ack(0)));
  Settle();
  EXPECT_EQ(PopupText(), "Banned for " + StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(26 * 3600)));
}

TEST_F(StartupTest, TheGaugeGlidesUpDropsAtOnceAndSnapsTheLastFewThousandths) {
  startup->Show();
  startup->loading_root->SetActive(true);
  startup->SetGauge(0.4f, false);
  Frames(1);
  EXPECT_GT(startup->_cur_gauge, 0.0f);
  EXPECT_LT(startup->_cur_gauge, 0.4f);
  Frames(60);
  EXPECT_FLOAT_EQ(startup->_cur_gauge, 0.4f);
  EXPECT_EQ(startup->loading_percent->text(), "40%");
  EXPECT_FLOAT_EQ(startup->loading_gauge->fillAmount(), 0.4f);
  // A restart: the lower target is taken on the next frame.
  startup->SetGauge(0.0f, false);
  Frames(1);
  EXPECT_EQ(startup->_cur_gauge, 0.0f);
  EXPECT_EQ(startup->loading_percent->text(), "0%");
  // Jumps to 0.497, then glides: the gap of 0.003 is closed whole in one frame. Left at 0.4999,
  // the text would truncate to 49%.
  startup->SetGauge(0.497f, true);
  startup->SetGauge(0.5f, false);
  Frames(1);
  EXPECT_EQ(startup->_cur_gauge, 0.5f);
  EXPECT_EQ(startup->loading_percent->text(), "50%");
}

TEST_F(StartupTest, ASetGaugeTruncatesItsPercentage) {
  // 99.9 is cut to 99, so 100% never shows early. With true the text changes within the call,
  // without a frame.
  startup->SetGauge(0.999f, true);
  EXPECT_EQ(startup->loading_percent->text(), "99%");
}

TEST_F(StartupTest, TheLogoIsGone2Point4SecondsAfterItAppeared) {
  startup->ShowLogo();
  EXPECT_TRUE(startup->logo_active());
  // The limit is frame 120; the checks stand two frames either side of it.
  Frames(118);  // 2.36 s
  EXPECT_TRUE(startup->logo_active());
  Frames(4);  // 2.44 s
  EXPECT_FALSE(startup->logo_active());
}

TEST_F(StartupTest, TheBackKeyDoesNothingWhileTheStartupScreenIsOnTop) {
  startup->Show();
  Frames(2);
  Back();
  Settle();
  EXPECT_TRUE(OpenPopups().empty());
}

}  // namespace
}  // namespace startuptest
