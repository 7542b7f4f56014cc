/*
 * Keeps the waiting rooms in one map by room id and carries each from Open through entries, hero
 * and status changes to a search and a made match. The members' calls find the room and seat
 * first, then answer the caller and tell the other seats; a returned text is a fault, while a
 * refusal returns an empty one. Seats stay in order of arrival with the host at the front, which
 * host_id and the handover rely on. StartMatch sets searching and nothing clears it: the flag ends
 * with the room.
 */
#include "tools/sample_server/match/SampleRooms.h"

#include <algorithm>

#include "net/constants/NetConst.h"
#include "net/tcp/TcpMessageID.h"
#include "tools/sample_server/match/MemberMessages.h"

namespace mm = member_messages;
using Error = NetConst::ErrorCode;
namespace id = TcpMessageID;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int32_t kHostRole = 1;
// The cause a room's members are told when its search is cancelled.
constexpr int32_t kSearchCancelled = 3;

// The hero is the deck's first entry; an empty deck gives 0 instead of reading past its end.
int32_t HeroOf(const SampleRooms::Ticket& t) { return t.member.array_deck.empty() ? 0 : t.member.array_deck[0].ref_id; }

// The member's entry as a room message names it.
void PutMember(TcpMapPacket& p, const SampleRooms::Seat& s) {
  const MatchStartMember& m = s.ticket.member;
  p.put("member_id", s.ticket.client_id);
  p.put("member_name", m.user_data.name);
  p.put("member_status", s.status);
  p.put("member_grade", m.user_grade);
  p.put("member_role", s.host ? kHostRole : 0);
  p.put("member_slot_id", s.slot);
  p.put("member_hero_ref_id", HeroOf(s.ticket));
  p.put("member_hero_edge_id", m.hero_edge);
  p.put("member_hero_skin_id", int32_t{0});
  p.put("member_icon_ref_id", m.player_icon);
}

}  // namespace

// The room starts without seats: the host is only remembered here and must still enter. Opening an
// id again replaces the room held under it.
void SampleRooms::Open(int64_t room_id, int64_t guild, const Ticket& host) {
  Room room;
  room.id = room_id;
  room.guild = guild;
  room.host = host;
  rooms_[room_id] = std::move(room);
}

// Remove erases a room as its last seat goes, so a room without seats here is one nobody has
// entered yet; its age counts from Open.
void SampleRooms::Forget(double seconds) {
  std::erase_if(rooms_, [seconds](const auto& r) {
    return r.second.seats.empty() &&
           std::chrono::duration<double>(Clock::now() - r.second.opened).count() > seconds;
  });
}

// The pointer stays good while other rooms come and go, since map entries do not move, but not
// past the erasure of this room.
SampleRooms::Room* SampleRooms::Find(int64_t room_id) {
  auto it = rooms_.find(room_id);
  return it != rooms_.end() ? &it->second : nullptr;
}

// The pointer leads into the seats vector: adding or removing a seat can invalidate it.
SampleRooms::Seat* SampleRooms::SeatOf(Room& room, int32_t client_id) {
  for (Seat& s : room.seats) {
    if (s.ticket.client_id == client_id) return &s;
  }
  return nullptr;
}

bool SampleRooms::HasSeat(int32_t client_id) const {
  return std::any_of(rooms_.begin(), rooms_.end(), [client_id](const auto& r) {
    return std::any_of(r.second.seats.begin(), r.second.seats.end(),
                       [client_id](const Seat& s) { return s.ticket.client_id == client_id; });
  });
}

// A seat does not keep its link alive. A message to a link that is gone or offline is dropped
// quietly, and the seat stays until Sweep takes it.
void SampleRooms::Send(const Seat& seat, const TcpMapPacket& packet) {
  if (auto link = seat.link.lock(); link != nullptr && link->online()) link->Send(mm::FrameOf(packet));
}

void SampleRooms::SendOthers(const Room& room, int32_t client_id, const TcpMapPacket& packet) {
  for (const Seat& s : room.seats) {
    if (s.ticket.client_id != client_id) Send(s, packet);
  }
}

