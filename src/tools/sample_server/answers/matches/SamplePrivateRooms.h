#pragma once
// The private rooms the game server hands out: a room's code (six letters
// and digits the creator shares), its match on the match server, its type
// and map, its host, and whether its second seat is taken. A code names one
// room until it is cancelled, its host opens another, or the server
// restarts; a host holds one room at a time.

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

class SamplePrivateRooms {
 public:
  struct Room {
    int64_t match_id = 0;
    int32_t match_type = 0;
    int32_t map_id = 0;
    int64_t host = 0;
    bool joined = false;
  };
  // A new room's code; the host's earlier room goes, its match id into
  // `replaced`.
  std::string Add(const Room& room, std::optional<int64_t>& replaced);
  // The room of `code` when `user_id` may take its second seat (then it is
  // taken); else why not: an error code and a line.
  struct Refusal {
    int32_t code = 0;
    std::string why;
  };
  std::optional<Room> Join(const std::string& code, int64_t user_id, Refusal& refusal);
  // The host's room of `match_id`, forgotten; none for anyone else's.
  std::optional<Room> Cancel(int64_t match_id, int64_t user_id);

 private:
  std::map<std::string, Room> rooms_;
  std::mt19937 random_{std::random_device{}()};
};
