/*
 * Names the numbers by which TcpMessageFactory pools and parses messages. Its Init registers them
 * as literals, so a new constant stays unknown to Pop and ParseMessage until the same number is
 * added there, and a number registered twice throws. The ids here are all below 256, which lets
 * the factory find their pools without the registry's lock once they are registered.
 */
#pragma once
// The match-server message ids. Ids are not contiguous: 25-99 and the gaps
// between the waiting-room groups carry no message, and an id the factory
// does not know ends the connection when received.

#include <cstdint>

namespace TcpMessageID {
inline constexpr int32_t LoginReq = 1;
inline constexpr int32_t LoginAck = 2;
inline constexpr int32_t MatchedNotify = 3;
// Ids 4, 5, 9 to 13, 17 and 18 are registered with message classes of their own; the others here
// are TcpMapPacket, read by field name.
inline constexpr int32_t HeartBeatReq = 4;
inline constexpr int32_t HeartBeatAck = 5;
inline constexpr int32_t EnterRoomReq = 6;
inline constexpr int32_t EnterRoomAck = 7;
inline constexpr int32_t MatchStart = 8;
inline constexpr int32_t SyncReq = 9;
inline constexpr int32_t SyncAck = 10;
inline constexpr int32_t SyncReq_SinglePlay = 11;
inline constexpr int32_t PingReq = 12;
inline constexpr int32_t PingAck = 13;
inline constexpr int32_t MatchEndReq = 14;
inline constexpr int32_t MatchEndFirstAck = 15;
inline constexpr int32_t MatchEndSecondAck = 16;
inline constexpr int32_t SummeryData = 17;
inline constexpr int32_t MatchStatus = 18;
inline constexpr int32_t ReconnectReq = 19;
inline constexpr int32_t ReconnectAck = 20;
inline constexpr int32_t MatchReadyReq = 21;
inline constexpr int32_t MatchReadyAck = 22;
inline constexpr int32_t MatchCancelled = 23;
inline constexpr int32_t QuickMatchMakingExpired = 24;
inline constexpr int32_t WaitingRoomEnterReq = 100;
inline constexpr int32_t WaitingRoomEnterAck = 101;
inline constexpr int32_t WaitingRoomEnterInfo = 102;
inline constexpr int32_t WaitingRoomLeaveReq = 110;
inline constexpr int32_t WaitingRoomLeaveAck = 111;
inline constexpr int32_t WaitingRoomLeaveInfo = 112;
inline constexpr int32_t WaitingRoomForceLeaveInfo = 114;
inline constexpr int32_t WaitingRoomChangeHeroReq = 120;
inline constexpr int32_t WaitingRoomChangeHeroAck = 121;
inline constexpr int32_t WaitingRoomChangeHeroInfo = 122;
// From here on an id no longer fits the one-byte form, whose top bit is clear: 122 is 0x7A and
// ParseMessage reads it directly, while 130 is 0x82 and goes through ReadCompactU16.
inline constexpr int32_t WaitingRoomChangeStatusReq = 130;
inline constexpr int32_t WaitingRoomChangeStatusAck = 131;
inline constexpr int32_t WaitingRoomChangeStatusInfo = 132;
inline constexpr int32_t WaitingRoomStartMatchReq = 140;
inline constexpr int32_t WaitingRoomStartMatchAck = 141;
inline constexpr int32_t WaitingRoomStartMatchInfo = 142;
inline constexpr int32_t WaitingRoomCompleteMatchInfo = 153;
inline constexpr int32_t WaitingRoomRematchReq = 160;
inline constexpr int32_t WaitingRoomRematchAck = 161;
inline constexpr int32_t WaitingRoomRematchInfo = 162;
inline constexpr int32_t WaitingRoomReconnectReq = 170;
inline constexpr int32_t WaitingRoomReconnectAck = 171;
}  // namespace TcpMessageID