TcpMapPacket SampleRooms::Packet(int32_t message, int64_t room_id) {
  TcpMapPacket p(message);
  p.put("room_id", room_id);
  return p;
}

TcpMapPacket SampleRooms::Result(int32_t message, int64_t room_id, int32_t result) {
  TcpMapPacket p = Packet(message, room_id);
  p.put("result", result);
  return p;
}

// ---- entering and leaving ----

std::string SampleRooms::Enter(int64_t room_id, const Ticket& vouched, int64_t guild, LinkRef link) {
  Room* room = Find(room_id);
  auto refuse = [&](int32_t code) {
    if (auto l = link.lock()) l->Send(mm::FrameOf(Result(id::WaitingRoomEnterAck, room_id, code)));
    return std::string();
  };
  if (room == nullptr || room->searching) return refuse(Error::INVALID_ROOM_ID);
  if (guild == 0 || guild != room->guild) return refuse(Error::INVALID_CONDITION);
  // Asked before the seat limit, so a member already seated in a full room is a fault and not a
  // refusal.
  if (SeatOf(*room, vouched.client_id) != nullptr) return "a second entry into its room";
  if (room->seats.size() >= kSeats) return refuse(Error::REACH_TO_LIMIT);
  Seat seat;
  seat.ticket = vouched;
  seat.link = std::move(link);
  // The first to enter is the host the game server named, or the room
  // waits for it: no other member opens it.
  if (room->seats.empty()) {
    if (vouched.client_id != room->host.client_id) return refuse(Error::INVALID_ROOM_ID);
    seat.host = true;
  }
  // Takes the lowest free slot: with 0 and 2 held, the newcomer gets 1. The limit check above
  // guarantees that one of the three is free. Slots are thus reused and say nothing about the
  // order of arrival.
  for (int32_t slot = 0; slot < static_cast<int32_t>(kSeats); ++slot) {
    if (std::none_of(room->seats.begin(), room->seats.end(), [slot](const Seat& s) { return s.slot == slot; })) {
      seat.slot = slot;
      break;
    }
  }
  // Appending keeps the seats in order of arrival; Remove depends on it when it picks the next
  // host.
  room->seats.push_back(seat);
  TcpMapPacket ack = Result(id::WaitingRoomEnterAck, room_id, NetConst::Result_OK);
  ack.put("match_type", int32_t{SampleMatchServer::kTeamMatchType});
  ack.put("host_id", room->seats.front().ticket.client_id);
  std::vector<std::string> names;
  // Parallel lists: the same index in each describes the same seat, so every list must get exactly
  // one entry per seat. The newcomer is already seated and appears in them as well.
  std::vector<int32_t> ids, statuses, grades, roles, slots, heroes, edges, skins, icons;
  for (const Seat& s : room->seats) {
    const MatchStartMember& m = s.ticket.member;
    names.push_back(m.user_data.name);
    ids.push_back(s.ticket.client_id), statuses.push_back(s.status), grades.push_back(m.user_grade);
    roles.push_back(s.host ? kHostRole : 0), slots.push_back(s.slot), heroes.push_back(HeroOf(s.ticket));
    edges.push_back(m.hero_edge), skins.push_back(0), icons.push_back(m.player_icon);
  }
  ack.put("members_id", ids), ack.put("members_name", names), ack.put("members_status", statuses);
  ack.put("members_grade", grades), ack.put("members_role", roles), ack.put("members_slot_id", slots);
  ack.put("members_hero_ref_id", heroes), ack.put("members_hero_edge_id", edges);
  ack.put("members_hero_skin_id", skins), ack.put("members_icon_ref_id", icons);
  Send(room->seats.back(), ack);
  TcpMapPacket info = Packet(id::WaitingRoomEnterInfo, room_id);
  PutMember(info, room->seats.back());
  SendOthers(*room, vouched.client_id, info);
  return {};
}

