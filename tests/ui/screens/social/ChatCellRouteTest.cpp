// Which cell a guild chat row shows: every chat type and guild-ship status,
// the player's own rows apart from others', join requests only for a role
// that answers them.

#include <gtest/gtest.h>

#include <string>

#include "ui/screens/social/chat/ChatCellRoute.h"

namespace {

using Row = ChatCellRoute::Row;

struct Case {
  int chat_type;
  int status;
  bool own;
  bool may_accept;
  Row row;
  std::string name;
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
    EXPECT_EQ(std::string(route.template_name), c.name);
    EXPECT_EQ(route.guildship_replay, c.replay_mark);
  }
}

}  // namespace
