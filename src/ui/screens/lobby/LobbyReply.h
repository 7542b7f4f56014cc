#pragma once
// What the lobby takes from its replies: the "sync_data" every reply may
// carry goes to the player data; one that cannot be read is logged and
// changes nothing.

#include <string_view>

class MsgPackMessage;

namespace LobbyReply {

void ApplySyncData(const MsgPackMessage& reply, std::string_view context);

}  // namespace LobbyReply