// The member leaves; a leaving host hands the room to the member seated
// longest. A room left empty closes.
void SampleRooms::Remove(Room& room, int32_t client_id) {
  auto it = std::find_if(room.seats.begin(), room.seats.end(),
                         [client_id](const Seat& s) { return s.ticket.client_id == client_id; });
  if (it == room.seats.end()) return;
  // Copied before the erase, which invalidates the iterator; the leave message still needs the
  // slot.
  const int32_t slot = it->slot;
  const bool host = it->host;
  room.seats.erase(it);
  // This destroys the object that room refers to, so neither this method nor its caller may touch
  // the room afterwards.
  if (room.seats.empty()) {
    rooms_.erase(room.id);
    return;
  }
  // After the erase the front seat is the longest seated of those left. Its status returns to 0 as
  // it becomes host, and StartMatch does not ask a host for readiness.
  if (host) {
    room.seats.front().host = true;
    room.seats.front().status = 0;
  }
  TcpMapPacket info = Packet(id::WaitingRoomLeaveInfo, room.id);
  info.put("member_id", client_id);
  info.put("member_slot_id", slot);
  info.put("host_id", room.seats.front().ticket.client_id);
  SendOthers(room, client_id, info);
}

std::string SampleRooms::Leave(int32_t client_id, int64_t room_id) {
  Room* room = Find(room_id);
  Seat* seat = room != nullptr ? SeatOf(*room, client_id) : nullptr;
  if (seat == nullptr) return "a leave from a room it is not in";
  // Answered before Remove, which destroys the seat holding the link and perhaps the whole room.
  Send(*seat, Result(id::WaitingRoomLeaveAck, room_id, NetConst::Result_OK));
  Remove(*room, client_id);
  return {};
}

void SampleRooms::Sweep() {
  // The lost members are collected first, because Remove and the erase below change the very
  // containers this loop walks.
  std::vector<std::pair<int64_t, int32_t>> gone;
  for (const auto& [room_id, room] : rooms_) {
    for (const Seat& s : room.seats) {
      auto link = s.link.lock();
      if (link == nullptr || !link->online()) gone.emplace_back(room_id, s.ticket.client_id);
    }
  }
  for (const auto& [room_id, client] : gone) {
    // Looked up again for each entry: when two members of one searching room are lost, the first
    // entry erases the room and the second finds none.
    Room* room = Find(room_id);
    if (room == nullptr) continue;
    if (!room->searching) {
      Remove(*room, client);
      continue;
    }
    // A party one of whose members went is no longer whole: its search is
    // cancelled, and the room with it.
    TcpMapPacket cancelled = Packet(id::WaitingRoomForceLeaveInfo, room_id);
    cancelled.put("expire_cause", kSearchCancelled);
    SendOthers(*room, client, cancelled);
    rooms_.erase(room_id);
  }
}

// ---- heroes, status, start ----

std::string SampleRooms::ChangeHero(int32_t client_id, int64_t room_id, const std::optional<Ticket>& vouched) {
  Room* room = Find(room_id);
  Seat* seat = room != nullptr ? SeatOf(*room, client_id) : nullptr;
  if (seat == nullptr) return "a hero change in a room it is not in";
  // A ready member must go back to status 0 before changing its hero; the host may change at
  // either status. No one may once the search runs, or when the game server did not vouch for the
  // hero.
  if (!vouched || room->searching || (seat->status == 1 && !seat->host)) {
    Send(*seat, Result(id::WaitingRoomChangeHeroAck, room_id, Error::INVALID_CONDITION));
    return {};
  }
  // Only the member record is replaced; the seat keeps its ticket's client and session ids, by
  // which it is found.
  seat->ticket.member = vouched->member;
  TcpMapPacket ack = Result(id::WaitingRoomChangeHeroAck, room_id, NetConst::Result_OK);
  ack.put("hero_ref_id", HeroOf(seat->ticket));
  ack.put("hero_edge_id", seat->ticket.member.hero_edge);
  ack.put("hero_skin_id", int32_t{0});
  Send(*seat, ack);
  TcpMapPacket info = Packet(id::WaitingRoomChangeHeroInfo, room_id);
  info.put("member_id", client_id);
  info.put("member_hero_ref_id", HeroOf(seat->ticket));
  info.put("member_hero_edge_id", seat->ticket.member.hero_edge);
  info.put("member_hero_skin_id", int32_t{0});
  SendOthers(*room, client_id, info);
  return {};
}

