#pragma once
// What the loopback match relay tells a room's client: its entry taken and
// the match started on a map with two members.

#include <vector>

#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMessageID.h"
#include "support/LoopbackMatchRelay.h"
#include "userdata/match/MatchStartMember.h"

namespace clienttest {

inline void SendRoomEntered(testing_support::LoopbackMatchRelay& relay) {
  TcpMapPacket ack(TcpMessageID::EnterRoomAck);
  ack.put("result", 1);
  relay.SendMessage(0, ack);
}

inline void SendMatchStart(testing_support::LoopbackMatchRelay& relay, int map_id) {
  TcpMapPacket start(TcpMessageID::MatchStart);
  start.put("result", 1);
  start.put("map_id", map_id);
  start.put("array_member", std::vector<MatchStartMember>(2));
  relay.SendMessage(0, start);
}

}  // namespace clienttest
