#pragma once
// The match entry's AI step: before a server-made match starts, every
// member whose start record carries an AI configuration has its data files
// prepared. When any cannot be, every member's configuration is cleared
// and the match goes on with the computer on its build order.

#include <functional>
#include <vector>

#include "engine/scene/Routine.h"
#include "net/tcp/TcpMapPacket.h"
#include "userdata/match/MatchStartMember.h"

// Calls `done` once, when the members are ready to start: at once without
// a configuration, else after the preparation (whatever its answer). Run it
// as a routine on the application's root component; `members` must outlive
// it.
engine::Routine PrepareMatchAIFiles(std::vector<MatchStartMember>& members, std::function<void()> done);

// The same over the member list of a server's match-start record, which is
// written back with what the preparation left of the configurations. A
// record without a readable member list is left as it is (the match start
// refuses it). `start` must outlive the routine.
engine::Routine PrepareStartRecordAIFiles(TcpMapPacket& start, std::function<void()> done);
