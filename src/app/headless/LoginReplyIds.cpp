#include "app/headless/LoginReplyIds.h"

#include "match/online/PacketFields.h"

std::optional<LoginReplyIds> ReadLoginReplyIds(const MsgPackMessage& reply, std::string& why) {
  PacketFields fields(reply);
  LoginReplyIds ids;
  ids.client_id = fields.Int("client_id");
  ids.session_id = fields.Int("session_id");
  if (!fields.ok()) {
    why = "the login reply has no readable \"" + fields.bad_key() + "\"";
    return std::nullopt;
  }
  // 0 is the computer's member in a match, and no player has a negative id.
  if (ids.client_id <= 0) {
    why = "the login reply's \"client_id\" " + std::to_string(ids.client_id) + " is not a player's";
    return std::nullopt;
  }
  return ids;
}
