// The account choice on the sample server's old-account switch: a player
// signed in to Facebook connects the game services in the options, whose
// account the server finds bound to an older account; the choice shows both
// accounts, and each answer does what it means: this device's account keeps
// the game services and the player stays in the lobby; the old account
// takes the device over and the client starts again in it.

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "net/http/MessageID.h"
#include "platform/SignIn.h"
#include "refdata/strings/StringManager.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientSocial.h"
#include "tools/sample_server/answers/player/SampleAccountBinds.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/startup/UIChooseAccount.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace clienttest {
namespace {

class AccountChoiceClientTest : public LobbyClientTest {
 protected:
  void TearDown() override {
    platform::SignIn::Reset();
    LobbyClientTest::TearDown();
  }
  // In the lobby signed in to Facebook, the options' Connect tapped: the
  // choice is up.
  void OpenTheChoice() {
    platform::SignIn::Reset();
    server->answers().SetOldAccount(true);
    ClientSocial::SignIn("me-on-facebook", {});
    ClientSocial::AllowGameServices("me-on-the-game-services");
    EnterLobby(20);
    player.reset();
    me = UserDataManager::instance().game_data()->user_id;
    Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
    Frames(20);
    Driver().Tap("UISideMenu/LeftBar/Option/Body/Button");
    FramesUntil([&] { return Showing("options"); }, 50);
    Frames(40);
    Driver().Tap("UIOption/Panel/Account/Google/Connect");
    choice = UIChooseAccount::instance();
    ASSERT_NE(choice, nullptr);
    FramesUntil([&] { return choice->gameObject()->activeSelf(); }, 300, true);
    Frames(40);
  }
  // Confirms the choice's button in its yes-or-no popup.
  void Choose(QButton& button) {
    Driver().Tap(Driver().Centre(*button.gameObject()));
    TapPopupButton(StringManager::FindUIString("POPUP_COMMON_BUTTON_YES"));
  }
  static int Calls(const std::string& call) {
    const auto& calls = platform::SignIn::calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  UIChooseAccount* choice = nullptr;
  int32_t me = 0;
};

TEST_F(AccountChoiceClientTest, KeepingThisDevicesAccountBindsTheGameServicesToItAndStaysInTheLobby) {
  OpenTheChoice();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(choice->gameObject()->activeSelf());
  EXPECT_NE(choice->old_player_name->text().find(SampleAccountBinds::kOldAccountName), std::string::npos);
  EXPECT_NE(choice->current_player_name->text().find(UserDataManager::instance().game_data()->name), std::string::npos);
  EXPECT_TRUE(choice->old_pid_icon->gameObject()->activeSelf());
  EXPECT_TRUE(choice->current_pid_icon->gameObject()->activeSelf()) << "this account is Facebook's";
  Driver().Screenshot("client_account_choice");
  Choose(*choice->btn_current);
  FramesUntil([&] { return PopupText() == StringManager::FindUIString("BIND_ACCOUNT_SUCCESS"); }, 300, true);
  EXPECT_EQ(LastRequest(MessageID::BindAccount)->getLong("force_selected_user_id"), me);
  EXPECT_FALSE(choice->gameObject()->activeSelf());
  EXPECT_TRUE(Showing("lobby"));
  EXPECT_EQ(UserDataManager::instance().game_data()->user_id, me);
  EXPECT_EQ(Calls("signout facebook"), 0);
}

TEST_F(AccountChoiceClientTest, TakingTheOldAccountSignsOutOfFacebookAndStartsAgainInIt) {
  OpenTheChoice();
  if (HasFatalFailure()) return;
  Choose(*choice->btn_old);
  FramesUntil([&] { return PopupText() == StringManager::FindUIString("BIND_ACCOUNT_SUCCESS_NEED_RELOGIN"); }, 300,
              true);
  EXPECT_EQ(Calls("signout facebook"), 1) << "Facebook was this account's";
  const int64_t old = LastRequest(MessageID::BindAccount)->getLong("force_selected_user_id");
  EXPECT_NE(old, me);
  EXPECT_EQ(Requests(MessageID::USerLastLoginTimeByUserID), 1);
  TapPopupButton(StringManager::FindUIString("POPUP_COMMON_BUTTON_OK"));
  player = std::make_unique<ClientPlayer>(session->engine(), false);
  FramesUntil([&] { return Requests(MessageID::Login) == 2 && Showing("lobby"); }, 1500, true);
  Frames(20);
  EXPECT_EQ(UserDataManager::instance().game_data()->user_id, old);
  EXPECT_EQ(UserDataManager::instance().game_data()->name, SampleAccountBinds::kOldAccountName);
}

}  // namespace
}  // namespace clienttest
