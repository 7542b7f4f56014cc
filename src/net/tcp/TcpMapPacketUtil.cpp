/*
 * Reads typed fields out of map packets and turns a missing or mistyped field into a logged
 * fallback, so callers need no exception handling.
 */
#include "net/tcp/TcpMapPacketUtil.h"

#include <exception>

#include "engine/log/Log.h"
#include "net/MatchResultMember.h"
#include "net/tcp/TcpMapPacket.h"

namespace TcpMapPacketUtil {

std::optional<int32_t> ReadInt(const TcpMapPacket& packet, std::string_view key, std::string_view what) {
  if (!packet.contains(key)) {
    engine::LogError("{} without \"{}\" : ignored", what, key);
    return std::nullopt;
  }
  try {
    // The width must match exactly: a 5 sent as a 64-bit integer throws here and gives none.
    return packet.get<int32_t>(key);
  } catch (const std::exception& e) {
    engine::LogError("{} has a bad \"{}\" : {} : ignored", what, key, e.what());
    return std::nullopt;
  }
}

int32_t MatchEndFirstAck_getResult(const TcpMapPacket& packet, int32_t client_id) {
  try {
    // get converts the whole list before the first comparison, so one entry of another kind makes
    // the result -2 even when this client's entry precedes it.
    for (const MatchResultMember& m : packet.get<std::vector<MatchResultMember>>("result_members")) {
      if (m.client_id == client_id) return m.result;
    }
  } catch (const std::exception& e) {
    engine::LogError("MatchEndFirstAck without readable result_members : {}", e.what());
  }
  return -2;
}

bool MatchEndFirstAck_isWin(const TcpMapPacket& packet, int32_t client_id) {
  return MatchEndFirstAck_getResult(packet, client_id) == 1;
}

bool MatchEndFirstAck_isDraw(const TcpMapPacket& packet, int32_t client_id) {
  return MatchEndFirstAck_getResult(packet, client_id) == -1;
}

}  // namespace TcpMapPacketUtil
