#pragma once
// Readers of the first match-end answer (message 15).

#include <cstdint>

class TcpMapPacket;

namespace TcpMapPacketUtil {
// The `result` of the first "result_members" entry of that client; -2 when
// there is none, or when "result_members" is missing or not a list of
// results (so neither a win nor a draw).
int32_t MatchEndFirstAck_getResult(const TcpMapPacket& packet, int32_t client_id);
bool MatchEndFirstAck_isWin(const TcpMapPacket& packet, int32_t client_id);
bool MatchEndFirstAck_isDraw(const TcpMapPacket& packet, int32_t client_id);
}  // namespace TcpMapPacketUtil