std::string SampleRooms::ChangeStatus(int32_t client_id, int64_t room_id, int32_t status) {
  Room* room = Find(room_id);
  Seat* seat = room != nullptr ? SeatOf(*room, client_id) : nullptr;
  if (seat == nullptr) return "a status change in a room it is not in";
  // Any other value is a fault that drops the member, whereas a valid change during a search is
  // merely refused.
  if (status != 0 && status != 1) return "a status neither ready nor not";
  if (room->searching) {
    Send(*seat, Result(id::WaitingRoomChangeStatusAck, room_id, Error::INVALID_CONDITION));
    return {};
  }
  seat->status = status;
  TcpMapPacket ack = Result(id::WaitingRoomChangeStatusAck, room_id, NetConst::Result_OK);
  ack.put("status", status);
  Send(*seat, ack);
  TcpMapPacket info = Packet(id::WaitingRoomChangeStatusInfo, room_id);
  info.put("member_id", client_id);
  info.put("member_status", status);
  SendOthers(*room, client_id, info);
  return {};
}

std::string SampleRooms::StartMatch(int32_t client_id, int64_t room_id, int32_t estimate_seconds) {
  Room* room = Find(room_id);
  Seat* seat = room != nullptr ? SeatOf(*room, client_id) : nullptr;
  if (seat == nullptr) return "a start of a room it is not in";
  // The host's own status does not count. A host at 0 with two others at 1 can start, one other at
  // 0 blocks it, and a host alone can start at once.
  const bool ready = std::all_of(room->seats.begin(), room->seats.end(),
                                 [](const Seat& s) { return s.host || s.status == 1; });
  if (!seat->host || !ready || room->searching) {
    Send(*seat, Result(id::WaitingRoomStartMatchAck, room_id, Error::INVALID_CONDITION));
    return {};
  }
  // From here on Enter, ChangeHero, ChangeStatus and a second StartMatch are refused, which keeps
  // newcomers and changed decks out of the searching party.
  room->searching = true;
  room->search_since = Clock::now();
  TcpMapPacket ack = Result(id::WaitingRoomStartMatchAck, room_id, NetConst::Result_OK);
  ack.put("estimate_time", estimate_seconds);
  Send(*seat, ack);
  TcpMapPacket info = Packet(id::WaitingRoomStartMatchInfo, room_id);
  info.put("estimate_time", estimate_seconds);
  SendOthers(*room, client_id, info);
  return {};
}

// The seats are copied, so a party stays usable after its room changes or closes, but it can be
// out of date by then. Parties come in order of room id, not of waiting time; the start of the
// search goes along for that.
std::vector<SampleRooms::Party> SampleRooms::Searching() const {
  std::vector<Party> parties;
  for (const auto& [room_id, room] : rooms_) {
    if (room.searching) parties.push_back(Party{room_id, room.seats, room.search_since});
  }
  return parties;
}

void SampleRooms::Matched(int64_t room_id, int64_t match_id, const std::string& addr, int32_t port) {
  Room* room = Find(room_id);
  // The room may have closed since its party was read from Searching; then nobody is told.
  if (room == nullptr) return;
  TcpMapPacket complete = Packet(id::WaitingRoomCompleteMatchInfo, room_id);
  complete.put("server_addr", addr);
  complete.put("server_port", port);
  complete.put("server_id", int32_t{1});
  complete.put("match_id", match_id);
  // Every seat is told, the host included, and before the erase, since the seats hold the links.
  for (const Seat& s : room->seats) Send(s, complete);
  rooms_.erase(room_id);
}
