// Pictures of the start-up screens as the assembled client shows them on the
// sample server (under the build's screens/): the gauge at the login with
// its status line, the two-server list, the Korean terms, the GDPR panel
// with its year picker open, and the download bar.

#include "engine/ui/text/Text.h"
#include "net/http/MessageID.h"
#include "tools/ClientFixture.h"
#include "ui/framework/text/QBigText.h"
#include "ui/screens/startup/UISelectServer.h"
#include "net/http/ServerConfig.h"
#include "ui/screens/startup/UICBT_Noti.h"

namespace clienttest {
namespace {

TEST_F(ClientTest, PictureOfTheGaugeAtTheLogin) {
  server->Hold(MessageID::Login);
  Start(true, false);
  UIStartup* startup = nullptr;
  FramesUntil([&] {
    startup = UIStartup::instance();
    return Requests(MessageID::Login) > 0 && startup->_cur_gauge == 0.4f;
  }, 20000, true);
  EXPECT_EQ(startup->press_any_key->text(), StringManager::FindSystemUIString("STARTUP_LOADING_LOGIN"));
  EXPECT_EQ(startup->loading_percent->text(), "40%");
  Driver().Screenshot("startup_login_gauge");
  server->ReleaseHeld();
}

// The server's test-phase switch: the configuration and the server status
// name "cbt_kr", and the lobby opens with the test-phase notice.
TEST_F(ClientTest, ATestPhaseServerShowsItsNoticeInTheLobby) {
  server->answers().SetTestPhase(true);
  Start();
  FramesUntil([&] { return Showing("lobby"); }, 900);
  EXPECT_EQ(ServerConfig::current().server_id, "cbt_kr");
  FramesUntil([] { return UICBT_Noti::instance() != nullptr && UICBT_Noti::instance()->gameObject()->activeInHierarchy(); }, 200);
  ASSERT_NE(UICBT_Noti::instance(), nullptr);
  EXPECT_TRUE(UICBT_Noti::instance()->gameObject()->activeInHierarchy());
  // Every banner and the check box say what they are.
  for (const char* part : {"Event1", "Event2", "Event3", "Event4", "Event5", "DontShowLabel"}) {
    EXPECT_FALSE(Driver().TextOf(std::string("UICBT_Noti/Panel/") + part).empty()) << part;
  }
  for (int i = 0; i < 40; ++i) Frame();
  Driver().Screenshot("client_test_phase_notice");
}

TEST_F(ClientTest, PictureOfTheServerList) {
  server->answers().SetFile("cdn/config/android_1.0.0.json", R"({"need_update": false, "server_list": [
      {"server_id": "sample", "name": {"en": "Sample server", "kr": "k"}, "gameserver_url": "{base}",
       "refdata_from_gameserver": true, "enable_sync_debug": false, "can_buy_ruby": true, "skip_tutorial": true},
      {"server_id": "second", "name": {"en": "Second server", "kr": "k"}, "gameserver_url": "{base}",
       "refdata_from_gameserver": true, "enable_sync_debug": false, "can_buy_ruby": true, "skip_tutorial": true}]})");
  Start(false);
  FramesUntil([&] { return UISelectServer::instance()->gameObject()->activeSelf(); }, 900);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(UISelectServer::instance()->item_list.size(), 2u);
  Driver().Screenshot("startup_server_list");
}

TEST_F(ClientTest, PictureOfTheKoreanTerms) {
  server->answers().SetConsent("korean");
  Start(false, true, "ko");
  FramesUntil([&] { return Showing("terms"); }, 900);
  UIStartup* startup = UIStartup::instance();
  Driver().Tap(Driver().Centre(*startup->icon_check_new[0]->parent()));
  EXPECT_EQ(startup->text_guide_desc[0]->item_list.front()->text().rfind("Terms of use", 0), 0u);
  Driver().Screenshot("startup_terms");
}

TEST_F(ClientTest, PictureOfTheGdprPanelWithItsYearPicker) {
  Start(false);
  FramesUntil([&] { return Showing("gdpr"); }, 900);
  UIStartup* startup = UIStartup::instance();
  screen_test::ScreenDriver ui = Driver();
  ui.Tap(ui.Centre(*startup->icon_gdpr_check->parent()));
  ui.Tap(ui.Centre(*startup->icon_gdpr_age16->parent()));
  ui.Tap(ui.Centre(*startup->txt_year->gameObject()->parent()));
  ui.Step(40);
  ASSERT_TRUE(startup->tr_drop_down_root->activeSelf());
  EXPECT_EQ(startup->_date_list.size(), 17u);
  ui.Screenshot("startup_gdpr_year_picker");
}

TEST_F(ClientTest, PictureOfTheDownloadBar) {
  // Frames that do not wait for the network see the bar fill.
  Start(true, false);
  UIStartup* startup = nullptr;
  FramesUntil([&] {
    startup = UIStartup::instance();
    return Showing("download") && startup->downloading_percent->text() != "0%";
  }, 2000, true);
  EXPECT_EQ(startup->downloading_text->text(), "sample_lobby");
  Driver().Screenshot("startup_download");
}

}  // namespace
}  // namespace clienttest
