#pragma once
// A match log saved as a file of its packed bytes, so a match can be
// replayed later by another process. A file is outside data: it is read with
// a size cap and through the log's checked reader, and any fault gives one
// line instead of a log.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "match/log/MatchLog.h"

class MatchLogFile {
 public:
  // Larger than any log a match writes (a 10-minute match packs to tens of
  // kilobytes).
  static constexpr std::uintmax_t kMaxBytes = 64u << 20;

  // Written whole or not at all; false with the reason in `error`.
  static bool Save(const std::filesystem::path& path, const MatchLog& log, std::string& error);
  // The log, or null with the one-line reason in `error` (a missing file,
  // a file too large, another version, malformed bytes).
  static std::shared_ptr<MatchLog> Load(const std::filesystem::path& path, std::string& error);
};
