// The mailbox against the loopback game server: the throttled query and its
// second round for an unfinished row, the three actions, the sync branch's
// merge, the payload texts by language and the list's order.

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "net/http/MessageID.h"
#include "refdata/strings/StringManager.h"
#include "social/mail/MailFixture.h"
#include "userdata/sync/SyncData.h"

namespace socialtest {
namespace {

using namespace std::chrono_literals;

// Reads the display order of mail_list() as slot ids. The order of dic_mail() is that of arrival
// in the mailbox and can differ.
std::vector<int32_t> ListedSlots() {
  std::vector<int32_t> slots;
  for (const auto& mail : UserMailManager::instance().mail_list()) slots.push_back(mail->slot_id);
  return slots;
}

class MailTest : public SocialServerFixture {
 protected:
  MailTest() { Login(); }
  // The language is a static setting shared by the whole process, so a test that changes it must
  // put it back for the tests that follow.
  ~MailTest() override { StringManager::set_cur_language_type(language_); }

  static UserMailManager& Mails() { return UserMailManager::instance(); }
  // getMails and its one answer; `answers` counts every callback.
  bool Get(bool force) {
    bool answered = false;
    bool result = false;
    Mails().getMails(
        [&](bool ok) {
          answered = true;
          result = ok;
          ++answers_;
        },
        force);
    // The callback writes to locals of this method, so the method waits for it before returning.
    // An answer given inside getMails ends the wait at once.
    EXPECT_TRUE(RunUntil([&] { return answered; }));
    return result;
  }
  void ReplyMails(json rows) { game_.SetReply(MessageID::Mail_Query, Reply(MailTree(std::move(rows)))); }
  // Runs on across calls of Get, so a query that answers twice shows up as a count too high.
  int answers_ = 0;
  // Taken while the fixture is built, before a test body can change the language.
  StringManager::LanguageType language_ = StringManager::cur_language_type();
};

TEST_F(MailTest, AQueryInFlightAnswersFalseAtOnceAndTheRunningOneStillAnswers) {
  ReplyMails(json::array({MailRow(7, 2, 0)}));
  // The delay keeps the first query open while the second is asked.
  game_.SetDelay(MessageID::Mail_Query, 200ms);
  bool first = false;
  bool first_answered = false;
  Mails().getMails([&](bool ok) { first = ok, first_answered = true; }, false);
  EXPECT_TRUE(Mails().quering());
  // Starts as true and no loop runs before the check, so only a callback made inside the call can
  // turn it false.
  bool second = true;
  // Even a forced query does not start beside a running one; forcing skips the minute's wait, not
  // this rule.
  Mails().getMails([&](bool ok) { second = ok; }, true);
  EXPECT_FALSE(second);
  ASSERT_TRUE(RunUntil([&] { return first_answered; }));
  EXPECT_TRUE(first);
  EXPECT_EQ(Sent(MessageID::Mail_Query), 1u);
  // The reply's sync data reached the mailbox through the player data.
  ASSERT_EQ(Mails().dic_mail().size(), 1u);
  EXPECT_EQ(Mails().dic_mail().at(7)->type, 2);
}

TEST_F(MailTest, UnforcedQueriesAMinuteApartAndForcedOnesAtOnce) {
  ReplyMails(json::array({MailRow(7, 2, 0)}));
  EXPECT_TRUE(Get(false));
  // Half a minute after the first query, so an unforced one is still too early.
  Advance(30s);
  EXPECT_TRUE(Get(false));  // answered from the mailbox
  EXPECT_EQ(Sent(MessageID::Mail_Query), 1u);
  EXPECT_TRUE(Get(true));
  EXPECT_EQ(Sent(MessageID::Mail_Query), 2u);
  // The forced query at 30 seconds started the minute anew. 59 seconds after it the mailbox still
  // answers, although 89 have passed since the first query.
  Advance(59s);
  EXPECT_TRUE(Get(false));
  EXPECT_EQ(Sent(MessageID::Mail_Query), 2u);
  // 60 seconds after the forced query: the limit itself already counts as due.
  Advance(1s);
  EXPECT_TRUE(Get(false));
  EXPECT_EQ(Sent(MessageID::Mail_Query), 3u);
}

TEST_F(MailTest, AReplyWithoutMailOrWithOddCellsStillAnswers) {
  ReplyMails(json::array({MailRow(7, 2, 0)}));
  EXPECT_TRUE(Get(true));
  game_.SetReply(MessageID::Mail_Query, Reply(json()));  // no sync data at all
  EXPECT_TRUE(Get(true));
  // A reply without a mail branch leaves the mailbox as it was; it does not mean that the mailbox
  // is empty.
  EXPECT_EQ(Mails().dic_mail().size(), 1u);
  // Cells a short row lacks and cells of another kind read as 0; bad base64 fails the table alone.
  engine::LogCapture log;
  // Row 8 has one cell for four columns, and row 9 has text where numbers belong. Even the text
  // "0" is not parsed as a number.
  game_.SetReply(MessageID::Mail_Query,
                 Reply(MailTree(json::array({{8}, {9, "x", "0", "lots"}}), {"slot_id", "type", "state", "reward_amount"})));
  EXPECT_TRUE(Get(true));
  ASSERT_TRUE(Mails().dic_mail().contains(9));
  EXPECT_EQ(Mails().dic_mail().at(9)->type, 0);
  // A cell missing from its row reads as 0 while the column is named. When the table omits the
  // whole column, state becomes -1 instead, as the merge test further down shows.
  EXPECT_EQ(Mails().dic_mail().at(8)->state, 0);
  EXPECT_EQ(Mails().dic_mail().at(9)->reward_amount, 0);
  // The bad text makes the table fail as a whole, so slot 10 is not added, yet the query itself
  // succeeded and answers true.
  game_.SetReply(MessageID::Mail_Query, Reply(MailTree(json::array({{10, "not base64!"}}), {"slot_id", "body"})));
  EXPECT_TRUE(Get(true));
  EXPECT_FALSE(Mails().dic_mail().contains(10));
  EXPECT_FALSE(log.texts(engine::LogLevel::kError).empty());
}

TEST_F(MailTest, AFailedQueryAnswersFalseAndKeepsTheThrottle) {
  ReplyMails(json::array({MailRow(7, 2, 0)}));
  EXPECT_TRUE(Get(false));
  game_.SetReply(MessageID::Mail_Query, Reply(json(), 30));
  EXPECT_FALSE(Get(true));
  EXPECT_FALSE(Mails().quering());
  // No time has passed since the first query. The failed one neither moved nor cleared the time of
  // the last success, so this call is answered from the mailbox.
  EXPECT_TRUE(Get(false));  // the last successful query was just now
  EXPECT_EQ(Sent(MessageID::Mail_Query), 2u);
}

TEST_F(MailTest, AnUnfinishedRowAsksOnceMoreAndAnswersOnce) {
  // Slot id 0 marks a row the server has not finished; the complete row beside it does not stop
  // the second round.
  ReplyMails(json::array({MailRow(0, 2, 0), MailRow(8, 2, 1)}));
  engine::LogCapture log;
  EXPECT_TRUE(Get(true));
  // A third query would be started after the answer, so the loop must settle before the count is
  // checked.
  Settle();
  EXPECT_EQ(Sent(MessageID::Mail_Query), 2u);  // no third, though the row stays unfinished
  // The first round ends without a callback, and the caller hears only after the second.
  EXPECT_EQ(answers_, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "need to reload mail : mail_id is zero"));

