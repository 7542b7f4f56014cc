#pragma once
// The 3v3 waiting rooms of the sample match server. The game server opens
// a room for a guild member (its host); the host and the guild's other
// members enter it on the match link (each vouched for by the game server:
// its session, its member and its guild), pick their heroes, mark
// themselves ready, and the host starts the team's search. The room then
// waits in the team queue as one party and, once a match is made, names
// the match to its members, who leave the room for it.
//
// The room knows nothing of sockets: it sends through the links its
// members came on, as the match rooms do; the server's thread runs it.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/sample_server/match/SampleMatchRoom.h"
#include "tools/sample_server/match/SampleMatchServer.h"

class SampleRooms {
 public:
  using Ticket = SampleMatchServer::Ticket;
  using LinkRef = SampleMatchRoom::LinkRef;
  static constexpr size_t kSeats = 3;

  struct Seat {
    Ticket ticket;
    LinkRef link;
    int32_t status = 0;  // 1 ready
    int32_t slot = 0;
    bool host = false;
  };
  // A room whose host started its search: its members as they stand.
  struct Party {
    int64_t room_id = 0;
    std::vector<Seat> seats;
    std::chrono::steady_clock::time_point since;
  };

  // The game server's word: `host` may enter room `id` of `guild` as its
  // host. A room never entered is forgotten past `seconds`.
  void Open(int64_t id, int64_t guild, const Ticket& host);
  void Forget(double seconds);

  // A member's room messages. Each answers the member (and tells the
  // others); the text returned names a fault that drops the member, or is
  // empty. `vouched` is the game server's word for the entering member.
  std::string Enter(int64_t room_id, const Ticket& vouched, int64_t guild, LinkRef link);
  std::string Leave(int32_t client_id, int64_t room_id);
  // `vouched` none: the hero is not the member's.
  std::string ChangeHero(int32_t client_id, int64_t room_id, const std::optional<Ticket>& vouched);
  std::string ChangeStatus(int32_t client_id, int64_t room_id, int32_t status);
  std::string StartMatch(int32_t client_id, int64_t room_id, int32_t estimate_seconds);

  // Members whose link ended leave their rooms; a searching room that
  // loses one is closed, its other members told that the search was
  // cancelled.
  void Sweep();
  // The parties searching now.
  std::vector<Party> Searching() const;
  // A searching room's match is made: its members are told where to go,
  // and the room closes.
  void Matched(int64_t room_id, int64_t match_id, const std::string& addr, int32_t port);
  bool HasSeat(int32_t client_id) const;

 private:
  struct Room {
    int64_t id = 0;
    int64_t guild = 0;
    Ticket host;
    std::vector<Seat> seats;
    bool searching = false;
    std::chrono::steady_clock::time_point search_since;
    std::chrono::steady_clock::time_point opened = std::chrono::steady_clock::now();
  };
  Room* Find(int64_t room_id);
  Seat* SeatOf(Room& room, int32_t client_id);
  static void Send(const Seat& seat, const TcpMapPacket& packet);
  static void SendOthers(const Room& room, int32_t client_id, const TcpMapPacket& packet);
  static TcpMapPacket Packet(int32_t id, int64_t room_id);
  static TcpMapPacket Result(int32_t id, int64_t room_id, int32_t result);
  void Remove(Room& room, int32_t client_id);

  std::map<int64_t, Room> rooms_;
};
