#pragma once
// Readers of the match server's answers: one int field, and the first
// match-end answer (message 15).

#include <cstdint>
#include <optional>
#include <string_view>

class TcpMapPacket;

namespace TcpMapPacketUtil {
// The int under the key, or none (logged with `what`, the answer's name)
// when it is missing or not a 32-bit int.
std::optional<int32_t> ReadInt(const TcpMapPacket& packet, std::string_view key, std::string_view what);

// The `result` of the first "result_members" entry of that client; -2 when
// there is none, or when "result_members" is missing or not a list of
// results (so neither a win nor a draw).
int32_t MatchEndFirstAck_getResult(const TcpMapPacket& packet, int32_t client_id);
bool MatchEndFirstAck_isWin(const TcpMapPacket& packet, int32_t client_id);
bool MatchEndFirstAck_isDraw(const TcpMapPacket& packet, int32_t client_id);
}  // namespace TcpMapPacketUtil
