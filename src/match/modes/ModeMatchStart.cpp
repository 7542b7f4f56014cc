/*
 * Runs a mode's start sequence through the function pointers of its table entry and turns a
 * failure into a refusal text. The session is created first because the map choice, preparation
 * and start all act on it.
 */
#include "match/modes/ModeMatchStart.h"

#include <exception>

#include "match/session/MatchManager.h"
#include "match/server/TcpMapPacket.h"
#include "match/modes/ModeMatchKinds.h"

namespace {

// The record's map, 0 when it names none.
int32_t RecordMapId(const TcpMapPacket& record) {
  if (!record.contains("map_id")) return 0;
  try {
    return record.get<int32_t>("map_id");
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

MatchManager* StartModeMatch(const ModeMatchKind& kind, TcpMapPacket& record, const ModeMatchPlace& place,
                             std::string& refusal) {
  refusal.clear();
  MatchManager* session = kind.create_session();
  kind.setup_map(*session, RecordMapId(record));
  session->PrepareMatch(place.match_id, place.server_id, place.host_ip, place.port);
  // The rewrite must precede StartGame, which reads the same record.
  if (!kind.rewrite(record)) {
    refusal = std::string(kind.name) + " match refused : the start record cannot be rewritten for the mode";
    return nullptr;
  }
  if (!session->StartGame(record)) {
    // The fallback text keeps the refusal from being empty when null is returned.
    refusal = session->start_refusal().empty() ? "the match refused its start record" : session->start_refusal();
    return nullptr;
  }
  return session;
}
