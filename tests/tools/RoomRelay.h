#pragma once
// What the loopback match relay tells a room's client: its entry taken and
// the match started on a map with two members.

#include <vector>

#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMessageID.h"
#include "support/LoopbackMatchRelay.h"
#include "support/SampleMatchFixture.h"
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
  // The sample server's player (client 7001) against a friend, both with
  // sample decks: a start the match's own checks take.
  start.put("array_member", std::vector<MatchStartMember>{testing_support::Member(0, 7001, 0, 1000),
                                                          testing_support::Member(1, 7002, 1, 1009)});
  relay.SendMessage(0, start);
}

}  // namespace clienttest
