#pragma once
// The room a match's log records took: each summary counter's, each change
// record counter's, the unlock and event lists'. Records that end note it
// (the largest so far, per thread); new records reserve it up front, so the
// lists grow at the start of a match instead of inside its frames. Only
// sizes are kept, never a value of a record.

#include "match/log/MatchLog_Player.h"

void NoteRecordRoom(const MatchLog_Player& record);
void ReserveRecordRoom(MatchLog_Player& record);
