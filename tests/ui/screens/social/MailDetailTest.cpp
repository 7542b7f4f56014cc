// A guild mail's detail, opened from its row in the mail box: the sample
// invitation to the Tide Keepers answered either way, an invitation to a
// guild that no longer exists, a failed answer, the buttons of each guild
// mail type and the sender who left the guild.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "social/mail/UserMail.h"
#include "social/mail/UserMailManager.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/social/mail/UIMailDetail.h"
#include "ui/screens/social/mail/UIMail_Item.h"
#include "ui/screens/social/guild/UISocial_Guild_Item.h"

namespace socialscreen {
namespace {

class MailDetailTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    UserMailManager::instance().Init();
    // The hooks only record their argument. Both fields start at -1, so a test can tell "not
    // called" from page 2 or a delay of 0 seconds.
    SocialHooks::Get().menu_select = [this](int page) { menu_page = page; };
    SocialHooks::Get().chat_poll_in = [this](float s) { poll_in = s; };
  }
  // The mail box open and the sample invitation's detail opened from its row.
  void OpenInvite() {
    // The ASSERT checks need a void function, and a failing one ends this helper only, not the
    // test that called it.
    screens.mail->Show();
    ui.Step(2);
    UIMail_Item* invite = Row(13);
    ASSERT_NE(invite, nullptr);
    invite->OnBtnView();
    ui.Step(2);
    ASSERT_TRUE(ui.IsActive("MailDetail"));
  }
  // A nullptr means the slot is not listed, which is how the tests see that an answered invitation
  // has left the box.
  UIMail_Item* Row(int32_t slot) {
    for (UIMail_Item* item : screens.mail_box->item_list()) {
      if (item->user_mail()->slot_id == slot) return item;
    }
    return nullptr;
  }
  // A later call replaces the earlier answer, so one test can have the same invitation fail in two
  // different ways.
  void AnswerInvite(const json& reply) {
    answers->SetOverride(MessageID::Guild_Invite_Ack, [reply](const MsgPackMessage&) { return ReplyJson::Pack(reply); });
  }
  UIMailDetail& Detail() { return *screens.mail_detail; }

  int menu_page = -1;
  float poll_in = -1;
};

// What separates this from the decline below is the sync_data in the reply. An empty object is
// enough to open the social page and ask for a chat poll with no delay.
TEST_F(MailDetailTest, AcceptingWithSyncDataLeavesTheBoxForTheSocialPageAndPollsTheChat) {
  OpenInvite();
  EXPECT_EQ(Detail().txt_title->text(), Ui("MAIL_GUILD_INVITE_TITLE"));
  EXPECT_EQ(Detail().txt_invite_desc->text(), UiFormat("MAIL_GUILD_INVITE_DESC_2", {"Tide Keepers"}));
  EXPECT_EQ(Detail().guild_item->txt_name->text(), "Tide Keepers");
  AnswerInvite(json{{"result", 1}, {"sync_data", json::object()}});
  ui.Tap("MailDetail/Panel/Accept");
  const auto sent = Sent(MessageID::Guild_Invite_Ack);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Row(13), nullptr) << "the row is gone";
  // The row goes without a delete request from the client, since the answer itself settles the
  // mail.
  EXPECT_TRUE(Sent(MessageID::Mail_Delete).empty());
  EXPECT_EQ(menu_page, 2);
  EXPECT_EQ(poll_in, 0.0f);
  EXPECT_FALSE(ui.IsActive("MailDetail"));
}

// The reply has no sync_data, so menu_page keeps its starting -1. The row and the detail still go,
// as they do on acceptance.
TEST_F(MailDetailTest, DecliningWithoutSyncDataDropsTheRowAndLeavesThePage) {
  OpenInvite();
  AnswerInvite(json{{"result", 1}});
  ui.Tap("MailDetail/Panel/Decline");
  EXPECT_EQ(Row(13), nullptr);
  EXPECT_EQ(menu_page, -1) << "the lobby page does not change";
  EXPECT_FALSE(ui.IsActive("MailDetail"));
}

