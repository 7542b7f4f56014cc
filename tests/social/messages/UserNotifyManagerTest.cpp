// The player's guild notifications: answers, removals and summed
// donations, from the rows of the last "/user/notify".

#include <gtest/gtest.h>

#include "social/SocialFixture.h"
#include "social/messages/UserNotifyManager.h"

namespace socialtest {
namespace {

// Notification rows are built as nested JSON text, stored by Rows through a sync, and turned into
// typed messages by CheckUserNotify. The type numbers checked are 1 for an accepted answer, 2 for
// a refused one, 3 for donations and 4 for a removal. Checking does not use the rows up, so it can
// be repeated until another sync replaces them. An acceptance also raises the login flag of the
// guild messages, so tests that look at the flag clear it first.
std::string Guild(json lv1) { return json{{"type", "guild"}, {"data_lv1", std::move(lv1)}}.dump(); }
std::string Answer(json lv2) {
  json lv1{{"type", "join_ack"}, {"guild_name", "Owls <b>{0}</b>"}};
  // A null json stands for an answer without any "data_lv2" key, which is not the same as sending
  // null.
  if (!lv2.is_null()) lv1["data_lv2"] = std::move(lv2);
  return Guild(lv1);
}
std::string Donation(int32_t member, int32_t card) {
  return Guild(json{{"type", "cardsupport_response"}, {"response_user_id", member}, {"card_ref_id", card},
                    {"response_user_name", "name" + std::to_string(member)}});
}

class UserNotifyTest : public SocialFixture {
 protected:
  UserNotifyTest() { Login(); }
  // The rows of one "/user/notify", in order.
  static void Rows(const std::vector<std::string>& data) {
    json rows = json::array();
    // Slots count from 1 and the rows share one time, so the time cannot tell them apart.
    for (size_t i = 0; i < data.size(); ++i) rows.push_back({static_cast<int>(i) + 1, kStartMs, data[i]});
    Sync(json{{"/user", {{"/notify", {{"", Table({"slot_id", "event_time", "data"}, rows)}}}}}});
  }
  static UserNotifyManager::Messages Check() { return UserNotifyManager::instance().CheckUserNotify(); }
  template <class T>
  static const T& As(const std::shared_ptr<UserNotifyMessage>& message) {
    // Casting to a reference throws std::bad_cast on the wrong class, so a mistaken type ends the
    // test instead of reading foreign fields.
    return dynamic_cast<const T&>(*message);
  }
};

TEST_F(UserNotifyTest, AnswersAndRemovalsComeFirstThenDonationsSummedPerMemberAndCard) {
  Messages().set_login(false);
  // Seven rows give five messages: the answer, the removal, then member 5 with card 1001 three
  // times, member 5 with card 1003, and member 6 with card 1002. Card 1003 arrives last but is
  // listed with its member, ahead of member 6.
  Rows({Donation(5, 1001), Answer(json{{"type", "accept"}}), Donation(6, 1002), Donation(5, 1001), Donation(5, 1001),
        Guild(json{{"type", "leave"}, {"guild_name", "Owls"}}), Donation(5, 1003)});
  const auto messages = Check();
  ASSERT_EQ(messages.size(), 5u);
  EXPECT_EQ(messages[0]->type, 1);
  EXPECT_EQ(As<UserNotifyMessageJoin>(messages[0]).guild_name, "Owls <b>{0}</b>");
  EXPECT_TRUE(Messages().login());  // the new guild's first messages are history
  EXPECT_EQ(messages[1]->type, 4);
  const auto& first = As<UserNotifyMessageResponse>(messages[2]);
  EXPECT_EQ(first.type, 3);
  EXPECT_EQ(first.response_user_id, 5);
  EXPECT_EQ(first.response_count, 3);
  EXPECT_EQ(first.response_user_name, "name5");
  // Another card from the same member is a further message.
  EXPECT_EQ(As<UserNotifyMessageResponse>(messages[3]).card_ref_id, 1003);
  EXPECT_EQ(As<UserNotifyMessageResponse>(messages[3]).response_count, 1);
  EXPECT_EQ(As<UserNotifyMessageResponse>(messages[4]).response_user_id, 6);

  // The rows stay as they were: the same messages again.
  const auto again = Check();
  ASSERT_EQ(again.size(), 5u);
  // Still 3, not 6: the sum starts afresh with each check.
  EXPECT_EQ(As<UserNotifyMessageResponse>(again[2]).response_count, 3);
}

TEST_F(UserNotifyTest, OnlyAnExactAcceptAccepts) {
  Messages().set_login(false);
  // A capital letter, no "data_lv2" and a "data_lv2" without a type each count as a refusal, and
  // none of them touches the login flag.
  Rows({Answer(json{{"type", "Accept"}}), Answer(json()), Answer(json{{"other", 1}})});
  const auto messages = Check();
  ASSERT_EQ(messages.size(), 3u);
  for (const auto& m : messages) EXPECT_EQ(m->type, 2);
  EXPECT_FALSE(Messages().login());
}

TEST_F(UserNotifyTest, RowsThatCannotBeReadAreLoggedAndSkipped) {
  engine::LogCapture log;
  Rows({"{not json", Guild(json{{"type", "cardsupport_response"}, {"response_user_id", "5"}}),
        json{{"type", "guild"}}.dump(), json{{"type", "mail"}}.dump(), Guild(json{{"type", "gift"}}), Guild("text"),
        Donation(7, 1001)});
  const auto messages = Check();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(As<UserNotifyMessageResponse>(messages[0]).response_user_id, 7);
  // The four errors are the broken text, the id sent as text, the guild row without "data_lv1" and
  // the one whose "data_lv1" is text. The unknown types "mail" and "gift" give warnings instead,
  // and the donation after them is still read.
  EXPECT_EQ(log.texts(engine::LogLevel::kError).size(), 4u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "UserNotifyMessage.type : - type default, type : mail"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "notify : j_node_lv1 - type default"));

  // An empty table replaces the seven rows, so the donation from member 7 is gone too.
  Rows({});
  EXPECT_TRUE(Check().empty());
}

}  // namespace
}  // namespace socialtest
