// The mail screen against the sample server: the mail box's rows, its
// throttled query, claims that keep the screen open, deleting, the mails
// looked at, and the help request page.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "social/mail/UserMailManager.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/social/mail/MailRowText.h"
#include "ui/screens/social/mail/UIMail_Item.h"

namespace socialscreen {
namespace {

// Wall-clock time in milliseconds since the epoch, the unit Mailbox() uses for its received and
// expired times.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A mailbox reply of rows (slot, type, state, reward type, amount, series
// at, series of, body).
json Mailbox(const json& rows) {
  json full = json::array();
  // The clock is read once, so the rows stay exactly a minute apart: row 0 is received at now -
  // 60,000 and row 1 at now - 120,000.
  const int64_t now = NowMs();
  for (size_t i = 0; i < rows.size(); ++i) {
    const json& r = rows[i];
    // In the order given, newest first.
    const int64_t received = now - 60'000 * static_cast<int64_t>(i + 1);
    // Eight given values become twelve: the 0 is reward_id, the "" is the header, and the two
    // times sit between them. The order has to match `columns` below, because a row carries no
    // names of its own.
    full.push_back({r[0], r[1], r[2], r[3], 0, r[4], r[5], r[6], received, now + 3'600'000, "", r[7]});
  }
  const json columns = {"slot_id", "type", "state", "reward_type", "reward_id", "reward_amount", "idx_cur", "idx_total",
                        "received_time", "expired_time", "header", "body"};
  // The table sits under the empty key of "/mail", with its column names in "c" and its rows in
  // "r".
  return {{"sync_data", {{"/user", {{"/mail", {{"", {{"c", columns}, {"r", full}}}}}}}}}};
}

class MailBoxTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    UserMailManager::instance().Init();
  }
  UIMail_Box& Box() { return *screens.mail_box; }
  // The two steps after Show let the screen catch up before a test reads its rows.
  void Open() {
    screens.mail->Show();
    ui.Step(2);
  }
  // The slots come in the list's own order, so comparing them checks the order of the rows as well
  // as which mails are there.
  std::vector<int32_t> Listed() {
    std::vector<int32_t> slots;
    for (UIMail_Item* item : Box().item_list()) slots.push_back(item->user_mail()->slot_id);
    return slots;
  }
  // Gives nullptr for a slot that is not listed, which the tests also use to see that a row has
  // gone. Look a row up again after a claim, a delete or a rebuild instead of keeping its pointer.
  UIMail_Item* Row(int32_t slot) {
    for (UIMail_Item* item : Box().item_list()) {
      if (item->user_mail()->slot_id == slot) return item;
    }
    return nullptr;
  }
  // The reply is captured by value because the override runs later, when the screen asks, and by
  // then the caller's json may be gone.
  void Reply(const json& reply) {
    answers->SetOverride(MessageID::Mail_Query, [reply](const MsgPackMessage&) { return ReplyJson::Pack(reply); });
  }
};

// Slot 12 is the coupon, 13 the guild invitation and 14 the operators' notice. The second opening
// follows at once, so it falls within the throttle's minute and has to list the same four mails
// without a new query.
TEST_F(MailBoxTest, TheSampleBoxListsItsMailsAndTwoOpeningsInAMinuteAskOnce) {
  Open();
  EXPECT_EQ(Sent(MessageID::Mail_Query).size(), 1u);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{11, 12, 13, 14}));
  EXPECT_FALSE(Box().txt_empty->activeSelf());
  UIMail_Item* coupon = Row(12);
  EXPECT_EQ(coupon->txt_header->text(), Ui("MAIL_COUPON_TITLE") + "(2/3)");
  EXPECT_EQ(coupon->txt_amount->text(), "x500");
  EXPECT_EQ(coupon->btn_text->text(), Ui("MAIL_BOX_CLAIM_REWARD"));
  // This 12 is the level put into the text, not the coupon's slot.
  EXPECT_EQ(Row(11)->txt_title->text(), UiFormat("MAIL_LEVELUP_REWARD_DESC", {"12"}));
  UIMail_Item* invite = Row(13);
  EXPECT_TRUE(invite->is_guild_message());
  EXPECT_TRUE(invite->gameObject()->activeSelf()) << "the guild's data came";
  EXPECT_EQ(invite->txt_reward_name->text(), "Tide Keepers");
  EXPECT_EQ(invite->btn_text->text(), Ui("MAIL_BOX_BTN_VIEW"));
  UIMail_Item* notice = Row(14);
  EXPECT_EQ(notice->txt_title->text(), "Thanks for playing <b>every</b> day!") << "the operators' text as it came";
  EXPECT_EQ(notice->btn_text->text(), Ui("MAIL_DETAIL_DELETE"));
  EXPECT_FALSE(notice->txt_amount->gameObject()->activeSelf());

  screens.mail->OnBtnClose();
  Open();
  EXPECT_EQ(Sent(MessageID::Mail_Query).size(), 1u) << "the held mailbox within the minute";
  EXPECT_EQ(Listed().size(), 4u);
}

