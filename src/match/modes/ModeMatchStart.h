#pragma once
// Starts a match against a scripted opponent in the order the match entry
// follows: the mode's session, its map, the match's preparation, the
// rewrite of the start record, then the start itself. Used by the host now
// and by the entry screen later.

#include <cstdint>
#include <string>

class MatchManager;
class TcpMapPacket;
struct ModeMatchKind;

struct ModeMatchPlace {
  int64_t match_id = 0;
  int32_t server_id = 0;
  std::string host_ip;
  int32_t port = 0;
};

// The started session, or null with the reason in `refusal` (a refused
// record or start; the session made is then left for the caller to clear).
// `record` is rewritten in place.
MatchManager* StartModeMatch(const ModeMatchKind& kind, TcpMapPacket& record, const ModeMatchPlace& place,
                             std::string& refusal);
