// The header and description lines of mail rows by mail type.

#include <gtest/gtest.h>

#include "social/mail/UserMail.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/social/mail/MailRowText.h"

namespace socialscreen {
namespace {

// Packs the entries as one MessagePack map, the form in which a mail holds its header and body
// payloads.
std::shared_ptr<BinaryData> Packed(const std::vector<std::pair<std::string, MsgPackValue>>& entries) {
  MsgPackMessage message;
  for (const auto& [key, value] : entries) message.put(key, value);
  auto bytes = std::make_shared<BinaryData>();
  bytes->data = message.Write();
  return bytes;
}

// A monthly pass's reward row of `step`: 100 rubies.
MsgPackValue DayReward(int32_t step) {
  // The case table builds its records before any mail is read, so the types are registered here
  // and not left to the code under test.
  UserMail::RegisterTypes();
  auto reward = std::make_shared<MailAttendanceReward>();
  reward->id = 7;
  reward->step = step;
  reward->reward_type = 30;
  reward->reward_amount = 100;
  return MsgPackValue::Record(reward);
}

class MailRowTextTest : public SocialScreenTest {};

// Each case builds a fresh mail and compares both lines. std::nullopt means that no line is given
// at all, while "" is a line given as empty, so the two must not be swapped.
TEST_F(MailRowTextTest, EachTypeItsLines) {
  struct Case {
    const char* what;
    int32_t type;
    int16_t idx_cur, idx_total;
    std::vector<std::pair<std::string, MsgPackValue>> body;
    std::optional<std::string> header, description;
  };
  // The series suffix appears only for more than one part: 2 of 3 gives "(2/3)" and 1 of 1 gives
  // none. A monthly pass adds its "last" texts when today_step equals max_step, as with 30 of 30.
  // A missing level reads as 0.
  const std::vector<Case> cases = {
      {"a coupon, second of three", 4, 2, 3, {}, Ui("MAIL_COUPON_TITLE") + "(2/3)", Ui("MAIL_COUPON_DESC")},
      {"a coupon alone", 4, 1, 1, {}, Ui("MAIL_COUPON_TITLE"), Ui("MAIL_COUPON_DESC")},
      {"a level reward", 5, 0, 0, {{"level", MsgPackValue(12)}}, Ui("MAIL_LEVELUP_REWARD_TITLE"),
       UiFormat("MAIL_LEVELUP_REWARD_DESC", {"12"})},
      {"a level reward without its level", 5, 0, 0, {}, Ui("MAIL_LEVELUP_REWARD_TITLE"),
       UiFormat("MAIL_LEVELUP_REWARD_DESC", {"0"})},
      {"a returner without today's reward", 12, 0, 0, {}, UiFormat("MAIL_LOGIN_RETURNER_TITLE", {"7", "14"}), ""},
      {"an event without today's reward", 13, 0, 0, {}, "", ""},
      {"a monthly pass's third day of 30", 15, 0, 0,
       {{"today_step", MsgPackValue(3)}, {"max_step", MsgPackValue(30)}, {"today_reward", DayReward(3)}},
       UiFormat("MAIL_SHOP_MONTH_TITLE", {"3", "30", ""}),
       UiFormat("MAIL_SHOP_MONTH_DESC", {"3", "100", "", Ui("MAIL_SHOP_MONTH_THANKS")})},
      {"a monthly pass's last day", 15, 0, 0,
       {{"today_step", MsgPackValue(30)}, {"max_step", MsgPackValue(30)}, {"today_reward", DayReward(30)}},
       UiFormat("MAIL_SHOP_MONTH_TITLE", {"30", "30", Ui("MAIL_LAST")}),
       UiFormat("MAIL_SHOP_MONTH_DESC", {"30", "100", Ui("MAIL_SHOP_MONTH_LAST"), Ui("MAIL_SHOP_MONTH_THANKS")})},
      {"a monthly pass without today's reward", 15, 0, 0, {{"today_step", MsgPackValue(3)}}, "", ""},
      {"a guild invitation waits for its guild", 40, 0, 0, {}, Ui("MAIL_GUILD_INVITE_TITLE"), std::nullopt},
      {"an account-link series", 50, 1, 2, {}, Ui("MAIL_REWARD_BIND_ACCOUNT_TITLE") + "(1/2)",
       Ui("MAIL_REWARD_BIND_ACCOUNT_DESC")},
      {"an unknown type", 99, 0, 0, {}, std::nullopt, std::nullopt},
  };
  // One capture spans all the cases, and the two errors are looked for after the loop. They show
  // that the message was logged, not which case logged it.
  engine::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UserMail mail;
    mail.type = c.type;
    mail.idx_cur = c.idx_cur;
    mail.idx_total = c.idx_total;
    // A fixed date keeps the result the same on every run: the returner's title takes its month
    // and day, "7" and "14", from it.
    mail.received_time = Util::DateTimeFromUnixTimestamp(1'689'292'800'000);  // 14 July 2023
    // A case without entries leaves the body unset, which is a different input from a payload
    // holding an empty map.
    if (!c.body.empty()) mail.body = Packed(c.body);
    const MailRowText text = MailRowText::Of(mail);
    EXPECT_EQ(text.header, c.header);
    EXPECT_EQ(text.description, c.description);
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "today_reward == null"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "_user_mail.type : 99"));
}

// The body is expected unchanged, with its color tag and its "{0}", so it must not go through the
// formatting that other mail types use. The title is looked up as a text key.
TEST_F(MailRowTextTest, AnOperatorsAnswerShowsItsTitleKeyAndBodyAsTheyCame) {
  UserMail mail;
  mail.type = 1;
  mail.header = Packed({{"title", MsgPackValue(std::string("MAIL_SAMPLE_NOTICE_TITLE"))}});
  mail.body = Packed({{"text", MsgPackValue(std::string("<color=red>{0}</color>"))}});
  const MailRowText text = MailRowText::Of(mail);
  EXPECT_EQ(text.header, Ui("MAIL_SAMPLE_NOTICE_TITLE"));
  EXPECT_EQ(text.description, "<color=red>{0}</color>");
  // Type 2 with neither header nor body has to give an empty line, not a missing one.
  UserMail empty;
  empty.type = 2;
  EXPECT_EQ(MailRowText::Of(empty).header, "") << "no header payload";
}

}  // namespace
}  // namespace socialscreen
