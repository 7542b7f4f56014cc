/*
 * Chooses the cell a guild chat row shows. The overload taking a message collects the sender, the
 * role and the match status from the player's data, then hands plain values to the other overload,
 * which needs no game state. The names it returns have to match the keys that `BuildChatRow` gives
 * its templates.
 */
#include "ui/screens/social/chat/ChatCellRoute.h"

#include "engine/log/Log.h"
#include "refdata/constants/GameConstGuild.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/messages/GuildMessage.h"
#include "ui/screens/social/guild/GuildScreenKit.h"

namespace {

using Row = ChatCellRoute::Row;

// The view does not own its text, so the names passed in must outlive the route; the string
// literals used here do.
constexpr ChatCellRoute Shown(std::string_view name, bool guildship_replay = false) {
  return {Row::Shown, name, guildship_replay};
}
constexpr ChatCellRoute kHidden{Row::Hidden, {}, false};
constexpr ChatCellRoute kLeftEmpty{Row::LeftEmpty, {}, false};

// The guild-ship match's statuses: asked or under way shows the invitation,
// an ended match its replay, a refused one nothing.
ChatCellRoute Guildship(int32_t status) {
  switch (status) {
    case 1:
    case 3:
      return Shown("item_chatting_join_guildship_match");
    case 2:
      return kHidden;
    case 4:
      return Shown("item_chatting_replay", true);
    default:
      return kLeftEmpty;
  }
}

// Types 100, 101 and 200 to 203 share the notice cell. A type such as 204 falls through to the
// switch and leaves its row empty.
bool GuildEvent(int32_t chat_type) {
  return chat_type == 100 || chat_type == 101 || (chat_type >= 200 && chat_type <= 203);
}

}  // namespace

// Type 4 with status 4 and type 5 both show the replay cell, but just the first carries the
// guild-ship mark.
ChatCellRoute ChatCellRoute::Of(int32_t chat_type, int32_t guildship_status, bool own, bool may_accept_join) {
  if (GuildEvent(chat_type)) return Shown("item_chatting_notice");
  switch (chat_type) {
    case 0:
      return Shown(own ? "item_chatting_me" : "item_chatting_other");
    case 1:
      // Card-support requests show only on the card-support screens.
      return kHidden;
    case 2:
      return Shown(own ? "item_chatting_emoticon_me" : "item_chatting_emoticon_other");
    case 3:
      return may_accept_join ? Shown("item_chatting_join_request") : kHidden;
    case 4:
      return Guildship(guildship_status);
    case 5:
      return Shown("item_chatting_replay");
    case 6:
      return Shown("item_chatting_waiting_room");
    default:
      return kLeftEmpty;
  }
}

ChatCellRoute ChatCellRoute::Of(const GuildMessage& message) {
  // A sender id of -1 marks a row that could not be read, so it is dropped before its other fields
  // are used.
  if (message.ack_user.user_id == -1) {
    engine::LogError("message failed type : {0}, {1}", message.chat_type, message.protocol_date);
    return kHidden;
  }
  const auto* match = dynamic_cast<const GuildMessageGuildshipMatch*>(&message);
  const bool own = message.ack_user.user_id == GuildScreenKit::MyUserId();
  const bool may_accept = GuildDataManager_Client::instance().GetAuthority(GameConst::Guild::MemberAuthority::auth_accept_join);
  // Other kinds of message pass status 0, which matters to type 4 alone: there it leaves the row
  // empty.
  return Of(message.chat_type, match != nullptr ? match->status : 0, own, may_accept);
}
