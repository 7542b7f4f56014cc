#pragma once
// The rematch rooms of team matches. A team match that ends offers its
// players a rematch room under a code (sent with the second end answer);
// each player who asks for it by the code, with its session, before the
// deadline is let in, and the others there are told. Once every player of
// the match is in, or at the deadline with those who are, the room starts:
// the same teams again, computers on the empty seats.
//
// Sockets are not its business: it sends through the members' links, as
// the match rooms do; the server's thread runs it.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/sample_server/match/SampleMatchRoom.h"
#include "userdata/match/MatchStartMember.h"

class SampleRematches {
 public:
  using LinkRef = SampleMatchRoom::LinkRef;
  using Clock = std::chrono::steady_clock;
  // How long a rematch room waits after its match's end.
  static constexpr double kOpenSeconds = 30.0;

  struct Player {
    MatchStartMember member;  // its team and role as in the match
    int32_t session_id = 0;
    LinkRef link;
    bool joined = false;
  };
  struct Start {
    int64_t room_id = 0;
    std::vector<Player> players;  // those who joined
  };

  // The room of a match's players, open until `deadline`.
  void Offer(const std::string& code, int64_t room_id, std::vector<Player> players, Clock::time_point deadline);
  // A player asks for the room: answered (and the others told); the text
  // names a fault that drops the player, or is empty.
  std::string Join(const std::string& code, int32_t client_id, int32_t session_id, LinkRef link);
  // The rooms whose players are all in, or whose deadline passed with
  // some: taken. Rooms past their deadline with nobody go.
  std::vector<Start> TakeStarts();

 private:
  struct Room {
    int64_t id = 0;
    std::vector<Player> players;
    Clock::time_point deadline;
  };
  std::map<std::string, Room> rooms_;
};
