// The build-variant check's match: game_host's offline match against the
// computer (its --data, --script, --seed, --map, --max-frames and --ai), to
// its final state hash, without the host's drawing, views or developer
// screens. It links the simulation's libraries and the headless match
// alone, so the check's optimised gcc and clang builds compile no interface
// code; scripts/check_build_variants compares its hash with game_host's.
#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "ai/data/AIDataFileManager.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessMatchReport.h"
#include "app/headless/HeadlessMatchResult.h"
#include "app/headless/HostOptions.h"
#include "app/scripted/MatchScript.h"
#include "engine/log/Log.h"

int main(int argc, char** argv) {
  std::string error;
  std::optional<HostOptions> host = ParseHostOptions(argc, argv, PROJECT_DATA_DIR, error);
  if (host && (host->help || host->online() || host->draws() || !host->replay_file.empty() ||
               !host->mode.empty() || host->check_replay || !host->save_log.empty())) {
    error = "plays game_host's offline match against the computer only (--data, --script, --seed, --map, "
            "--max-frames, --ai)";
    host.reset();
  }
  if (!host) {
    fmt::print(stderr, "variant_host: {}\n", error);
    return kHostExitUsage;
  }
  // The match's own lines are not the check's: its errors only.
  engine::SetLogHandler([](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::kError) fmt::print(stderr, "log: {}\n", text);
  });
  engine::RouteFoundationLog();
  AIDataFileManager::initSingleton();
  if (std::error_code e; std::filesystem::exists(host->data_folder / "ai_data_settings.json", e)) {
    AIDataFileManager::LoadSettings(host->data_folder / "ai_data_settings.json");
  }
  int status = kHostExitOk;
  try {
    const MatchScript script = LoadMatchScript(host->ScriptPath().string());
    HeadlessMatchOptions options;
    options.data_folder = host->data_folder;
    options.map_id = host->map_id;
    options.seed = host->seed;
    options.max_frames = host->max_frames;
    options.ai_graphs = host->ai_graphs;
    options.one_against_one = host->one_against_one;
    HeadlessMatch match(options, script);
    match.Run([](const HeadlessMatch&) {});
    PrintMatchResult(stdout, match, ResultOf(match));
  } catch (const std::exception& e) {
    fmt::print(stderr, "variant_host: {}\n", e.what());
    status = kHostExitFailure;
  }
  engine::SetLogHandler({});
  return status;
}
