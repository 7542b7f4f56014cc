#pragma once
// Replays one stored match headless, in this process, and watches the
// player's town hall: the moment it falls, the seconds of the recording
// still left decide the flag. One replay per process at a time; the audit
// runs each in a worker process of its own (AuditWorkers.h).

#include <filesystem>
#include <memory>

#include "tools/audit/ReplayVerdict.h"

class MatchLog;

namespace ReplayCheck {

ReplayVerdict Check(const std::filesystem::path& data_folder, std::shared_ptr<MatchLog> log);
ReplayVerdict CheckFile(const std::filesystem::path& data_folder, const std::filesystem::path& log_file);

}  // namespace ReplayCheck
