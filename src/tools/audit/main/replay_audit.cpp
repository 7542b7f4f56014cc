// The replay audit of a hero's challenge ranking (see AuditOptions.cpp's
// usage text). A worker (--worker) replays one log and prints its verdict.

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/headless/GameData.h"
#include "engine/log/Log.h"
#include "tools/audit/AuditOptions.h"
#include "tools/audit/FolderSource.h"
#include "tools/audit/GameServerSource.h"
#include "tools/audit/ReplayAudit.h"
#include "tools/audit/ReplayCheck.h"
#include "tools/audit/SendMail.h"

#ifndef PROJECT_DATA_DIR
// Used when the build doesn't define the folder; being relative, it depends on the working
// directory.
#define PROJECT_DATA_DIR "data"
#endif

namespace {

// Set by an interrupt: the audit stops after the replays under way.
std::atomic<bool> stop_all{false};

// Does nothing but set the flag, since little else is allowed inside a signal handler.
void OnInterrupt(int) { stop_all.store(true); }

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  return home != nullptr ? std::filesystem::path(home) : std::filesystem::current_path();
}

std::string HostOf(const std::string& url) {
  const size_t scheme = url.find("://");
  const size_t from = scheme == std::string::npos ? 0 : scheme + 3;
  // Without a "/" after the host, `find` gives npos and the count stays large enough to take the
  // rest of the text. A port stays in the result.
  return url.substr(from, url.find('/', from) - from);
}

// The game path of a server given by its address.
std::string GameUrl(std::string server) {
  while (!server.empty() && server.back() == '/') server.pop_back();
  const std::string path = "/game";
  // The size is compared first, because the subtraction would wrap for a text shorter than the
  // path. A server already ending in "/game" is returned unchanged, so the path isn't added twice.
  if (server.size() >= path.size() && server.compare(server.size() - path.size(), path.size(), path) == 0) return server;
  return server + path;
}

int Worker(const AuditOptions& o) {
  // Only the verdict goes to standard output; the replay's own lines are
  // the worker's log.
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  const ReplayVerdict v = ReplayCheck::CheckFile(o.data_folder, o.worker_log);
  std::printf("%s\n", v.ToLine().c_str());
  // A flagged match still exits with 0: the code tells whether the replay worked, not what it
  // showed.
  return v.loaded && v.error.empty() ? 0 : 3;
}

}  // namespace

// Sets up the audit from the options, runs it and prints the counts. Exit code 2 means bad options
// or reference data that did not load, 1 that at least one match errored, and 0 the rest, flagged
// rankers included.
int main(int argc, char** argv) {
  std::string error;
  std::optional<AuditOptions> parsed = ParseAuditOptions(argc, argv, &error);
  if (!parsed.has_value()) {
    std::fprintf(stderr, "replay_audit: %s (see --help)\n", error.c_str());
    return 2;
  }
  AuditOptions o = *parsed;
  if (o.help) {
    std::fputs(AuditUsage().c_str(), stdout);
    return 0;
  }
  if (o.data_folder.empty()) o.data_folder = PROJECT_DATA_DIR;
  // A worker leaves here, before the folders, the mail set-up and the list, which belong to the
  // parent process alone.
  if (o.worker) return Worker(o);
  if (o.drop.empty()) o.drop = HomeFolder() / "replay_audit";
  // Has to follow the line that settles `drop`, from which it is derived.
  if (o.mail_dir.empty()) o.mail_dir = o.drop / "Mail";
  std::error_code ec;
  std::filesystem::create_directories(o.drop, ec);

  ReplayAudit audit;
  // On Linux this names the running program itself, so the workers replay with the same build as
  // the audit.
  audit.workers.program = "/proc/self/exe";
  audit.workers.data_folder = o.data_folder;
  audit.workers.jobs = o.jobs;
  audit.workers.time_limit = std::chrono::seconds(o.time_limit_seconds);
  SendMail mail("", "");
  mail.mail_folder = o.mail_dir;
  mail.ca_file = o.ca_file;
  if (!o.mail_providers.empty()) {
    mail.providers = ReadMailProviders(o.mail_providers, &error);
    // Not fatal: the audit goes on, and Send fails for want of a server.
    if (mail.providers.empty()) std::fprintf(stderr, "replay_audit: %s\n", error.c_str());
  }
  // Without the credentials file `audit.mail` stays null and no reports go out.
  const bool mails = std::filesystem::exists(o.mail_dir / "mailinfo.pw", ec);
  if (mails) {
    mail.SetRecipient();
    audit.mail = &mail;
  }

  // A server's list is named after its host unless a name is given.
  if (!o.game_server.empty() && o.server_name == AuditOptions{}.server_name) o.server_name = HostOf(o.game_server);
  audit.list_file = ReplayAudit::ListFile(o.drop, o.server_name, o.season_year, o.season_seq);
  if (!o.logs.empty()) {
    // Matches entered before are dropped here, so the first ranker with a given match keeps it.
    for (AuditEntry& e : FolderSource::Entries(o.logs)) audit.AddEntry(std::move(e));
  } else {
    // Whether a log replays here is decided by this build's tables.
    if (!LoadReferenceData(o.data_folder, error)) {
      std::fprintf(stderr, "replay_audit: %s\n", error.c_str());
      return 2;
    }
    GameServerSource::Options source;
    source.hero = o.hero;
    source.log_folder = o.drop / "Logs";
    const GameServerSource::Exchange post = GameServerSource::HttpExchange(GameUrl(o.game_server), o.ca_file.string());
    for (AuditEntry& e : GameServerSource::Entries(post, source)) audit.AddEntry(std::move(e));
  }
  if (o.reset) {
    // The old file isn't deleted; it stays as it is until Run saves.
    std::printf("replay_audit: the checked list starts over\n");
  } else {
    audit.LoadUserData();
  }
  std::printf("replay_audit: %zu rankers, list %s\n", audit.entries().size(), audit.list_file.string().c_str());
  audit.progress = [](const std::string& line) {
    std::printf("replay_audit: %s\n", line.c_str());
    // Lets a program reading through a pipe see the progress as it happens.
    std::fflush(stdout);
  };
  // Set before Run, which passes this pointer on to the workers. Until the handlers below are
  // installed, an interrupt ends the program in the usual way.
  audit.stop = &stop_all;
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  const AuditOutcome out = audit.Run();
  if (stop_all.load()) std::printf("replay_audit: stopped, the list is saved\n");
  std::printf("replay_audit: %d taken, %d checked before, %d checked, %d flagged, %d errored\n", out.taken,
              out.skipped, out.checked, out.flagged, out.errored);
  return out.errored > 0 ? 1 : 0;
}
