/*
 * Loads each log of a folder once to take its match id and first member, and falls back to the
 * file name and a made-up id where the log gives none.
 */
#include "tools/audit/FolderSource.h"

#include <algorithm>
#include <system_error>

#include "match/log/MatchLog.h"
#include "replay/MatchLogFile.h"

namespace FolderSource {

std::vector<AuditEntry> Entries(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // A folder that cannot be opened gives an empty list.
  for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
    if (item.is_regular_file(ec) && item.path().extension() == ".log") files.push_back(item.path());
  }
  // Directory order is unspecified, and ranks are given by position, so sorting keeps them the
  // same from run to run.
  std::sort(files.begin(), files.end());
  std::vector<AuditEntry> entries;
  int32_t rank = 0;
  for (const std::filesystem::path& file : files) {
    AuditEntry e;
    e.rank = ++rank;
    e.log_file = file;
    e.user_name = file.stem().string();
    // A log that does not load keeps a match id of its own, so that it is
    // never taken for another ranker's.
    e.match_id = -static_cast<int64_t>(rank);
    std::string error;
    if (const std::shared_ptr<MatchLog> log = MatchLogFile::Load(file, error)) {
      e.match_id = log->match_id;
      if (!log->members.empty()) {
        const MatchLog_Player& p = log->members.front();
        e.user_id = p.client_id;
        // Without a stored name the file's stem stays.
        if (p.user_data.has_value() && !p.user_data->name.empty()) e.user_name = p.user_data->name;
      }
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace FolderSource