  // A failed second round answers false.
  // The server copies the answer for each request: the count is shared.
  game_.SetAnswer(MessageID::Mail_Query, [n = std::make_shared<int>(0)](const MsgPackMessage&) {
    return ++*n == 1 ? Reply(MailTree(json::array({MailRow(0, 2, 0)}))) : Reply(json(), 30);
  });
  EXPECT_FALSE(Get(true));
  // Two requests from the first part and two from this one.
  EXPECT_EQ(Sent(MessageID::Mail_Query), 4u);
  EXPECT_FALSE(Mails().quering());
}

TEST_F(MailTest, DeleteAndClaimRemoveTheMailOnlyOnSuccess) {
  ReplyMails(json::array({MailRow(7, 2, 0), MailRow(8, 2, 1), MailRow(9, 2, 2)}));
  EXPECT_TRUE(Get(true));
  // Holding the shared pointer keeps the mail alive for both calls and after its removal from the
  // map.
  std::shared_ptr<UserMail> seven = Mails().dic_mail().at(7);

  game_.SetReply(MessageID::Mail_Delete, Reply(json(), 30));
  bool done = false;
  // Starts as the opposite of the expected answer, so the check cannot pass on the starting value.
  bool ok = true;
  Mails().deleteMail(*seven, [&](bool r) { ok = r, done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_FALSE(ok);
  EXPECT_TRUE(Mails().dic_mail().contains(7));
  EXPECT_EQ(Request(MessageID::Mail_Delete)->getLong("slot_id"), 7);

  game_.SetReply(MessageID::Mail_Delete, Reply(json()));
  done = false;
  Mails().deleteMail(*seven, [&](bool r) { ok = r, done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_TRUE(ok);
  EXPECT_FALSE(Mails().dic_mail().contains(7));

  // A failed claim keeps the mail, hands the reply on and makes the next query due.
  game_.SetReply(MessageID::Mail_Claim, Reply(json(), 30));
  std::shared_ptr<MsgPackMessage> claimed;
  // A claim hands on the whole reply instead of a yes or no, so the caller can read the error code
  // itself.
  Mails().claimMail(*Mails().dic_mail().at(8), [&](std::shared_ptr<MsgPackMessage> r) { claimed = r; });
  ASSERT_TRUE(RunUntil([&] { return claimed != nullptr; }));
  EXPECT_EQ(claimed->error_code(), 30);
  EXPECT_EQ(Request(MessageID::Mail_Claim)->getLong("slot_id"), 8);
  EXPECT_TRUE(Mails().dic_mail().contains(8));
  const size_t queries = Sent(MessageID::Mail_Query);
  // Unforced and with no time passed since the last query, this would normally be answered from
  // the mailbox. It goes out because the failed claim lifted the minute's wait.
  EXPECT_TRUE(Get(false));
  EXPECT_EQ(Sent(MessageID::Mail_Query), queries + 1);

  game_.SetReply(MessageID::Mail_Claim, Reply(json()));
  // Without this reset the reply of the failed claim would end the next wait at once.
  claimed = nullptr;
  Mails().claimMail(*Mails().dic_mail().at(9), [&](std::shared_ptr<MsgPackMessage> r) { claimed = r; });
  ASSERT_TRUE(RunUntil([&] { return claimed != nullptr; }));
  EXPECT_TRUE(claimed->succeeded());
  EXPECT_FALSE(Mails().dic_mail().contains(9));
}

TEST_F(MailTest, AHelpRequestSendsItsCategoryAndTheTextAsWritten) {
  // Markup, a placeholder and bytes outside ASCII: each would change if the text were escaped,
  // formatted or converted on its way.
  const std::string text = "Cards gone <b>{0}</b> \xED\x95\x9C";
  for (int32_t result : {1, 30}) {
    game_.SetReply(MessageID::Mail_HelpRequest, Reply(json(), result));
    bool done = false;
    // Set to the opposite of what is expected, false for result 1 and true for 30, so that only
    // the callback can make the check pass.
    bool ok = result != 1;
    Mails().requestHelp(3, text, [&](bool r) { ok = r, done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(ok, result == 1);
  }
  std::shared_ptr<MsgPackMessage> sent = Request(MessageID::Mail_HelpRequest);
  EXPECT_EQ(sent->getLong("category"), 3);
  EXPECT_EQ(*sent->get("message")->Get<std::string>(), text);
}

// These tests feed sync branches straight into the player data, with no query or reply involved.
class MailDataTest : public SocialFixture {
 protected:
  MailDataTest() { Login(); }
  ~MailDataTest() override { StringManager::set_cur_language_type(language_); }
  static UserMailManager& Mails() { return UserMailManager::instance(); }
  StringManager::LanguageType language_ = StringManager::cur_language_type();
};

TEST_F(MailDataTest, TheLanguageTextOrTheFallback) {
  // The body has a German text and a fallback. The title has a French entry that is a number, and
  // a fallback.
  const std::string body = Payload({{"text_de", MsgPackValue("Hallo")}, {"text", MsgPackValue("Hello {0}")}});
  const std::string title = Payload({{"text_fr", MsgPackValue(7)}, {"text", MsgPackValue("Title")}});
  Sync(MailTree(json::array({MailRow(7, 2, 0, body, title), MailRow(8, 2, 0)})));
  const UserMail& mail = *Mails().dic_mail().at(7);
  struct Case {
    StringManager::LanguageType language;
    const char* body;
    const char* title;
  };
  for (const Case& c : {Case{StringManager::DE, "Hallo", "Title"}, Case{StringManager::EN, "Hello {0}", "Title"},
                        Case{StringManager::FR, "Hello {0}", "Title"}}) {
    // The mail is not synced again between the languages, so the text must be chosen at each call
    // and not fixed when the row is read. German finds its body text but no title of its own;
    // English finds neither; French finds only the number.
    StringManager::set_cur_language_type(c.language);
    ASSERT_NE(mail.body_text(), nullptr);
    EXPECT_EQ(*mail.body_text(), c.body);
    EXPECT_EQ(*mail.title_text(), c.title);  // a language entry that is no text falls back
  }
  const UserMail& empty = *Mails().dic_mail().at(8);
  // Row 8 has empty cells for title and body. That gives no data, no text and the default for a
  // value, without an error being needed.
  EXPECT_EQ(empty.body_data(), nullptr);
  EXPECT_EQ(empty.body_text(), nullptr);
  EXPECT_EQ(empty.getBodyValue<int32_t>("today_step"), 0);
}

TEST_F(MailDataTest, BadPayloadBytesReadAsNoneAndAreTriedAgain) {
  // The base64 itself is valid, so the row is accepted; the bytes behind it fail later, when the
  // payload is first read.
  const std::string bad = EncodeBase64(std::vector<uint8_t>{0xc1, 0x00, 0x93});
  Sync(MailTree(json::array({MailRow(7, 2, 0, bad)})));
  const UserMail& mail = *Mails().dic_mail().at(7);
  for (int i = 0; i < 2; ++i) {
    // A new capture each round, so the error found belongs to that attempt. An error in the second
    // round shows that the first failure was not remembered as an empty payload.
    engine::LogCapture log;
    EXPECT_EQ(mail.body_data(), nullptr);
    EXPECT_EQ(mail.body_text(), nullptr);
    EXPECT_FALSE(log.texts(engine::LogLevel::kError).empty()) << "attempt " << i;
  }
}

TEST_F(MailDataTest, BodyValuesByKind) {
  const std::string body = Payload({{"today_step", MsgPackValue(3)},
                                    {"guild_id", MsgPackValue(int64_t{77})},
                                    {"league_ref_id", MsgPackValue("8")}});
  Sync(MailTree(json::array({MailRow(7, 40, 0, body)})));
  const UserMail& mail = *Mails().dic_mail().at(7);
  EXPECT_EQ(mail.getBodyValue<int32_t>("today_step"), 3);
  EXPECT_EQ(mail.getBodyValue<int64_t>("guild_id"), 77);
  // Text is not converted to a number, even when it consists of digits.
  EXPECT_EQ(mail.getBodyValue<int32_t>("league_ref_id"), 0);  // another kind: the default
  EXPECT_EQ(mail.getBodyValue<std::shared_ptr<MailAttendanceReward>>("today_step"), nullptr);
}

TEST_F(MailDataTest, AMergeResetsTheColumnsARowOmits) {
  Sync(MailTree(json::array({MailRow(7, 2, 0, "", "", 500)})));
  std::shared_ptr<UserMail> held = Mails().dic_mail().at(7);
  EXPECT_EQ(held->reward_amount, 500);
  // Taken after the first sync, so the check at the end counts the second one alone.
  const int32_t revision = Mails().revision();
  Sync(MailTree(json::array({{7, 3}}), {"slot_id", "type"}));
  EXPECT_EQ(Mails().dic_mail().at(7), held);  // the same object: screens hold it
  EXPECT_EQ(held->type, 3);
  EXPECT_EQ(held->reward_amount, 0);
  // The default of an omitted state is -1, whereas an omitted amount goes back to 0.
  EXPECT_EQ(held->state, -1);
  EXPECT_EQ(Mails().revision(), revision + 1);
}

TEST_F(MailDataTest, OtherPathsAndEmptyValuesAreLoggedAndTheRestApplied) {
  json tree = MailTree(json::array({MailRow(7, 2, 0)}));
  // A table one level below the mailbox's own path. Its row must not be taken for a mail, and its
  // error must not stop row 7 in the same sync.
  tree["/user"]["/mail"]["/extra"][""] = Table({"slot_id"}, json::array({{9}}));
  engine::LogCapture log;
  Sync(tree);
  EXPECT_TRUE(Mails().dic_mail().contains(7));
  EXPECT_FALSE(Mails().dic_mail().contains(9));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "unknown mail sync_data element!! : /user/mail/extra"));

  // Built by hand to put a value without content under a path, and passed to Update directly
  // rather than through Sync.
  auto node = std::make_shared<SyncData>();
  node->map_data.emplace("/gone", MsgPackValue());
  Mails().Update("/user/mail", *node);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "can't find mail sync_data!! : /gone"));
}

TEST_F(MailDataTest, ALoginEmptiesTheMailbox) {
  Sync(MailTree(json::array({MailRow(7, 2, 0)})));
  // Even a login of the same account starts with an empty mailbox.
  Login();
  EXPECT_TRUE(Mails().dic_mail().empty());
}

// The payload of a type 15 mail in the cases below; the step is the value such mails are sorted
// by.
std::string PassBody(int32_t step) { return Payload({{"today_step", MsgPackValue(step)}}); }

TEST_F(MailDataTest, NewestFirstAndPremiumPassesByStepAmongTheirPlaces) {
  struct Case {
    const char* name;
    json rows;
    std::vector<int32_t> listed;
  };
  // In the cycle case mail 1 goes before 3 by step, 3 before 2 by time and 2 before 1 by time, so
  // no pairwise comparison can sort them. Sorting by time first gives 3, 2, 1. The passes then
  // share out the first and last place by step, 5 before 3, which gives 1, 2, 3.
  const std::vector<Case> cases = {
      // Step 5 before step 3 although it came earlier.
      {"steps", json::array({MailRow(1, 15, 1, PassBody(5)), MailRow(2, 15, 2, PassBody(3))}), {1, 2}},
      // A pass and another mail: by arrival, newest first.
      {"pass and other", json::array({MailRow(1, 15, 1, PassBody(5)), MailRow(2, 4, 2)}), {2, 1}},
      // Pass step 5 oldest, another mail, pass step 3 newest: pairwise this cycles.
      {"cycle", json::array({MailRow(1, 15, 1, PassBody(5)), MailRow(2, 4, 2), MailRow(3, 15, 3, PassBody(3))}),
       {1, 2, 3}},
      // Equal times keep the mailbox's order.
      {"ties", json::array({MailRow(4, 2, 1), MailRow(2, 2, 1), MailRow(3, 2, 1)}), {4, 2, 3}},
  };
  for (const Case& c : cases) {
    // A sync merges into what is there, so the mails of the case before have to be removed first.
    Mails().RefreshMailData();
    Sync(MailTree(c.rows));
    EXPECT_EQ(ListedSlots(), c.listed) << c.name;
    // Listing again must not shuffle what the first listing sorted.
    EXPECT_EQ(ListedSlots(), c.listed) << c.name << ", again";
  }
  // The cycle-prone triple lists the same whatever order the mailbox got it in.
  Mails().RefreshMailData();
  // The same three mails as in the cycle case, now arriving as 3, 1, 2.
  Sync(MailTree(json::array({MailRow(3, 15, 3, PassBody(3)), MailRow(1, 15, 1, PassBody(5)), MailRow(2, 4, 2)})));
  EXPECT_EQ(ListedSlots(), (std::vector<int32_t>{1, 2, 3}));
}

}  // namespace
}  // namespace socialtest
