#pragma once
// The matches against scripted opponents, one entry per mode: how its
// session is made, its map chosen and the start record rewritten. A mode is
// added here with its line in ModeMatchKinds.cpp.

#include <cstdint>
#include <string_view>

class MatchManager;
class TcpMapPacket;

struct ModeMatchKind {
  int32_t match_type = 0;
  std::string_view name;
  // Destroys any session and makes the mode's the current one.
  MatchManager* (*create_session)() = nullptr;
  // Selects the map; `record_map_id` is the start record's "map_id".
  void (*setup_map)(MatchManager& session, int32_t record_map_id) = nullptr;
  // Rewrites the record's decks before the players are set up; false
  // refuses the record (logged).
  bool (*rewrite)(TcpMapPacket& record) = nullptr;
};

namespace ModeMatchKinds {

// The mode of that match type, or null.
const ModeMatchKind* Find(int32_t match_type);
// By name ("single", "challenge"), or null.
const ModeMatchKind* Find(std::string_view name);
// The names, for usage texts: "single|challenge".
std::string_view Names();

}  // namespace ModeMatchKinds
