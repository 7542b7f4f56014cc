// Headless host of the client: plays an offline 1v1 match against the
// computer on the sample data, as fast as the machine goes, and prints what
// a player would want to know about it. Bad input gives one line on
// standard error and an exit code that says what failed (see --help).
#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <filesystem>

#include "app/HeadlessMatch.h"
#include "app/HeadlessMatchReport.h"
#include "app/HeadlessMatchResult.h"
#include "app/HostOptions.h"
#include "app/MatchScript.h"
#include "engine/Log.h"

namespace {

// The simulation's own log lines go to standard error, errors only; the
// rest are counted and their number printed at the end.
struct LogCounts {
  int info = 0;
  int warnings = 0;
  int errors = 0;
};

int PlayMatch(const HostOptions& host) {
  std::error_code ec;
  if (!std::filesystem::is_directory(host.data_folder, ec)) {
    fmt::print(stderr, "game_host: no data folder at \"{}\"\n", host.data_folder.string());
    return kHostExitBadData;
  }
  const std::string script_path = host.ScriptPath().string();
  MatchScript script;
  try {
    script = LoadMatchScript(script_path);
  } catch (const MatchScriptError& e) {
    fmt::print(stderr, "game_host: {}: {}\n", script_path, e.what());
    return kHostExitBadScript;
  }
  HeadlessMatchOptions options;
  options.data_folder = host.data_folder;
  options.map_id = host.map_id;
  options.seed = host.seed;
  options.max_frames = host.max_frames;

  LogCounts logs;
  engine::SetLogHandler([&logs](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::kError) {
      ++logs.errors;
      fmt::print(stderr, "log: {}\n", text);
    } else if (level == engine::LogLevel::kWarning) {
      ++logs.warnings;
    } else {
      ++logs.info;
    }
  });
  engine::RouteFoundationLog();

  std::unique_ptr<HeadlessMatch> match;
  try {
    match = std::make_unique<HeadlessMatch>(options, script);
  } catch (const MatchScriptError& e) {
    fmt::print(stderr, "game_host: {}: {}\n", script_path, e.what());
    return kHostExitBadScript;
  } catch (const HeadlessMatchError& e) {
    fmt::print(stderr, "game_host: {}\n", e.what());
    return kHostExitBadData;
  }
  PrintMatchHeader(stdout, *match, script);
  const auto start = std::chrono::steady_clock::now();
  match->Run([](const HeadlessMatch& m) {
    if (m.frame() % HeadlessMatch::kFramesPerMinute == 0) PrintMinuteLine(stdout, m);
  });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const HeadlessMatchResult result = ResultOf(*match);
  PrintMatchResult(stdout, *match, result);
  const double fps = seconds > 0.0 ? result.final_frame / seconds : 0.0;
  fmt::print("time: {:.3f} s for {} frames, {:.0f} frames per second ({:.0f}x real time)\n", seconds,
             result.final_frame, fps, fps * HeadlessMatch::kStepSeconds);
  fmt::print("log lines: {} errors, {} warnings, {} info\n", logs.errors, logs.warnings, logs.info);
  match.reset();
  engine::SetLogHandler({});
  return kHostExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::optional<HostOptions> host = ParseHostOptions(argc, argv, PROJECT_DATA_DIR, error);
  if (!host) {
    fmt::print(stderr, "game_host: {}\n", error);
    return kHostExitUsage;
  }
  if (host->help) {
    fmt::print("{}", HostUsage());
    return kHostExitOk;
  }
  try {
    return PlayMatch(*host);
  } catch (const std::exception& e) {
    fmt::print(stderr, "game_host: internal failure: {}\n", e.what());
    return kHostExitFailure;
  }
}
