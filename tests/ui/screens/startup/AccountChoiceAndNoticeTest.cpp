// The account choice and the test-phase notice.

#include <chrono>

#include "engine/log/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/screens/startup/StartupFixture.h"
#include "userdata/account/UserGameData.h"

namespace startuptest {
namespace {

// Drives the account choice and the test-phase notice on the fixture's screens. The choice runs as
// a coroutine on the start-up screen and hands its answer to a callback, so the tests alternate
// taps with frames to see when the answer arrives. The notice reads the time through a replaceable
// UTC clock; its test points that clock at g_now, moves it by hand and puts the previous clock
// back at the end.
std::shared_ptr<UserGameData> Account(const std::string& name, int level) {
  auto data = std::make_shared<UserGameData>();
  data->name = name;
  data->castle_level = level;
  return data;
}

TEST_F(StartupTest, NoKeepsTheChoiceOpenAndTheAnswerComesOnceThePopupHasClosed) {
  UIChooseAccount* choose = screens.choose_account;
  int chosen = 0;
  startup->Show();
  startup->StartCoroutine(choose->Show(2, Account("Old", 7), -1, Account("New", 2), [&](int r) { chosen = r; }));
  Settle();
  EXPECT_EQ(choose->old_pid_icon->sprite(), "icon_pid_google");
  EXPECT_FALSE(choose->current_pid_icon->gameObject()->activeSelf());
  EXPECT_EQ(choose->old_player_name->text(), "<color=#F6DB78FF><I>Lv.7</I></color> Old");

  Tap(*choose->btn_old->gameObject());
  Settle();
  // Both the lock and the wait belong to the open popup: No unlocks the button again and leaves
  // wait_choose set, so a second choice can follow.
  EXPECT_FALSE(choose->btn_old->interactable());
  TapPopupButton(StringManager::FindUIString("POPUP_COMMON_BUTTON_NO"));
  Settle();
  EXPECT_TRUE(choose->btn_old->interactable());
  EXPECT_TRUE(choose->wait_choose);

  Tap(*choose->btn_current->gameObject());
  Settle();
  TapPopupButton(StringManager::FindUIString("POPUP_COMMON_BUTTON_YES"));
  Frames(1);
  // One frame handles the tap but does not finish the popup, so a callback fired straight from the
  // Yes button would fail here.
  EXPECT_EQ(chosen, 0);  // the popup is still closing
  Settle();
  EXPECT_FALSE(choose->gameObject()->activeSelf());
  EXPECT_EQ(chosen, UIChooseAccount::kCurrent);
}

TEST_F(StartupTest, AnOldAccountOfAnUnknownPlatformShowsNoIcon) {
  engine::LogCapture log;
  startup->Show();
  // Type 9 has no icon, which is logged and hides only that image; type 3 in the same call still
  // gets its own.
  startup->StartCoroutine(screens.choose_account->Show(9, Account("Old", 1), 3, Account("New", 1), nullptr));
  Frames(1);
  EXPECT_FALSE(screens.choose_account->old_pid_icon->gameObject()->activeSelf());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "no platform icon for pid type 9"));
  EXPECT_EQ(screens.choose_account->current_pid_icon->sprite(), "icon_pid_facebook");
}

Util::DateTime g_now;
Util::DateTime FakeNow() { return g_now; }

TEST_F(StartupTest, TheTestPhaseNoticeHiddenForTheDayComesBackAtMidnight) {
  UICBT_Noti* notice = screens.cbt_noti;
  // 15:00 leaves nine hours to midnight. The fixture fixes the device offset at zero, so local and
  // UTC midnight coincide.
  g_now = std::chrono::time_point_cast<Util::Ticks>(std::chrono::sys_days(std::chrono::year(2026) / 3 / 10)) +
          std::chrono::hours(15);
  Util::UtcClock previous = Util::SetUtcClock(&FakeNow);
  // First run: nothing stored, the notice shows with a clear box.
  EXPECT_FALSE(notice->img_check->activeSelf());
  notice->Show();
  EXPECT_TRUE(notice->gameObject()->activeSelf());
  // Ticked and cleared again before closing: it shows at the next entry.
  notice->OnBtnDontShow();
  notice->OnBtnDontShow();
  notice->OnBtnClose();
  Settle();
  notice->Show();
  EXPECT_TRUE(notice->gameObject()->activeSelf());
  // Ticked: not again today.
  notice->OnBtnDontShow();
  EXPECT_TRUE(notice->img_check->activeSelf());
  notice->OnBtnClose();
  Settle();
  notice->Show();
  EXPECT_FALSE(notice->gameObject()->activeSelf());
  g_now += std::chrono::hours(9) - std::chrono::seconds(1);  // 23:59:59
  notice->Show();
  EXPECT_FALSE(notice->gameObject()->activeSelf());
  g_now += std::chrono::seconds(1);  // the next day, 00:00
  notice->Show();
  EXPECT_TRUE(notice->gameObject()->activeSelf());
  // Failed EXPECTs do not leave the test, so this line is still reached; an ASSERT above it could
  // leave the fake clock in place for later tests.
  Util::SetUtcClock(previous);
}

}  // namespace
}  // namespace startuptest
