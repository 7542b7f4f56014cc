#pragma once
// Which cell a guild chat row shows for its message: the chat type, the
// sender and the guild-ship status choose it. A row either hides, stays as it
// is without a cell (a type this client does not know), or shows the cell of
// a named template.

#include <cstdint>
#include <string_view>

class GuildMessage;

struct ChatCellRoute {
  enum class Row { Hidden, LeftEmpty, Shown };
  Row row = Row::LeftEmpty;
  // The cell's template; empty unless the row is shown.
  std::string_view template_name;
  // A guild-ship match that ended shows as a replay carrying the match's mark.
  bool guildship_replay = false;

  // The route of a message; `own` when the player sent it, `may_accept_join`
  // when the player's role answers join requests.
  static ChatCellRoute Of(int32_t chat_type, int32_t guildship_status, bool own, bool may_accept_join);
  // The route of a held message, reading the sender and the role from the
  // player's data; a row the message list failed to read is hidden, logged.
  static ChatCellRoute Of(const GuildMessage& message);
};
