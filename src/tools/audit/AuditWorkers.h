#pragma once
// Replays stored matches in parallel worker processes, one log each: the
// audit program started again with --worker, its verdict read from its
// output. A worker that does not answer within the time limit is killed and
// its log counts as not replayed; so does one that dies or says nothing.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <vector>

#include "tools/audit/ReplayVerdict.h"

struct AuditWorkers {
  std::filesystem::path program;      // the audit program itself
  std::filesystem::path data_folder;
  int jobs = 1;
  std::chrono::seconds time_limit{300};
  // Once set, no further worker starts; the logs not started get no verdict.
  const std::atomic<bool>* stop = nullptr;

  // The verdicts in the order of `logs`.
  std::vector<ReplayVerdict> Run(const std::vector<std::filesystem::path>& logs) const;
};
