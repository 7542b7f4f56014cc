#pragma once
// Listeners of every log line besides the log's one handler: development
// overlays show the log as it is written. Any thread may log, add or remove.
// A tap is called outside the log's lock, so it may log in turn; a line
// logged on another thread may still be reaching a tap while its removal
// returns, so a tap keeps the state it writes to alive on its own (shared).

#include "engine/log/Log.h"

namespace engine {

using LogTapId = int;

LogTapId AddLogTap(LogHandler tap);
void RemoveLogTap(LogTapId id);

}  // namespace engine
