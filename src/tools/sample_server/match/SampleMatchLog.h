#pragma once
// The log of a match the sample match server played, as a client's
// recorder writes one: the start record's members with their decks, every
// member's inputs under the frames that applied them, the computer's bot,
// the frames played and a member's end answers. The game server keeps it
// as the match's replay.

#include <cstdint>
#include <vector>

#include "tools/sample_server/match/SampleMatchServer.h"

namespace SampleMatchLog {

// The packed log; `revision`: the reference data's replay revision.
std::vector<uint8_t> Pack(const SampleMatchServer::Report& report, int32_t revision);

}  // namespace SampleMatchLog
