// The options as game_client reaches them: the side menu's option button on
// the castle page, the language list and a language change, on the sample
// player against the sample server run in process.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/ui/widgets/Button.h"
#include "refdata/strings/StringManager.h"
#include "tools/LobbyFixture.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/options/UISelectLanguage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "platform/SignIn.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/screens/options/UIOption.h"
#include "userdata/LocalPref.h"
#include "ui/screens/options/UISelectLanguage_Item.h"
#include "net/http/MessageID.h"
#include "tools/sample_server/ReplyJson.h"
#include "ui/framework/notice/UIInform.h"

namespace clienttest {
namespace {

TEST_F(LobbyClientTest, TheSideMenuOpensTheOptionsWhereTheLanguageChanges) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/Bars/Option");
  FramesUntil([&] { return Showing("options"); }, 50);
  Frames(40);
  Driver().Screenshot("client_options");
  Driver().Tap("UIOption/Panel/Language/Pick");
  FramesUntil([&] { return Showing("language_list"); }, 50);
  Frames(20);
  UISelectLanguage_Item* other = nullptr;
  for (UISelectLanguage_Item* row : UISelectLanguage::instance()->item_list()) {
    if (row->state() == UISelectLanguage_Item::Supported) other = row;
  }
  ASSERT_NE(other, nullptr);
  const StringManager::LanguageType chosen = other->id();
  Driver().Tap(*other->button->gameObject());
  FramesUntil([&] { return !Showing("language_list"); }, 100);
  EXPECT_EQ(StringManager::cur_language_type(), chosen);
  Driver().Tap("UIOption/Panel/Close");
  FramesUntil([&] { return !Showing("options"); }, 100);
  EXPECT_TRUE(Showing("lobby"));
}

// A refused country check ends like any other answer: the button takes the
// next press and each press sends one check.
TEST_F(LobbyClientTest, ARefusedCountryCheckFreesTheChangeButton) {
  EnterLobby(20);
  player.reset();
  UIOption* option = UIOption::instance();
  option->Show();
  Frames(40);
  int sent = Requests(MessageID::CountryCodeChangeCheck);
  for (int32_t refusal : {44, 18}) {
    SCOPED_TRACE(refusal);
    server->answers().SetOverride(MessageID::CountryCodeChangeCheck,
                                  [refusal](const MsgPackMessage&) { return ReplyJson::Refusal(refusal, ""); });
    ASSERT_TRUE(option->btn_change_cc->enabled());
    Driver().Tap("UIOption/Panel/Country/Change");
    ASSERT_TRUE(option->cc_check_in_flight());
    FramesUntil([&] { return !option->cc_check_in_flight(); }, 300, true);
    EXPECT_EQ(Requests(MessageID::CountryCodeChangeCheck), ++sent);
  }
}

// The account block on the sample player: the reminder while no account
// keeps the progress; signing out of the game services while Facebook stays
// binds again and refuses later automatic sign-ins; a refused sign-in shows
// its help popup; a refused withdrawal keeps the player in the lobby.
TEST_F(LobbyClientTest, TheAccountBlockRemindsBindsAfterASignOutAndKeepsThePlayerOnARefusal) {
  platform::SignIn::Reset();
  EnterLobby(20);
  player.reset();
  UIOption* option = UIOption::instance();
  option->Show();
  Frames(40);
  EXPECT_TRUE(option->connect_account_desc_root->activeSelf());
  EXPECT_TRUE(option->tr_account_noti->activeSelf());
  EXPECT_EQ(option->txt_account_desc->text(), StringManager::FindUIString("SUGGEST_LINK_ACCOUNT_GUEST_AOS"));
  EXPECT_EQ(option->txt_account_connect_button->text(), StringManager::FindUIString("UI_OPTION_ACCOUNT_NOT_CONNECTED"));
  Driver().Screenshot("options_account_block");

  // Signing in binds the account; then no reminder.
  platform::SignIn::SetPrimaryAuthentication(true, true, "Me", "g-000123");
  platform::SignIn::SetFacebookSignedIn(true);
  int binds = Requests(MessageID::BindAccount);
  Driver().Tap("UIOption/Panel/Account/Google/Connect");
  FramesUntil([&] { return Requests(MessageID::BindAccount) > binds; }, 300, true);
  EXPECT_EQ(Requests(MessageID::BindAccount), ++binds);
  FramesUntil([&] { return option->btn_connect_account->interactable(); }, 100);
  EXPECT_FALSE(option->connect_account_desc_root->activeSelf()) << "an account keeps the progress";
  EXPECT_FALSE(option->tr_account_noti->activeSelf());
  EXPECT_EQ(option->txt_account_connect_button->text(), StringManager::FindUIString("UI_OPTION_ACCOUNT_CONNECTED"));
  // Signing out while Facebook stays binds again and refuses later
  // automatic sign-ins.
  Frames(30);
  Driver().Tap("UIOption/Panel/Account/Google/Connect");
  FramesUntil([&] { return Requests(MessageID::BindAccount) > binds; }, 300, true);
  EXPECT_EQ(Requests(MessageID::BindAccount), ++binds) << "Facebook stays: the account is bound again";
  EXPECT_TRUE(LocalPref::getBool(Const::PrefID_GooglePlayLogin_Denied, false));
  EXPECT_EQ(option->txt_account_connect_button->text(), StringManager::FindUIString("UI_OPTION_ACCOUNT_NOT_CONNECTED"));
  Frames(30);

  // Connecting again clears the refusal first, then the platform refuses.
  platform::SignIn::SetPrimaryAuthentication(false, false, "", "");
  const auto asked = [] {
    const auto& calls = platform::SignIn::calls();
    return std::count(calls.begin(), calls.end(), "authenticate primary");
  };
  const auto asked_before = asked();
  Driver().Tap("UIOption/Panel/Account/Google/Connect");
  FramesUntil([&] { return !PopupText().empty(); }, 300, true);
  EXPECT_EQ(PopupText(), StringManager::FindUIString("UI_OPTION_ACCOUNT_CONNECT_FAIL_AOS"));
  EXPECT_EQ(asked(), asked_before + 1) << "the platform is asked: the stored refusal was cleared first";
  EXPECT_EQ(Requests(MessageID::BindAccount), binds) << "no bind without a sign-in";
  TapPopupButton(StringManager::FindUIString("UI_OPTION_ACCOUNT_CONNECT_FAIL_BTN_CLOSE"));
  Frames(30);

  server->answers().SetOverride(MessageID::Withdraw, [](const MsgPackMessage&) { return ReplyJson::Refusal(16, ""); });
  option->OnBtnWithdraw();
  TapPopupButton(StringManager::FindUIString("POPUP_COMMON_BUTTON_YES"));
  FramesUntil([&] { return PopupText() == StringManager::FindUIString("UI_OPTION_WITHDRAW_FAIL"); }, 300, true);
  EXPECT_EQ(Requests(MessageID::Withdraw), 1);
  EXPECT_TRUE(Showing("options"));
  EXPECT_TRUE(Showing("lobby"));
  platform::SignIn::Reset();
}

}  // namespace
}  // namespace clienttest
