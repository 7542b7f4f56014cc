// The end of the chain: the greeting, the download bar of the bundle loader,
// the account binding and the way into the lobby (3 s later and without the
// menus at the tutorial's start).

#include <chrono>

#include <nlohmann/json.hpp>

#include "app/MainControl.h"
#include "engine/log/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "net/http/MessageID.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/screens/startup/StartupFixture.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"

namespace startuptest {
namespace {

using std::chrono::days;
using std::chrono::hours;

// Checks what follows the login: the greeting, the loader's progress callbacks, the entry into the
// lobby and the account binding. The first tests call the screen's methods directly and read its
// fields. EntryTest replaces the static hooks of UIStartup with recorders that append to one list,
// so both the set of lobby calls and their order can be compared. Entry depends on the stored
// tutorial step and on wait_touch, which the tests set by hand before EnterToMain.
TEST_F(StartupTest, MoreThanAWeekAwayIsWelcomedBackAWeekOrLessGreetsNormally) {
  const Util::DateTime now = Util::UtcNow();
  EXPECT_EQ(UIStartup::GreetingFor(now - days(7) - hours(1), now), Const::OutGameSnd_adjutant_greeting_back);
  for (auto away : {days(7), days(6)}) {
    const int32_t sound = UIStartup::GreetingFor(now - away, now);
    // The pick among the four normal greetings is not fixed here, so any of them passes. Exactly
    // seven days still counts as normal; the hour added above is what tips it over.
    EXPECT_TRUE(sound == Const::OutGameSnd_adjutant_greeting_normal_01 ||
                sound == Const::OutGameSnd_adjutant_greeting_normal_02 ||
                sound == Const::OutGameSnd_adjutant_greeting_normal_03 ||
                sound == Const::OutGameSnd_adjutant_greeting_normal_04);
  }
}

TEST_F(StartupTest, AnUnreadableLastLoginIsReplacedWithNow) {
  LocalPref::setStringPrivate(Const::PrefID_LastLoginDate, "yesterday-ish");
  engine::LogCapture log;
  startup->Check_n_Play_WelcomeVoice();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "last login date unreadable"));
  const std::string stored = LocalPref::getStringPrivate(Const::PrefID_LastLoginDate, "");
  ASSERT_TRUE(ParseServerDateTime(stored).has_value()) << stored;
  // The method and this line read the real clock at different moments, so the stored time is
  // compared with two seconds of slack.
  EXPECT_LT(std::chrono::abs(*ParseServerDateTime(stored) - Util::UtcNow()), std::chrono::seconds(2));
}

TEST_F(StartupTest, TheDownloadBarFollowsTheLoaderAndAFailureKeepsItsStep) {
  EXPECT_EQ(startup->_error_step, -1);
  startup->onLoadAssetBundles_DownloadStart("sample_lobby");
  EXPECT_TRUE(startup->downloading_root->activeSelf());
  EXPECT_EQ(startup->downloading_text->text(), "sample_lobby");
  EXPECT_EQ(startup->downloading_percent->text(), "0%");
  startup->onLoadAssetBundles_DownloadProgress(0.456f);
  // The percentage is cut off, not rounded: 0.456 gives 45, while the gauge keeps the full
  // fraction.
  EXPECT_EQ(startup->downloading_percent->text(), "45%");
  EXPECT_FLOAT_EQ(startup->downloading_gauge->fillAmount(), 0.456f);
  startup->onLoadAssetBundles_Progress(0.55f);
  // Overall loading progress goes to a target of its own and not to the gauge of the current
  // download.
  EXPECT_FLOAT_EQ(startup->_target_gauge, 0.55f);
  // Set to true first, so that the false below must come from the failure.
  startup->_post_process_result = true;
  startup->onLoadAssetBundles_Fail(3);
  EXPECT_FALSE(startup->downloading_root->activeSelf());
  EXPECT_EQ(startup->_error_step, 3);
  EXPECT_FALSE(startup->_post_process_result);
}

class EntryTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // This must follow the base SetUp, which resets the hooks. The lambdas capture this, and the
    // base TearDown drops them before the test object goes away.
    UIStartup::Hooks& h = UIStartup::hooks();
    h.main_startup = [this] { calls.push_back("startup"); };
    h.main_show = [this] { calls.push_back("show"); };
    h.menu_select_tab = [this](int tab) { calls.push_back("tab " + std::to_string(tab)); };
    h.hide_menu = [this] { calls.push_back("hide menu"); };
    h.hide_account_bar = [this] { calls.push_back("hide account"); };
  }
  void TearDown() override {
    UserDataManager::DestroyInstance();
    StartupTest::TearDown();
  }
  // Builds a login reply with a single tutorial row, where c names the columns and r holds the
  // rows. Step -1 stands for a player past the tutorial, 1 for one at its start.
  static void Tutorial(int step) {
    UserDataManager::instance().SetUserData(*logintest::Pack(nlohmann::ordered_json::parse(
        R"({"sync_data":{"/user":{"/tutorial":{"":{"c":["step_seq"],"r":[[)" + std::to_string(step) + "]]}}}}}")));
  }
  std::vector<std::string> calls;
};

TEST_F(EntryTest, NothingHappensBeforeThePostLoginPhaseHasEnded) {
  Tutorial(-1);
  startup->Show();
  // wait_touch has not been set, so the call returns without reaching a hook.
  startup->EnterToMain();
  EXPECT_TRUE(calls.empty());
}

TEST_F(EntryTest, PastTheTutorialTheLobbyShowsAtOnceOnTheBattleTab) {
  Tutorial(-1);
  startup->Show();
  startup->wait_touch = true;
  // Records the call before throwing, so the list shows that the lobby is still shown and the tab
  // selected after the error was caught and logged.
  UIStartup::hooks().main_startup = [this] {
    calls.push_back("startup");
    throw std::runtime_error("lobby broke");
  };
  engine::LogCapture log;
  startup->EnterToMain();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "lobby start-up threw : lobby broke"));
  EXPECT_EQ(calls, (std::vector<std::string>{"startup", "show", "tab 3"}));
  EXPECT_FALSE(startup->gameObject()->activeSelf());
}

TEST_F(EntryTest, AtTheTutorialsStartTheLobbyComesThreeSecondsLaterWithoutTheMenus) {
  Tutorial(1);
  startup->Show();
  startup->wait_touch = true;
  startup->EnterToMain();
  EXPECT_EQ(calls, (std::vector<std::string>{"startup"}));
  Frames(145);  // 2.9 s
  EXPECT_EQ(calls.size(), 1u);
  // At 0.02 s a frame, 145 frames are 2.9 s and these ten lead to 3.1 s, so the two checks enclose
  // the three-second delay.
  Frames(10);
  EXPECT_EQ(calls, (std::vector<std::string>{"startup", "show", "tab 3", "hide account", "hide menu"}));
  // The start-up screen stays for the match search to hide.
  EXPECT_TRUE(startup->gameObject()->activeSelf());
}

TEST_F(EntryTest, OnlyASignedInPlatformAccountIsBound) {
  Tutorial(-1);
  auto* root = engine.CreateGameObject("Root")->AddComponent<MainControl>();
  root->InstallAsRoot();
  Run(startup->_BindAccount());
  Frames(2);
  EXPECT_EQ(SentCount(MessageID::BindAccount), 0);
  // The fixture cleared the hooks, so the first run had no platform user id and sent nothing. With
  // an id the same routine sends exactly one request.
  UIStartup::hooks().primary_user_id = [] { return std::string("g-123"); };
  Run(startup->_BindAccount());
  Frames(2);
  EXPECT_EQ(SentCount(MessageID::BindAccount), 1);
}

}  // namespace
}  // namespace startuptest
