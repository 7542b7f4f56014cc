#pragma once
// A folder of stored match logs as a ranking to audit: every *.log file in
// name order is a ranker (rank by that order), named by the log's first
// member. A file that does not load is still an entry, whose replay errs.

#include <filesystem>
#include <vector>

#include "tools/audit/ReplayAudit.h"

namespace FolderSource {

std::vector<AuditEntry> Entries(const std::filesystem::path& folder);

}  // namespace FolderSource
