/*
 * Keeps the open rematch rooms in one map, keyed by code. Offer files a room, Join checks a caller
 * against its player list and marks that player joined, and TakeStarts, to be called repeatedly,
 * removes the rooms that are complete or out of time and returns those with someone in them.
 */
#include "tools/sample_server/match/SampleRematches.h"

#include <algorithm>

#include "net/constants/NetConst.h"
#include "net/tcp/TcpMessageID.h"
#include "tools/sample_server/match/MemberMessages.h"

namespace mm = member_messages;

void SampleRematches::Offer(const std::string& code, int64_t room_id, std::vector<Player> players,
                            Clock::time_point deadline) {
  // A room already filed under the same code is replaced, together with its joined players.
  rooms_[code] = Room{room_id, std::move(players), deadline};
}

std::string SampleRematches::Join(const std::string& code, int32_t client_id, int32_t session_id, LinkRef link) {
  auto send = [](const LinkRef& to, const TcpMapPacket& p) {
    if (auto l = to.lock(); l != nullptr && l->online()) l->Send(mm::FrameOf(p));
  };
  auto it = rooms_.find(code);
  Player* player = nullptr;
  // The deadline is checked here too, because a room past it stays in the map until the next
  // TakeStarts.
  if (it != rooms_.end() && Clock::now() < it->second.deadline) {
    for (Player& p : it->second.players) {
      if (p.member.client_id == client_id && p.session_id == session_id) player = &p;
    }
  }
  // An unknown code, a passed deadline and a client or session not on the list all get the same
  // answer; the empty return means no fault.
  if (player == nullptr) {
    TcpMapPacket refused(TcpMessageID::WaitingRoomRematchAck);
    refused.put("result", NetConst::ErrorCode::INVALID_ROOM_ID);
    send(link, refused);
    return {};
  }
  if (player->joined) return "a second entry into its rematch room";
  Room& room = it->second;
  player->joined = true;
  player->link = std::move(link);
  std::vector<int32_t> joined;
  // The flag is set before this loop, so the list includes the player being answered.
  for (const Player& p : room.players) {
    if (p.joined) joined.push_back(p.member.client_id);
  }
  TcpMapPacket ack(TcpMessageID::WaitingRoomRematchAck);
  ack.put("result", NetConst::Result_OK);
  ack.put("room_id", room.id);
  ack.put("members_id", joined);
  send(player->link, ack);
  TcpMapPacket info(TcpMessageID::WaitingRoomRematchInfo);
  info.put("room_id", room.id);
  info.put("member_id", client_id);
  for (const Player& p : room.players) {
    if (p.joined && &p != player) send(p.link, info);
  }
  return {};
}

std::vector<SampleRematches::Start> SampleRematches::TakeStarts() {
  std::vector<Start> starts;
  const Clock::time_point now = Clock::now();
  for (auto it = rooms_.begin(); it != rooms_.end();) {
    Room& room = it->second;
    // With six players of whom four joined, the room stays until its deadline and then starts with
    // those four.
    const bool all = std::all_of(room.players.begin(), room.players.end(), [](const Player& p) { return p.joined; });
    const bool late = now >= room.deadline;
    if (!all && !late) {
      ++it;
      continue;
    }
    Start start{room.id, {}};
    for (const Player& p : room.players) {
      if (p.joined) start.players.push_back(p);
    }
    if (!start.players.empty()) starts.push_back(std::move(start));
    it = rooms_.erase(it);
  }
  return starts;
}
