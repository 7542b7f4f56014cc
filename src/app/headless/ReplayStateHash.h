#pragma once
// The match state a replay must reproduce: the state hash's fields without
// the lockstep transport (a replay feeds logged frames straight to the
// rules, and other clients never see a member's pending requests) and
// without the screens' change counters ("revision" fields),
// which pooled objects carry over from their last match. Nor does it hold
// whether the match is over, or who gave it up: a replay ends at its log's
// final frame alone, while the live run marks its end in that frame's step.
// A 1v1 log keeps a surrender as its end, not as an event of the frame; the
// replay applies it from the end record, which a log saved before the
// result lacks.

#include <cstdint>

class MatchManager;

uint64_t ReplayStateHash(const MatchManager& m);