// Slot 0 stands in the middle on purpose: slot 7 after it shows that the bad mail is skipped and
// does not end the listing. Slot 8 has state 2, a claimed mail.
TEST_F(MailBoxTest, AnUnfinishedMailIsSkippedAndTheRestListed) {
  Reply(Mailbox(json::array({{5, 5, 0, 30, 1, 0, 0, ""}, {6, 5, 0, 30, 2, 0, 0, ""}, {0, 5, 0, 30, 3, 0, 0, ""},
                             {7, 5, 0, 30, 4, 0, 0, ""}, {8, 5, 2, 30, 4, 0, 0, ""}})));
  // The capture has to exist before Open(), since the error is logged while the box is being
  // filled.
  engine::LogCapture log;
  Open();
  EXPECT_EQ(Listed(), (std::vector<int32_t>{5, 6, 7})) << "slot 0 hides only itself; a claimed mail is not listed";
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "UserMail.id is zero"));
  EXPECT_FALSE(Row(5)->txt_amount->gameObject()->activeSelf()) << "an amount of 1 shows no amount";
  EXPECT_EQ(Row(6)->txt_amount->text(), "x2");
}

// The mailbox itself is not empty here. The empty text goes by the rows that are listed, not by
// the number of mails received.
TEST_F(MailBoxTest, OnlyClaimedMailsShowTheEmptyText) {
  Reply(Mailbox(json::array({{8, 5, 2, 30, 4, 0, 0, ""}})));
  Open();
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(Box().txt_empty->activeSelf());
}

TEST_F(MailBoxTest, ABoxOpenedWhileAnotherQueryRunsFillsWhenItEnds) {
  std::function<void()> deliver;
  // This transport answers each request at once except the first mail query, whose reply is kept
  // in `deliver` until the test calls it. A second mail query would be answered at once and would
  // show in the count at the end.
  HttpClient::SetTransport([this, &deliver](const std::string&, std::shared_ptr<MsgPackMessage> request, bool,
                                            HttpClient::Callback on_reply) {
    const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
    if (request->getLong(NetConst::Message_ID) == MessageID::Mail_Query && !deliver) {
      // The bytes and the callback are copied into the closure, because it runs after this
      // transport call has returned.
      deliver = [bytes, on_reply] { on_reply(MsgPackMessage::Read(bytes)); };
      return;
    }
    on_reply(MsgPackMessage::Read(bytes));
  });
  // This query has to start before Open(), so that the box opens with a query already running.
  UserMailManager::instance().getMails(nullptr, true);  // the lobby button's check
  Open();
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(Box().txt_empty->activeSelf());
  // Calling an empty std::function throws, so the test stops here if no mail query was held back.
  ASSERT_TRUE(deliver);
  deliver();
  ui.Step(2);
  EXPECT_EQ(Listed().size(), 4u);
  EXPECT_EQ(Sent(MessageID::Mail_Query).size(), 1u) << "filled from the mailbox that query brought";
}

