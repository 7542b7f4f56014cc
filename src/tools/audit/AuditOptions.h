#pragma once
// The replay audit's command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/audit/SendMail.h"

struct AuditOptions {
  bool help = false;
  // A worker: replays the one log `worker_log` and prints its verdict.
  bool worker = false;
  std::filesystem::path worker_log;

  std::filesystem::path data_folder;
  // The stored logs to audit, one ranker each, in name order.
  std::filesystem::path logs;
  // Or the game server whose ranking is audited.
  std::string game_server;
  std::filesystem::path ca_file;
  int32_t hero = 0;
  int jobs = 1;
  int32_t time_limit_seconds = 300;
  // The drop folder of the checked lists; the mail files in mail_dir.
  std::filesystem::path drop;
  std::filesystem::path mail_dir;
  // "keyword host port" lines: the mail providers (a setting).
  std::filesystem::path mail_providers;
  // What the list file is named after, for a folder of logs.
  std::string server_name = "logs";
  int32_t season_year = 0;
  int32_t season_seq = 0;
  // The saved list is not read: the checked list starts over.
  bool reset = false;
};

// None with the reason in *error for a command line that does not parse.
std::optional<AuditOptions> ParseAuditOptions(int argc, char** argv, std::string* error);
std::string AuditUsage();
// The providers of a settings file: "keyword host port" a line, "#" comments.
std::vector<MailProvider> ReadMailProviders(const std::filesystem::path& file, std::string* error);
