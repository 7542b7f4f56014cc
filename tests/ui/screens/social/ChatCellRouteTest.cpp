// Which cell a guild chat row shows: every chat type and guild-ship status,
// the player's own rows apart from others', join requests only for a role
// that answers them; the line each guild event shows.

#include <gtest/gtest.h>

#include <string>

#include "social/messages/GuildMessage.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/social/chat/ChatCellRoute.h"
#include "ui/screens/social/chat/ChatNoticeText.h"

namespace {

using Row = ChatCellRoute::Row;

// A table of cases drives ChatCellRoute::Of with a chat type, a status and two flags, and checks
// the row state, the cell template's name and the replay mark that come back. A second group
// builds guild events by hand and compares the sentence ChatNoticeText returns, where an empty
// optional stands for no line. The first group runs without a fixture; the second needs the social
// screen fixture because its sentences come from the sample strings.
struct Case {
  int chat_type;
  int status;
  bool own;
  bool may_accept;
  Row row;
  std::string name;
  // Defaults to false so a table row may leave it out; only type 4 with status 4 sets it, although
  // type 5 uses the same replay template.
  bool replay_mark = false;
};

TEST(ChatCellRouteTest, EachKindOfMessageGoesToItsCell) {
  const Case cases[] = {
      {0, 0, true, false, Row::Shown, "item_chatting_me"},
      {0, 0, false, false, Row::Shown, "item_chatting_other"},
      {1, 0, true, true, Row::Hidden, ""},
      {2, 0, true, false, Row::Shown, "item_chatting_emoticon_me"},
      {2, 0, false, false, Row::Shown, "item_chatting_emoticon_other"},
      {3, 0, false, true, Row::Shown, "item_chatting_join_request"},
      {3, 0, false, false, Row::Hidden, ""},
      {4, 1, false, false, Row::Shown, "item_chatting_join_guildship_match"},
      {4, 3, true, false, Row::Shown, "item_chatting_join_guildship_match"},
      {4, 2, false, false, Row::Hidden, ""},
      {4, 4, false, false, Row::Shown, "item_chatting_replay", true},
      {4, 0, false, false, Row::LeftEmpty, ""},
      {4, 5, false, false, Row::LeftEmpty, ""},
      {5, 0, false, false, Row::Shown, "item_chatting_replay"},
      {6, 0, false, false, Row::Shown, "item_chatting_waiting_room"},
      {100, 0, false, false, Row::Shown, "item_chatting_notice"},
      {101, 0, false, false, Row::Shown, "item_chatting_notice"},
      {200, 0, false, false, Row::Shown, "item_chatting_notice"},
      {203, 0, false, false, Row::Shown, "item_chatting_notice"},
      {102, 0, false, false, Row::LeftEmpty, ""},
      {204, 0, false, false, Row::LeftEmpty, ""},
      {7, 0, false, false, Row::LeftEmpty, ""},
      {-1, 0, false, false, Row::LeftEmpty, ""},
  };
  for (const Case& c : cases) {
    const ChatCellRoute route = ChatCellRoute::Of(c.chat_type, c.status, c.own, c.may_accept);
    SCOPED_TRACE("chat type " + std::to_string(c.chat_type) + ", status " + std::to_string(c.status));
    EXPECT_EQ(route.row, c.row);
    // Converted to std::string so the text is compared, not an address. Hidden and LeftEmpty rows
    // both expect an empty name, so only the row value tells them apart.
    EXPECT_EQ(std::string(route.template_name), c.name);
    EXPECT_EQ(route.guildship_replay, c.replay_mark);
  }
}

// The event texts read the sample strings.
class ChatNoticeTextTest : public socialscreen::SocialScreenTest {};

GuildMessageUserInfo Member(int32_t id, const std::string& name, int32_t grade) {
  GuildMessageUserInfo user;
  user.user_id = id;
  user.user_name = name;
  user.user_grade = grade;
  return user;
}

// Covers the events that carry an actor and perhaps a second member. Type 202 is built separately
// below, since it is a GuildMessageJoinRequest.
std::optional<std::string> Notice(int32_t type, GuildMessageUserInfo actor, std::optional<GuildMessageUserInfo> object) {
  GuildMessageBasicNotify message;
  message.chat_type = type;
  message.ack_user = std::move(actor);
  message.obj_user = std::move(object);
  return ChatNoticeText(message);
}

TEST_F(ChatNoticeTextTest, EachGuildEventShowsItsLine) {
  const GuildMessageUserInfo ann = Member(1, "Ann", 2);
  const GuildMessageUserInfo bo = Member(2, "Bo", 3);
  EXPECT_EQ(Notice(100, Member(1, "Ann", 4), std::nullopt), "Ann joined the guild");
  EXPECT_EQ(Notice(100, Member(1, "Ann", 1), std::nullopt), std::nullopt) << "the master's own join shows no line";
  EXPECT_EQ(Notice(101, ann, bo), "Ann made Bo Elite");
  EXPECT_EQ(Notice(200, bo, std::nullopt), "Bo left the guild");
  EXPECT_EQ(Notice(201, ann, ann), "Ann is the guild's master now") << "a vice master demoting itself took the seat";
  // The same user on both sides is not enough for the master line: Ann with grade 2 gets it above,
  // while Bo with grade 3 gets the ordinary sentence.
  EXPECT_EQ(Notice(201, Member(2, "Bo", 3), Member(2, "Bo", 3)), "Bo made Bo Elite");
  EXPECT_EQ(Notice(201, ann, Member(2, "Bo", 4)), "Ann made Bo Member");
  EXPECT_EQ(Notice(203, ann, bo), "Ann banished Bo");
  EXPECT_EQ(Notice(203, ann, std::nullopt), "Ann banished ") << "an event without its member names nobody";
  GuildMessageJoinRequest refused;
  refused.chat_type = 202;
  refused.ack_user = ann;
  // The refused player is known by name alone here; no second user record is filled in.
  refused.ack_user_name = "Cy";
  EXPECT_EQ(ChatNoticeText(refused), "Ann refused Cy");
}

}  // namespace