// The claim runs in stages: the tap sends it and disables the button, the fly-in starts, and the
// row goes once `done` is called. Until then Close has no effect. The delete of slot 14 has no
// such wait.
TEST_F(MailBoxTest, CloseWaitsForAClaimsFlyInAndADeleteRemovesItsRow) {
  std::function<void()> fly_done;
  // The hook keeps `done` without calling it, which holds the claim open for as long as the test
  // needs. Its check on slot 11 would also fail if the later delete started a fly-in.
  SocialHooks::Get().mail_reward_fly = [&](const UserMail& mail, std::function<void()> done) {
    EXPECT_EQ(mail.slot_id, 11);
    fly_done = std::move(done);
  };
  Open();
  ui.Tap(*Row(11)->btn_confim->gameObject());
  ASSERT_EQ(Sent(MessageID::Mail_Claim).size(), 1u);
  EXPECT_EQ(Sent(MessageID::Mail_Claim)[0]->getLong("slot_id"), 11);
  EXPECT_FALSE(Row(11)->btn_confim->interactable());
  ui.Tap("Mail/Panel/Close");
  EXPECT_TRUE(ui.IsActive("Mail")) << "a claim is in flight";
  ASSERT_TRUE(fly_done);
  fly_done();
  EXPECT_EQ(Row(11), nullptr);
  // The same button serves both kinds of mail: for the notice in slot 14 it sends Mail_Delete
  // instead of Mail_Claim.
  ui.Tap(*Row(14)->btn_confim->gameObject());
  EXPECT_EQ(Sent(MessageID::Mail_Delete)[0]->getLong("slot_id"), 14);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{12, 13}));
  // The earlier press of Close was dropped, not remembered, so it is pressed again now that no
  // claim is in flight.
  ui.Tap("Mail/Panel/Close");
  Settle();
  EXPECT_FALSE(ui.IsActive("Mail"));
}

TEST_F(MailBoxTest, ARefusedClaimIsToastedAndLetsTheScreenClose) {
  Refuse(MessageID::Mail_Claim, 18);
  Open();
  ui.Tap(*Row(12)->btn_confim->gameObject());
  EXPECT_TRUE(Toast(UiFormat("ERROR_SERVER_RESPONSE_FAIL", {"18"})));
  // The claim flag has to fall back after a refusal as well. The row stays, so the player can try
  // the claim again.
  EXPECT_FALSE(Box().request_claim());
  EXPECT_NE(Row(12), nullptr);
}

TEST_F(MailBoxTest, TheMailsLookedAtArePrunedAtARebuildAndForgottenAtLogin) {
  Open();
  // A copy is changed, not the manager's own mail. Changing the shared object would alter both
  // sides of the comparison, and the entry would no longer differ from the listed mail.
  auto changed = std::make_shared<UserMail>(*UserMailManager::instance().dic_mail().at(11));
  changed->reward_amount = 99;
  Box()._dic_check_mail[11] = changed;
  Box()._dic_check_mail[12] = UserMailManager::instance().dic_mail().at(12);
  // The mail stored here is a listed one, but its key 77 is not a listed slot, so the entry has to
  // go because of its key.
  Box()._dic_check_mail[77] = UserMailManager::instance().dic_mail().at(12);
  screens.mail->OnBtnClose();
  Open();
  ASSERT_EQ(Box()._dic_check_mail.size(), 1u) << "another reward and an unlisted slot are dropped";
  EXPECT_TRUE(Box()._dic_check_mail.contains(12));
  SocialInstall::InitUserData();
  EXPECT_TRUE(Box()._dic_check_mail.empty()) << "another account may log in";
}

TEST_F(MailBoxTest, TheSameTabAgainChangesNothing) {
  Open();
  // Pointers are compared, so the list must hold the same row objects in the same order, not just
  // equal mails.
  const std::vector<UIMail_Item*> rows = Box().item_list();
  ui.Tap("Mail/Panel/BoxTab");
  EXPECT_EQ(Box().item_list(), rows);
  EXPECT_EQ(screens.mail->cur_tab(), 0);
}

TEST_F(MailBoxTest, PictureOfTheMailBox) {
  Open();
  Settle();
  // Only the existence of the picture is checked, not what it shows.
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("social_mail_box")));
}

// The help page with five categories, the third switched off.
class HelpRequestTest : public MailBoxTest {
 protected:
  void SetUp() override {
    MailBoxTest::SetUp();
    // Each row is name, hashed name, number and text. The count row says how many numbered
    // categories to look for, so it stays 5 although the third is switched off.
    json rows = json::array({{"help_category.count", Util::MakeHashCode("help_category.count"), 5.0, ""}});
    for (int id = 1; id <= 5; ++id) {
      const std::string name = "help_category." + std::to_string(id);
      // A number of 0 switches a category off and 1 switches it on. The text is the key of the
      // category's label.
      rows.push_back({name, Util::MakeHashCode(name), id == 3 ? 0.0 : 1.0, "MAIL_HELP_CATEGORY_" + std::to_string(id)});
    }
    reftest::LoadTables({{"RefClientConfig", json{{"c", {"name", "id", "n_value", "s_value"}}, {"r", rows}}.dump()}});
  }
  UIMail_RequestHelp& Help() { return *screens.mail_help; }
};