// The order matters: the ordinary failure comes first because it leaves the detail open, and the
// second press of Accept needs it open.
TEST_F(MailDetailTest, AnInvitationToADissolvedGuildIsDeletedAndAnyOtherFailureReloadsTheGuild) {
  OpenInvite();
  AnswerInvite(json{{"result", 18}, {"error_message", "refused"}});
  // Counted after the detail has opened, so that only fetches caused by the failed answer can
  // raise the number.
  const size_t fetches = Sent(MessageID::Guild_Info_Profile).size();
  ui.Tap("MailDetail/Panel/Accept");
  EXPECT_GT(Sent(MessageID::Guild_Info_Profile).size(), fetches) << "fetched anew, not from the cache";
  EXPECT_TRUE(ui.IsActive("MailDetail")) << "the detail stays open";

  // This reply differs from the one above in both its code and its message, and leads to one
  // Mail_Delete and a closed detail.
  AnswerInvite(json{{"result", 200}, {"error_message", "GUILD_ALARM_FAIL_DISSOLUTION"}});
  ui.Tap("MailDetail/Panel/Accept");
  ui.Step(2);
  EXPECT_EQ(Sent(MessageID::Mail_Delete).size(), 1u);
  EXPECT_FALSE(ui.IsActive("MailDetail"));
  EXPECT_EQ(Row(13), nullptr) << "deleted: the row goes";
}

TEST_F(MailDetailTest, EachGuildMailTypeShowsItsButtonsAndASenderWhoLeftShowsTheDefaults) {
  OpenInvite();
  EXPECT_EQ(Detail().txt_invite_user_name->text(), "") << "9201 is no member of the Tide Keepers";
  EXPECT_EQ(Detail().icon_invite_honor->sprite(), "icon_profile_01");
  EXPECT_EQ(Detail().icon_invite_league->sprite(), "icon_League_bronze_s");
  // The test changes the type on this one mail and shows it again, which saves a separate sample
  // mail for each type.
  std::shared_ptr<UserMail> mail = Detail().user_mail();
  struct Case {
    int32_t type;
    bool accept, remove, ok;
    std::string desc;
  };
  // `accept` stands for the accept and deny buttons together. Type 40 shows only that pair, 41
  // shows delete and OK, and 42 shows delete alone. The claim button stays hidden for all three.
  for (const Case& c : {Case{40, true, false, false, UiFormat("MAIL_GUILD_INVITE_DESC_2", {"Tide Keepers"})},
                        Case{41, false, true, true, Ui("MAIL_GUILD_BANISH_DESC")},
                        Case{42, false, true, false, UiFormat("MAIL_GUILD_REFUSE_DESC", {""})}}) {
    SCOPED_TRACE(c.type);
    mail->type = c.type;
    Detail().Show(mail);
    EXPECT_EQ(Detail().btn_invite_confirm->gameObject()->activeSelf(), c.accept);
    EXPECT_EQ(Detail().btn_invite_deny->gameObject()->activeSelf(), c.accept);
    EXPECT_EQ(Detail().btn_delete->gameObject()->activeSelf(), c.remove);
    EXPECT_EQ(Detail().btn_ok->gameObject()->activeSelf(), c.ok);
    EXPECT_FALSE(Detail().btn_claim->gameObject()->activeSelf());
    EXPECT_EQ(Detail().txt_invite_desc->text(), c.desc);
  }
  mail->type = 4;  // a coupon: not this screen's
  // The detail is closed first. Otherwise it would still be open from the loop, and the check
  // could not tell whether Show() had ignored the coupon.
  Detail().OnBtnClose();
  Detail().Show(mail);
  EXPECT_FALSE(ui.IsActive("MailDetail"));
}

TEST_F(MailDetailTest, PictureOfTheInvitation) {
  OpenInvite();
  Settle();
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("social_mail_guild_invite")));
}

}  // namespace
}  // namespace socialscreen
