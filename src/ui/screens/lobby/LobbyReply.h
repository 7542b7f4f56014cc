#pragma once
// What the lobby takes from its replies: the "sync_data" every reply may
// carry goes to the player data; one that cannot be read is logged and
// changes nothing.

#include <cstdint>
#include <optional>
#include <string_view>

class MsgPackMessage;

namespace LobbyReply {

void ApplySyncData(const MsgPackMessage& reply, std::string_view context);
// "remain_time" (milliseconds to the next change); none when missing or not
// a number, logged: the caller keeps the end time it has.
std::optional<int64_t> RemainTime(const MsgPackMessage& reply, std::string_view context);

}  // namespace LobbyReply
