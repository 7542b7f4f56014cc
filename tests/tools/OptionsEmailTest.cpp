// The options' e-mail block and its popup on the sample server: the block
// follows the e-mail event's window (an open popup closes with it), the
// address checks in their order, the registration sent once it passes, and
// the failures told apart; and the consent row beside it.

#include <chrono>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "app/config/AppConfig.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/framework/consent/UIPopupGDPR_TargetAD.h"
#include "userdata/LocalPref.h"
#include "engine/ui/widgets/InputField.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "refdata/strings/StringManager.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/screens/options/UIInputEmail.h"
#include "ui/screens/options/UIOption.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "userdata/SharedCatalogueRows.h"
#include "userdata/managers/progress/EventTriggerManager_Client.h"

namespace clienttest {
namespace {

Util::DateTime g_now;
Util::DateTime FrozenNow() { return g_now; }

class OptionsEmailTest : public LobbyClientTest {
 protected:
  // The e-mail event runs for an hour from now.
  void OpenWithTheEventRunning() {
    EnterLobby(10);
    player.reset();
    g_now = Util::UtcNow();
    Util::SetUtcClock(&FrozenNow);
    auto row = std::make_shared<ClientEventTrigger>();
    row->id = 1;
    row->begin_time_tick = 0;
    row->end_time_tick = int64_t{3600} * 1000;  // milliseconds from now
    Catalogue<ClientEventTrigger> rows;
    rows[1] = row;
    EventTriggerManager_Client::instace().SetupTrigger(rows);
    option = UIOption::instance();
    option->InitUserData();
    option->Show();
    Frames(2);
  }
  static bool Toasted(const std::string& text) { return UIInform::instance()->Find(text) != nullptr; }
  void Type(const std::string& address, const std::string& repeat) {
    email->if_email->set_text(address);
    email->if_email_check->set_text(repeat);
  }
  UIOption* option = nullptr;
  UIInputEmail* email = UIInputEmail::instance();
};

// The server's e-mail event: the login's trigger shows the block on the
// options screen reached by taps, and the address typed there is registered.
TEST_F(LobbyClientTest, TheServersEmailEventShowsTheBlockWhoseAddressIsRegistered) {
  server->answers().SetEmailEvent(true);
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/LeftBar/Option/Body/Button");
  FramesUntil([&] { return Showing("options"); }, 50);
  Frames(40);
  UIOption& option = *UIOption::instance();
  ASSERT_TRUE(option.email_block_shown());
  Driver().Screenshot("client_options_email_block");
  Driver().Tap(*option.tr_email_btns[0]);
  Frames(10);
  UIInputEmail& email = *UIInputEmail::instance();
  ASSERT_TRUE(email.gameObject()->activeSelf());
  email.if_email->set_text("me@mail.com");
  email.if_email_check->set_text("me@mail.com");
  email.OnBtnConfirm();
  FramesUntil([&] { return !email.gameObject()->activeSelf(); }, 300, true);
  ASSERT_EQ(Requests(MessageID::RegistEmail), 1);
  EXPECT_FALSE(email.gameObject()->activeSelf()) << "registered, the popup closes";
}

TEST_F(OptionsEmailTest, TheBlockFollowsTheEventsWindowAndTakesAnOpenPopupWithIt) {
  OpenWithTheEventRunning();
  ASSERT_TRUE(option->email_block_shown());
  EXPECT_TRUE(option->tr_email_btns[0]->activeSelf()) << "no address yet: register";
  EXPECT_FALSE(option->tr_email_btns[1]->activeSelf());
  EXPECT_TRUE(option->tr_email_btns[2]->activeSelf());
  EXPECT_EQ(option->txt_service_transfer->text(), StringManager::FindUIString("COLLECT_EMAIL_BEFORE_DESC"));
  Driver().Screenshot("options_email_block");
  option->OnBtnEmailEnrollment(0);
  email = UIInputEmail::instance();
  ASSERT_TRUE(email->gameObject()->activeSelf());
  EXPECT_EQ(email->current_mail_type(), 1);
  Driver().Screenshot("options_email_popup");

  g_now += std::chrono::hours(2);
  Frames(2);
  EXPECT_FALSE(option->email_block_shown()) << "the window ended";
  EXPECT_FALSE(email->gameObject()->activeSelf()) << "the popup closes with it";
}

TEST_F(OptionsEmailTest, TheChecksRunInOrderAndAPassingAddressIsRegisteredOnce) {
  OpenWithTheEventRunning();
  option->OnBtnEmailEnrollment(0);
  email = UIInputEmail::instance();
  struct Case {
    const char* address;
    const char* repeat;
    const char* key;
  };
  const Case cases[] = {
      {"", "", "COLLECT_EMAIL_REGISTER_CONFIRM_ERROR1"},
      {"no address here", "x", "COLLECT_EMAIL_REGISTER_CONFIRM_ERROR5"},
      {"a@b.cd", "", "COLLECT_EMAIL_REGISTER_CONFIRM_ERROR5"},  // one letter after the @ is too few
      {"me@mail.com", "", "COLLECT_EMAIL_REGISTER_CONFIRM_ERROR2"},
      {"me@mail.com", "you@mail.com", "COLLECT_EMAIL_REGISTER_CONFIRM_ERROR3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    UIInform::instance()->RemoveAllActivateItem();
    Type(c.address, c.repeat);
    email->OnBtnConfirm();
    EXPECT_TRUE(Toasted(StringManager::FindUIString(c.key)));
    EXPECT_EQ(Requests(MessageID::RegistEmail), 0);
  }
  // Found inside the text: the server judges the rest.
  Type("Name <me@mail.com>", "Name <me@mail.com>");
  email->OnBtnConfirm();
  FramesUntil([&] { return !email->gameObject()->activeSelf(); }, 300, true);
  ASSERT_EQ(Requests(MessageID::RegistEmail), 1);
  EXPECT_EQ(LastRequest(MessageID::RegistEmail)->getLong("email_type"), 1);
  const std::string* sent = LastRequest(MessageID::RegistEmail)->get("email_address")->Get<std::string>();
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(*sent, "Name <me@mail.com>");
}

// A refused address reads as an invalid one; another failure names the
// server's code; either way the popup stays for another try.
TEST_F(OptionsEmailTest, ARefusedAddressAndAServerFailureReadApart) {
  OpenWithTheEventRunning();
  option->OnBtnEmailEnrollment(1);
  email = UIInputEmail::instance();
  struct Case {
    int32_t code;
    std::string text;
  };
  const Case cases[] = {
      {NetConst::ErrorCode::INVALID_PARAM, StringManager::FindUIString("COLLECT_EMAIL_REGISTER_CONFIRM_ERROR5")},
      {99, StringManager::FormatUIString("ERROR_SERVER_COMMON_DESC", {"99"})},
  };
  int sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const int32_t code = c.code;
    server->answers().SetOverride(MessageID::RegistEmail, [code](const MsgPackMessage&) { return ReplyJson::Refusal(code); });
    UIInform::instance()->RemoveAllActivateItem();
    Type("me@mail.com", "me@mail.com");
    email->OnBtnConfirm();
    ++sent;
    FramesUntil([&] { return Requests(MessageID::RegistEmail) == sent && Toasted(c.text); }, 300, true);
    EXPECT_TRUE(email->gameObject()->activeSelf());
  }
}

// The consent row under GDPR rules: hidden for a player under sixteen, on
// its stored value otherwise; a press on the value already held asks
// nothing, a change asks first and is reported.
TEST_F(OptionsEmailTest, TheConsentRowShowsUnderGdprRulesAndAsksBeforeEachChange) {
  EnterLobby(10);
  player.reset();
  const int rules = AppConfig::privacy_policy_type;
  AppConfig::privacy_policy_type = 2;
  option = UIOption::instance();
  LocalPref::setInt(Const::PrefID_GDPR_PrivacyPolicy_UnderSixteen, 1);
  LocalPref::setDateTime(Const::PrefID_GDPR_PrivacyPolicy_BirthDay, Util::UtcNow());
  option->Show();
  EXPECT_FALSE(option->tr_target_ad->activeSelf()) << "under sixteen";
  option->OnClose();
  LocalPref::setInt(Const::PrefID_GDPR_PrivacyPolicy_UnderSixteen, 0);
  LocalPref::setInt(Const::PrefID_GDPR_TargetingAD, 1);
  option->Show();
  ASSERT_TRUE(option->tr_target_ad->activeSelf());
  EXPECT_FLOAT_EQ(option->cg_target_ad_tabs[1]->alpha(), 1.0f);
  UIPopupGDPR_TargetAD* ask = UIPopupGDPR_TargetAD::instance();
  option->OnBtnGDPR_Allow();
  EXPECT_FALSE(ask->gameObject()->activeSelf()) << "already allowed";
  const int before = Requests(MessageID::ChangeAgreement);
  option->OnBTnGDPR_Dont_Allow();
  ASSERT_TRUE(ask->gameObject()->activeSelf());
  ask->OnBtnNo();
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_GDPR_TargetingAD, 1), 0);
  EXPECT_FLOAT_EQ(option->cg_target_ad_tabs[0]->alpha(), 1.0f);
  FramesUntil([&] { return Requests(MessageID::ChangeAgreement) == before + 1; }, 300, true);
  ask->gameObject()->SetActive(false);  // its closing played out
  option->OnBTnGDPR_Dont_Allow();
  EXPECT_FALSE(ask->gameObject()->activeSelf()) << "already refused";
  AppConfig::privacy_policy_type = rules;
}

}  // namespace
}  // namespace clienttest
