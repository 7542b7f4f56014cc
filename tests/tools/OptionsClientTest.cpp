// The options as game_client reaches them: the side menu's option button on
// the castle page, the language list and a language change, on the sample
// player against the sample server run in process.

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/ui/widgets/Button.h"
#include "refdata/strings/StringManager.h"
#include "tools/LobbyFixture.h"
#include "ui/battle/panels/UIRecord_Option.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/options/UISelectLanguage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "platform/SignIn.h"
#include "refdata/constants/ConstKeys.h"
#include "engine/ui/widgets/InputField.h"
#include "ui/screens/options/UIOption.h"
#include "ui/screens/options/UIInputCoupon.h"
#include "ui/screens/options/UILinkDevice.h"
#include "ui/screens/options/UIRename.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/LocalPref.h"
#include "ui/screens/options/UISelectLanguage_Item.h"
#include "match/online/PacketFields.h"
#include "net/http/MessageID.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/social/mail/UIMail_RequestHelp.h"

namespace clienttest {
namespace {

// Goes the way a player would, with taps: the castle page's button, the side menu's option button,
// the options, the language picker and a row in it. Every screen is waited for by name before the
// next tap, and extra frames are run before tapping inside it. Closing the options at the end must
// leave the lobby showing.
TEST_F(LobbyClientTest, TheSideMenuOpensTheOptionsWhereTheLanguageChanges) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/LeftBar/Option/Body/Button");
  FramesUntil([&] { return Showing("options"); }, 50);
  Frames(40);
  EXPECT_FALSE(UIOption::instance()->tr_record_option->activeInHierarchy()) << "for operators only";
  Driver().Screenshot("client_options");
  Driver().Tap("UIOption/Panel/Language/Pick");
  FramesUntil([&] { return Showing("language_list"); }, 50);
  Frames(20);
  UISelectLanguage_Item* other = nullptr;
  // The loop has no break, so the last row in the Supported state is taken; rows in another state
  // are passed over.
  for (UISelectLanguage_Item* row : UISelectLanguage::instance()->item_list()) {
    if (row->state() == UISelectLanguage_Item::Supported) other = row;
  }
  ASSERT_NE(other, nullptr);
  // The id is copied before the tap, so the later comparison does not depend on the row once the
  // list has closed.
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
// The record options' row shows to an operator (the server's game master
// switch; the row is hidden from others, above), and opens the record
// options over the lobby.
TEST_F(LobbyClientTest, AnOperatorsOptionsOpenTheRecordOptions) {
  // Switched on before the lobby is entered, so that the session is an operator's from its start.
  server->answers().SetGameMaster(true);
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/LeftBar/Option/Body/Button");
  FramesUntil([&] { return Showing("options"); }, 50);
  Frames(40);
  UIOption& options = *UIOption::instance();
  ASSERT_TRUE(options.tr_record_option->activeInHierarchy());
  Driver().Screenshot("client_options_operator");
  Driver().Tap("UIOption/Panel/RecordOption/Button");
  Frames(10);
  // Fatal, because the next line goes through the instance.
  ASSERT_NE(UIRecord_Option::instance(), nullptr);
  EXPECT_TRUE(UIRecord_Option::instance()->gameObject()->activeInHierarchy());
  Driver().Screenshot("client_record_options");
  // Pressed again while they are up, nothing changes.
  options.OnBtnRecordOption();
  EXPECT_TRUE(UIRecord_Option::instance()->gameObject()->activeInHierarchy());
}

// Two refusals go through the same button in one session, so the second round passes only if the
// first one released it.
TEST_F(LobbyClientTest, ARefusedCountryCheckFreesTheChangeButton) {
  EnterLobby(20);
  player.reset();
  UIOption* option = UIOption::instance();
  option->Show();
  Frames(40);
  // Counted from a baseline, so earlier checks do not matter: starting at n, the count must be n +
  // 1 after refusal 44 and n + 2 after refusal 18.
  int sent = Requests(MessageID::CountryCodeChangeCheck);
  for (int32_t refusal : {44, 18}) {
    SCOPED_TRACE(refusal);
    server->answers().SetOverride(MessageID::CountryCodeChangeCheck,
                                  [refusal](const MsgPackMessage&) { return ReplyJson::Refusal(refusal, ""); });
    ASSERT_TRUE(option->btn_change_cc->enabled());
    Driver().Tap("UIOption/Panel/Country/Change");
    // Asserted straight after the tap. Otherwise the wait below, which ends when no check is in
    // flight, could end at once without a check having started.
    ASSERT_TRUE(option->cc_check_in_flight());
    FramesUntil([&] { return !option->cc_check_in_flight(); }, 300, true);
    // The increment inside the macro is fine, as the test library evaluates its arguments once; it
    // carries the expected total into the next round.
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
  // Facebook is signed in from here on, which is what makes the later sign-out of the primary
  // account a rebind instead of leaving no account at all.
  platform::SignIn::SetFacebookSignedIn(true);
  // A running total: it is raised with each bind the test expects and then compared unchanged
  // after the refused sign-in, where no bind may follow.
  int binds = Requests(MessageID::BindAccount);
  Driver().Tap("UIOption/Panel/Account/Google/Connect");
  FramesUntil([&] { return Requests(MessageID::BindAccount) > binds; }, 300, true);
  EXPECT_EQ(Requests(MessageID::BindAccount), ++binds);
  // The request is counted before its answer has been dealt with, so the test also waits for the
  // button to become pressable before it reads the block.
  FramesUntil([&] { return option->btn_connect_account->interactable(); }, 100);
  EXPECT_FALSE(option->connect_account_desc_root->activeSelf()) << "an account keeps the progress";
  EXPECT_FALSE(option->tr_account_noti->activeSelf());
  EXPECT_EQ(option->txt_account_connect_button->text(), StringManager::FindUIString("UI_OPTION_ACCOUNT_CONNECTED"));
  // Signing out while Facebook stays binds again and refuses later
  // automatic sign-ins.
  Frames(30);
  // The same button connects and disconnects, depending on the current state: signed in by the
  // step above, this press signs out.
  Driver().Tap("UIOption/Panel/Account/Google/Connect");
  FramesUntil([&] { return Requests(MessageID::BindAccount) > binds; }, 300, true);
  EXPECT_EQ(Requests(MessageID::BindAccount), ++binds) << "Facebook stays: the account is bound again";
  // The default passed is false, so true can come only from a stored value.
  EXPECT_TRUE(LocalPref::getBool(Const::PrefID_GooglePlayLogin_Denied, false));
  EXPECT_EQ(option->txt_account_connect_button->text(), StringManager::FindUIString("UI_OPTION_ACCOUNT_NOT_CONNECTED"));
  Frames(30);

  // Connecting again clears the refusal first, then the platform refuses.
  platform::SignIn::SetPrimaryAuthentication(false, false, "", "");
  // Counts the matching entries in the platform's call log afresh at each use. The sign-in above
  // may have left entries of its own, so the check below compares with a count taken just before
  // the press.
  const auto asked = [] {
    const auto& calls = platform::SignIn::calls();
    return std::count(calls.begin(), calls.end(), "authenticate primary");
  };
  const auto asked_before = asked();
  Driver().Tap("UIOption/Panel/Account/Google/Connect");
  // No popup is up before the press, so the first non-empty text is the one this sign-in caused.
  FramesUntil([&] { return !PopupText().empty(); }, 300, true);
  EXPECT_EQ(PopupText(), StringManager::FindUIString("UI_OPTION_ACCOUNT_CONNECT_FAIL_AOS"));
  EXPECT_EQ(asked(), asked_before + 1) << "the platform is asked: the stored refusal was cleared first";
  EXPECT_EQ(Requests(MessageID::BindAccount), binds) << "no bind without a sign-in";
  TapPopupButton(StringManager::FindUIString("UI_OPTION_ACCOUNT_CONNECT_FAIL_BTN_CLOSE"));
  Frames(30);

  // The refusal is installed before the withdrawal starts. The request goes out after the
  // confirmation popup's yes, and the wait is for the failure text, not just for some popup, since
  // the confirmation has a text too.
  server->answers().SetOverride(MessageID::Withdraw, [](const MsgPackMessage&) { return ReplyJson::Refusal(16, ""); });
  option->OnBtnWithdraw();
  TapPopupButton(StringManager::FindUIString("POPUP_COMMON_BUTTON_YES"));
  FramesUntil([&] { return PopupText() == StringManager::FindUIString("UI_OPTION_WITHDRAW_FAIL"); }, 300, true);
  EXPECT_EQ(Requests(MessageID::Withdraw), 1);
  EXPECT_TRUE(Showing("options"));
  EXPECT_TRUE(Showing("lobby"));
  platform::SignIn::Reset();
}

// The rename popup from the options' Rename button, on a player with no
// free rename: the paid phase and its price; names refused before anything
// is sent; too few rubies; exactly the price sends the trimmed name.
TEST_F(LobbyClientTest, RenamingChecksTheNameAndChargesExactlyThePrice) {
  EnterLobby(20);
  player.reset();
  UIOption::instance()->Show();
  Frames(40);
  Driver().Tap("UIOption/Panel/Account/Names/Rename");
  FramesUntil([&] { return Showing("rename"); }, 50);
  UIRename* rename = UIRename::instance();
  // With no free rename left, the paid button with its price takes the place of the free one.
  EXPECT_EQ(rename->CurShowPhase(), UIRename::phase_common);
  EXPECT_TRUE(rename->btn_change_with_cash->gameObject()->activeSelf());
  EXPECT_FALSE(rename->btn_change->gameObject()->activeSelf());
  EXPECT_EQ(rename->txt_change_cost->text(), "100");
  EXPECT_EQ(rename->input_field->text(), "Sample Player");
  Frames(20);
  Driver().Screenshot("rename_paid_phase");

  struct Case {
    const char* typed;
    const char* key;
  };
  // The cases pin the order of the checks. " A " fails on length like "A", as the spaces around it
  // do not count; the seventeen letters are too long; four spaces read as empty, not as too short,
  // so emptiness is decided before length.
  for (const Case& c : {Case{"A", "ERROR_CHECK_LENGTH"}, Case{" A ", "ERROR_CHECK_LENGTH"},
                        Case{"ABCDEFGHIJKLMNOPQ", "ERROR_CHECK_LENGTH"}, Case{"    ", "ERROR_INPUT_NAME_EMPTY"},
                        Case{"Big Idiot", "ERROR_INPUT_NAME_SLANG"}}) {
    SCOPED_TRACE(c.typed);
    // Three cases share the length message, so one left over from the round before would satisfy
    // the search below without a new refusal.
    UIInform::instance()->RemoveAllActivateItem();
    rename->input_field->set_text(c.typed);
    rename->OnChangeNormal();
    EXPECT_NE(UIInform::instance()->Find(StringManager::FindUIString(c.key)), nullptr);
    EXPECT_TRUE(Showing("rename")) << "the popup stays open";
  }
  rename->input_field->set_text("Good Name");
  rename->OnChangeNormal();
  Frames(5);
  EXPECT_FALSE(Showing("rename")) << "no rubies: the shop's offer instead";
  // The total since the start of the test, so it covers the five refused names as well as this
  // unaffordable one.
  EXPECT_EQ(Requests(MessageID::RenameUser), 0);
  FramesUntil([&] { return TopPopup() != nullptr; }, 60);
  ASSERT_NE(TopPopup(), nullptr);
  // The offer is hidden directly, without an answer, to clear the way for the next tap on the
  // options.
  TopPopup()->gameObject()->SetActive(false);

  // The manager hands out the player's data as const; the cast lets the test set the balance in
  // place, without a server reply.
  auto& data = const_cast<UserGameData&>(*UserDataManager::instance().game_data());
  // The balance has two parts, and together they come to exactly the price with nothing to spare.
  // A check that asked for more than the price would refuse here.
  data.cash_system = UIRename::RenameCost();
  data.cash_bought = 0;
  Driver().Tap("UIOption/Panel/Account/Names/Rename");
  FramesUntil([&] { return Showing("rename"); }, 50);
  // Spaces at both ends, so the request shows whether the trimmed name or the typed text was sent.
  rename->input_field->set_text("  New Name  ");
  rename->OnChangeNormal();
  FramesUntil([&] { return Requests(MessageID::RenameUser) > 0; }, 300, true);
  ASSERT_EQ(Requests(MessageID::RenameUser), 1);
  EXPECT_EQ(PacketFields(*LastRequest(MessageID::RenameUser)).Text("name"), "New Name");
  FramesUntil([&] { return PopupText() == StringManager::FindUIString("MENU_BUTTON_RENAME_SUCCESS"); }, 300, true);
  TapPopupButton(StringManager::FindUIString("POPUP_COMMON_BUTTON_OK"));
  FramesUntil([&] { return !Showing("rename"); }, 100);
  EXPECT_FALSE(Showing("rename"));
}

// The coupon popup from the side menu: the untouched prompt sends nothing;
// refusals name their cause (an unlisted one "unknown.."); a redeemed code
// asks for the mail its reward came in and closes.
TEST_F(LobbyClientTest, TheCouponPopupRedeemsACodeAndNamesEachRefusal) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/RightBottom/Coupon/Body/Button");
  FramesUntil([&] { return Showing("coupon"); }, 50);
  UIInputCoupon* coupon = UIInputCoupon::instance();
  EXPECT_EQ(coupon->input_field->text(), StringManager::FindUIString("POPUP_COUPON_CONTEXT"));
  // The field still holds the prompt text. Confirming it closes the popup like a cancel instead of
  // sending the prompt as a code.
  coupon->OnOK();
  Frames(5);
  EXPECT_FALSE(Showing("coupon"));
  EXPECT_EQ(Requests(MessageID::UseCoupon), 0) << "the prompt is no code";

  struct Case {
    const char* message;
    std::string text;
  };
  // Both rounds refuse with the same code, 5, and differ in the message alone, so the message must
  // be what picks the text: a listed one has its own string, any other falls back to the unknown
  // error.
  for (const Case& c : {Case{"used same group", StringManager::FindUIString("POPUP_COUPON_ERROR_4")},
                        Case{"expired long ago", UIInputCoupon::kUnknownError}}) {
    SCOPED_TRACE(c.message);
    const std::string message = c.message;
    server->answers().SetOverride(MessageID::UseCoupon,
                                  [message](const MsgPackMessage&) { return ReplyJson::Refusal(5, message); });
    // Shown afresh in each round, since the first OK closed the popup and a refusal leaves it open
    // with the old code.
    coupon->Show("");
    coupon->input_field->set_text("SPRING-2026");
    const int sent = Requests(MessageID::UseCoupon);
    coupon->OnOK();
    // Waits for the text and the new request together, so the count is not read before the press
    // has reached the server.
    FramesUntil([&] { return PopupText() == c.text && Requests(MessageID::UseCoupon) > sent; }, 300, true);
    EXPECT_EQ(Requests(MessageID::UseCoupon), sent + 1);
    EXPECT_TRUE(Showing("coupon")) << "open for another try";
    TapPopupButton(StringManager::FindUIString("POPUP_COMMON_BUTTON_OK"));
  }
  EXPECT_EQ(PacketFields(*LastRequest(MessageID::UseCoupon)).Text("value"), "SPRING-2026");
  server->answers().SetOverride(MessageID::UseCoupon,
                                [](const MsgPackMessage&) { return ReplyJson::Pack(nlohmann::ordered_json::object()); });
  // Nothing is typed again: the popup stayed open after the last refusal and still holds the code,
  // so this is the retry a player would make.
  coupon->OnOK();
  FramesUntil([&] { return PopupText() == StringManager::FindUIString("POPUP_COUPON_SUCCESS"); }, 300, true);
  EXPECT_FALSE(Showing("coupon")) << "the reward waits in the mailbox";
}

// The device link from the options. The old device's code with its
// countdown, which ends on the expiry page with no way back; the new
// device's code typed in capitals, an empty one refused, the found account
// beside the player's, and the link.
TEST_F(LobbyClientTest, TheDeviceLinkIssuesACodeThatExpiresAndLinksTheFoundAccount) {
  EnterLobby(20);
  player.reset();
  UIOption::instance()->Show();
  Frames(40);
  UILinkDevice* link = UILinkDevice::instance();
  Driver().Tap("UIOption/Panel/Account/Names/LinkDevice");
  FramesUntil([&] { return Showing("link_device"); }, 50);
  EXPECT_EQ(link->cur_page(), UILinkDevice::step_0);
  EXPECT_FALSE(link->btn_prev->activeSelf());
  // The first page has no page before it, so the back key closes the popup here.
  link->OnBtnBackButton();
  EXPECT_FALSE(Showing("link_device")) << "the back key on the first page closes";

  // Fixes the code and its remaining lifetime in milliseconds for the next export. It is called
  // before each export, as the two need different lifetimes.
  const auto issue = [this](int64_t remain_ms) {
    server->answers().SetOverride(MessageID::LinkDevice_GenerateCode, [remain_ms](const MsgPackMessage&) {
      return ReplyJson::Pack({{"link_code", "AB12CD"}, {"link_code_expire_remain_tick", remain_ms}});
    });
  };
  link->Show();
  Driver().Tap("UILinkDevice/Panel/Page0/Old");
  EXPECT_TRUE(link->btn_prev->activeSelf());
  // 90000 ms is a minute and a half, long enough to look at the code page and step back before the
  // countdown ends.
  issue(90000);
  Driver().Tap("UILinkDevice/Panel/Page1/Export");
  FramesUntil([&] { return link->cur_page() == UILinkDevice::step_2_old_device_export_code; }, 300, true);
  EXPECT_EQ(link->txt_export_code->text(), "AB12CD");
  Frames(10);
  Driver().Screenshot("device_link_code_page");
  // Stepping back from a code that is still running returns to the export page, from which a
  // second code can be asked for.
  link->OnBtnPrev();
  EXPECT_EQ(link->cur_page(), UILinkDevice::step_1_old_device);
  // 1200 ms run out within the wait below, so the popup passes through the code page to the expiry
  // page with no further press.
  issue(1200);
  Driver().Tap("UILinkDevice/Panel/Page1/Export");
  FramesUntil([&] { return link->cur_page() == UILinkDevice::step_3_old_device_export_code_timeout; }, 600, true);
  EXPECT_EQ(link->cur_page(), UILinkDevice::step_3_old_device_export_code_timeout);
  EXPECT_FALSE(link->btn_prev->activeSelf()) << "the expired code cannot be walked back to";
  link->onBtn_Step3_Code_Timeout_Ok();

  // The validator returns the character to insert, or 0 to drop it: q becomes Q and 7 stays as it
  // is. 0xD83D is the first half of a UTF-16 surrogate pair, which is how an emoji reaches a
  // function that takes one 16-bit unit at a time.
  EXPECT_EQ(UILinkDevice::codeValidate("", 0, u'q'), u'Q');
  EXPECT_EQ(UILinkDevice::codeValidate("", 0, char16_t{0xD83D}), 0) << "no emoji";
  EXPECT_EQ(UILinkDevice::codeValidate("", 0, u'7'), u'7');
  link->Show();
  Frames(2);
  Driver().Tap("UILinkDevice/Panel/Page0/New");
  ASSERT_EQ(link->cur_page(), UILinkDevice::step_1_new_device);
  // The code field is still empty, so the import is stopped by a popup on the device and no search
  // is sent, as the zero count below shows.
  link->onBtn_Step1_NewDevice_Import();
  FramesUntil([&] { return !PopupText().empty(); }, 60);
  EXPECT_EQ(PopupText(), StringManager::FindUIString("UI_POPUP_NEWDEVICE_INPUT_ERROR_EMPTY"));
  EXPECT_EQ(Requests(MessageID::LinkDevice_FindCode), 0);
  TapPopupButton(StringManager::FindUIString("POPUP_COMMON_BUTTON_OK"));
  Frames(30);
  server->answers().SetOverride(MessageID::LinkDevice_FindCode, [](const MsgPackMessage&) {
    auto found = std::make_shared<UserGameData>();
    found->user_id = 9100;
    found->name = "Old Me";
    found->castle_level = 7;
    // The reply starts as an empty map and the account is added as a typed record, not as JSON
    // fields.
    auto reply = ReplyJson::Pack(nlohmann::ordered_json::object());
    reply->put("export_user_data", MsgPackValue::Record(found));
    return reply;
  });
  // The code above was the test's own, not the server's: the link takes it.
  server->answers().SetOverride(MessageID::LinkDevice_Link, [](const MsgPackMessage&) {
    return ReplyJson::Pack(nlohmann::ordered_json{{"sync_data", nlohmann::ordered_json::object()}});
  });
  // Typed in lower case through the driver, the text must arrive in capitals, the conversion
  // checked on the validator above. The request further down then has to carry the capitals too.
  Driver().Type("UILinkDevice/Panel/Page5/Code", "ab12cd");
  EXPECT_EQ(link->input_import_code->text(), "AB12CD");
  link->onBtn_Step1_NewDevice_Import();
  FramesUntil([&] { return link->cur_page() == UILinkDevice::step_2_new_device_confirm &&
                           Requests(MessageID::LinkDevice_FindCode) > 0; }, 300, true);
  ASSERT_EQ(Requests(MessageID::LinkDevice_FindCode), 1);
  EXPECT_EQ(PacketFields(*LastRequest(MessageID::LinkDevice_FindCode)).Text("link_code"), "AB12CD");
  // Searched for as parts, because the label holds more than the name: the same text must also
  // contain the level, 7 shown as Lv.7.
  EXPECT_NE(link->txt_confirm_new->text().find("Old Me"), std::string::npos);
  EXPECT_NE(link->txt_confirm_new->text().find("Lv.7"), std::string::npos);
  EXPECT_NE(link->txt_confirm_current->text().find("Sample Player"), std::string::npos);
  Driver().Tap("UILinkDevice/Panel/Page6/Yes");
  // The popup and the request are awaited together, so the assertion on the request count is not
  // reached early.
  FramesUntil([&] { return PopupText() == StringManager::FindUIString("UI_POPUP_LINKDEVICE_SUCCESS") &&
                           Requests(MessageID::LinkDevice_Link) > 0; }, 300, true);
  ASSERT_EQ(Requests(MessageID::LinkDevice_Link), 1);
  EXPECT_EQ(PacketFields(*LastRequest(MessageID::LinkDevice_Link)).Text("link_code"), "AB12CD");
  TapPopupButton(StringManager::FindUIString("POPUP_COMMON_BUTTON_OK"));
  // Confirming the success leaves the lobby, since the device now belongs to the other account and
  // has to start again with it.
  FramesUntil([&] { return !Showing("lobby"); }, 300);
  EXPECT_FALSE(Showing("link_device"));
  EXPECT_FALSE(Showing("lobby")) << "back to the start-up";
}

// The review popup's feedback answer: the options, then the mail screen's
// help request with the feedback category chosen a frame later.
TEST_F(LobbyClientTest, TheFeedbackPageOpensTheHelpRequestOnTheFeedbackCategory) {
  EnterLobby(10);
  player.reset();
  // The popup side reaches the options through this hook. It is asserted first because the next
  // line calls it, and an unset hook could not be called.
  ASSERT_TRUE(UIPopupRoot::hooks().options_feedback);
  UIPopupRoot::hooks().options_feedback();
  EXPECT_TRUE(UIOption::instance()->gameObject()->activeSelf());
  // The category is chosen a frame after the screen opens, so checking at once would be too early;
  // three frames leave some room.
  Frames(3);
  UIMail_RequestHelp& help = *UIMail_RequestHelp::instance();
  EXPECT_TRUE(help.gameObject()->activeInHierarchy()) << "the help-request tab";
  // Both the stored category and its visible label are checked, so a choice that did not reach the
  // label would show.
  EXPECT_EQ(help.cur_category(), UIOption::kFeedbackCategory);
  EXPECT_EQ(help.category->text(), "Feedback");
}

}  // namespace
}  // namespace clienttest