// With category 3 left out, the ids are 1, 2, 4, 5, so list index 2 is id 4. Sending 4 shows that
// the request carries the id and not the position in the list.
TEST_F(HelpRequestTest, TheOfferedCategoriesInOrderAndTheFourthSendsFour) {
  screens.mail->Show_Help();
  ui.Step(2);
  std::vector<int32_t> ids;
  for (UIMail_CategoryItem* item : Help().category_list()) ids.push_back(item->id());
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 4, 5}));
  ui.Tap("Mail/Panel/Help/Category");
  ui.Tap(*Help().category_list()[2]->gameObject());
  EXPECT_EQ(Help().cur_category(), 4);
  // The list is opened again only to read its check marks, which have to follow the category
  // chosen before.
  ui.Tap("Mail/Panel/Help/Category");
  EXPECT_TRUE(Help().category_list()[2]->image_check->activeSelf());
  EXPECT_FALSE(Help().category_list()[0]->image_check->activeSelf());
  ui.Tap(*Help().category_list()[2]->gameObject());
  Help().message->set_text("   ");
  ui.Tap("Mail/Panel/Help/Send");
  const auto sent = Sent(MessageID::Mail_HelpRequest);
  ASSERT_EQ(sent.size(), 1u) << "spaces are a message";
  EXPECT_EQ(sent[0]->getLong("category"), 4);
  EXPECT_EQ(Text(*sent[0], "message"), "   ");
  EXPECT_EQ(screens.mail->cur_tab(), 0) << "a sent request shows the box";
  EXPECT_TRUE(Toast(Ui("MAIL_HELP_INPUT_SEND_SUCCESS")));
  // Coming back to the page after a sent request has to clear it: no category (-1), no message and
  // the placeholder title.
  ui.Tap("Mail/Panel/HelpTab");
  EXPECT_EQ(Help().cur_category(), -1);
  EXPECT_EQ(Help().message->text(), "");
  EXPECT_EQ(Help().category->text(), Ui("MAIL_HELP_CATEGORY_TITLE"));
}

// The first press lacks both category and message, and the category is the one reported. The
// second has a category only. Neither may reach the server, which is checked before the refusal is
// set up.
TEST_F(HelpRequestTest, WithoutACategoryTheCategoryErrorComesFirstAndAFailureKeepsThePage) {
  screens.mail->Show_Help();
  ui.Tap("Mail/Panel/Help/Send");
  EXPECT_TRUE(Toast(Ui("MAIL_HELP_INPUT_ERROR_SELECT_CATEGORY")));
  Help().OnBtnCategoryItem(2, "MAIL_HELP_CATEGORY_2");
  ui.Tap("Mail/Panel/Help/Send");
  EXPECT_TRUE(Toast(Ui("MAIL_HELP_INPUT_ERROR_EMPTY_MESSAGE")));
  EXPECT_TRUE(Sent(MessageID::Mail_HelpRequest).empty());
  Refuse(MessageID::Mail_HelpRequest);
  Help().message->set_text("my purchase did not arrive");
  ui.Tap("Mail/Panel/Help/Send");
  EXPECT_TRUE(Toast(Ui("MAIL_HELP_INPUT_SEND_FAIL")));
  // Tab 1 is the help page. Tab, category and button stay as they were, so the player can send
  // again without starting over.
  EXPECT_EQ(screens.mail->cur_tab(), 1);
  EXPECT_EQ(Help().cur_category(), 2);
  EXPECT_TRUE(Help().btn_send->interactable());
}

TEST_F(HelpRequestTest, WithoutTheCountNothingIsOffered) {
  // This load takes the place of the table from SetUp, count row included.
  reftest::LoadTables({{"RefClientConfig", R"({"c":["name","id","n_value","s_value"],"r":[]})"}});
  screens.mail->Show_Help();
  EXPECT_TRUE(Help().category_list().empty());
}

}  // namespace
}  // namespace socialscreen
