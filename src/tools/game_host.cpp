// Headless host of the client: plays an offline 1v1 match against the
// computer on the sample data, as fast as the machine goes, and prints what
// a player would want to know about it. Asked to, it draws the match too:
// into PNG files (--screenshot) or in a window at real speed (--window). Bad input gives one line on
// standard error and an exit code that says what failed (see --help).
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <exception>
#include <filesystem>

#include <memory>
#include <vector>

#include "ai/data/AIDataFileManager.h"
#include "app/headless/FrameHashLog.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessMatchReport.h"
#include "app/headless/HeadlessMatchResult.h"
#include "app/headless/HeadlessReplay.h"
#include "ai/brain/MatchBrain_AI.h"
#include "app/headless/HostOptions.h"
#include "ui/screens/debug/console/ConsoleAttach.h"
#include "ui/screens/debug/AIDebugAttach.h"
#include "ui/screens/debug/UIAIDebug.h"
#include "app/headless/KeptEngine.h"
#include "app/scripted/MatchScript.h"
#include "app/headless/OnlineHostMatch.h"
#include "app/headless/PrintableText.h"
#include "app/headless/ReplayStateHash.h"
#include "match/session/MatchStateDigest.h"
#include "app/scripted/TutorialStart.h"
#include "engine/log/Log.h"
#include "engine/log/LogLevelTag.h"
#include "match/brain/MatchBrain.h"
#include "match/log/MatchLogRecorder.h"
#include "match/session/MatchManager.h"
#include "net/client/TcpClient.h"
#include "match/modes/ModeMatchKinds.h"
#include "replay/MatchLogFile.h"
#include "replay/MatchManager_Replay.h"
#include "engine/draw/Window.h"
#include "tools/HostView.h"
#include "ui/battle/views/BattleViews.h"
#include "field/Field.h"
#include "ui/battle/BattleScreen.h"

namespace {

// One line on standard error, its control bytes escaped: names, table and
// template strings in it come from outside.
void PrintError(const std::string& line) { fmt::print(stderr, "{}\n", EscapeControlBytes(line)); }

// The simulation's own log lines go to standard error, errors only; the
// rest are counted and their number printed at the end. --log-file keeps
// every line in a file, where the warnings counted can be read.
struct LogCounts {
  int info = 0;
  int warnings = 0;
  int errors = 0;
  std::filesystem::path file_path;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};
  // The handler holds this: it goes first, on every way out.
  ~LogCounts() { engine::SetLogHandler({}); }
};

// False when the log file cannot be written.
bool RouteLogs(LogCounts& logs, const std::filesystem::path& log_file) {
  if (!log_file.empty()) {
    logs.file.reset(std::fopen(log_file.string().c_str(), "w"));
    if (logs.file == nullptr) {
      PrintError(fmt::format("game_host: cannot write {}", log_file.string()));
      return false;
    }
    logs.file_path = log_file;
  }
  // GAME_HOST_LOG set: every line goes to standard error, to trace a match.
  const bool all = std::getenv("GAME_HOST_LOG") != nullptr;
  engine::SetLogHandler([&logs, all](engine::LogLevel level, std::string_view text) {
    if (logs.file != nullptr) fmt::print(logs.file.get(), "[{}] {}\n", engine::LogLevelTag(level), EscapeControlBytes(text));
    if (all && level != engine::LogLevel::kError) PrintError(fmt::format("log: {}", text));
    if (level == engine::LogLevel::kError) {
      ++logs.errors;
      PrintError(fmt::format("log: {}", text));
    } else if (level == engine::LogLevel::kWarning) {
      ++logs.warnings;
    } else {
      ++logs.info;
    }
  });
  engine::RouteFoundationLog();
  return true;
}

// The count of each level, and where the lines can be read.
void PrintLogCounts(const LogCounts& logs) {
  fmt::print("log lines: {} errors, {} warnings, {} info", logs.errors, logs.warnings, logs.info);
  if (logs.file != nullptr) {
    std::fflush(logs.file.get());
    fmt::print(" (every line: {})\n", logs.file_path.string());
  } else {
    fmt::print(" (--log-file FILE keeps every line)\n");
  }
}

// Plays the saved log again and, given the live run's per-frame replay
// hashes, checks every frame against them. Prints the outcome.
// The fields of two states that differ, side by side (a field only one has
// shows "-" for the other).
void PrintDifferingFields(const std::vector<MatchStateField>& replayed, const std::vector<MatchStateField>& live) {
  const size_t n = std::max(replayed.size(), live.size());
  int shown = 0;
  for (size_t i = 0; i < n && shown < 40; ++i) {
    const MatchStateField* a = i < replayed.size() ? &replayed[i] : nullptr;
    const MatchStateField* b = i < live.size() ? &live[i] : nullptr;
    if (a != nullptr && b != nullptr && a->path == b->path && a->value == b->value) continue;
    fmt::print("  {:<48} replay {:>20}   match {:>20}   ({})\n", a != nullptr ? a->path : "-",
               a != nullptr ? std::to_string(a->value) : "-", b != nullptr ? std::to_string(b->value) : "-",
               b != nullptr ? b->path : "-");
    ++shown;
  }
}

// Runs `run` to its end as the headless run does, `each_frame` after each
// new frame; with a view, the screenshots due are drawn after each frame
// and a window watches at real speed. Returns the drawing's exit code
// (kHostExitOk when nothing failed).
template <class Run, class EachFrame>
int Drive(Run& run, HostView* view, EachFrame&& each_frame) {
  std::string error;
  bool drawn_ok = true;
  const auto after = [&] {
    each_frame(run);
    if (view != nullptr && drawn_ok && !view->AfterFrame(run.frame(), error)) drawn_ok = false;
  };
  if (view != nullptr && !view->AfterFrame(run.frame(), error)) drawn_ok = false;
  if (view != nullptr && view->has_window()) {
    view->Watch([&] { return run.finished(); }, [&] { run.Step(); }, [&] { return run.frame(); }, after);
  } else {
    int32_t last = run.frame();
    while (!run.finished()) {
      run.Step();
      if (run.frame() != last) {
        last = run.frame();
        after();
      }
    }
  }
  if (view != nullptr && drawn_ok && !view->AllScreenshotsTaken(error)) drawn_ok = false;
  if (drawn_ok) return kHostExitOk;
  fmt::print(stderr, "game_host: {}\n", error);
  return kHostExitDrawing;
}

// The drawing the options ask for, or nullptr (headless); `status` is set
// when it cannot be set up.
std::unique_ptr<HostView> MakeView(const HostOptions& host, engine::Engine& engine, int& status) {
  status = kHostExitOk;
  if (!host.draws()) return nullptr;
  std::string error;
  std::unique_ptr<HostView> view = HostView::Create(host, engine, error, status);
  if (view == nullptr) fmt::print(stderr, "game_host: {}\n", error);
  return view;
}

struct LiveRun {
  std::vector<uint64_t> hashes;  // index = frame - 1
  std::vector<MatchStateField> final_fields;
};

int ReplayLog(const HostOptions& host, const std::filesystem::path& path, const LiveRun* live_run) {
  const std::vector<uint64_t>* live = live_run != nullptr ? &live_run->hashes : nullptr;
  std::string error;
  std::shared_ptr<MatchLog> log = MatchLogFile::Load(path, error);
  if (log == nullptr) {
    PrintError(fmt::format("game_host: {}: {}", path.string(), error));
    return kHostExitBadLog;
  }
  HeadlessReplayOptions options;
  options.data_folder = host.data_folder;
  options.max_frames = host.max_frames;
  std::unique_ptr<HeadlessReplay> replay;
  try {
    replay = std::make_unique<HeadlessReplay>(options, log);
  } catch (const HeadlessDataError& e) {
    PrintError(fmt::format("game_host: {}: {}", path.string(), e.what()));
    return kHostExitBadData;
  } catch (const HeadlessMatchError& e) {
    PrintError(fmt::format("game_host: {}: {}", path.string(), e.what()));
    return kHostExitBadLog;
  }
  int32_t first_difference = -1;
  uint64_t replayed_hash = 0, live_hash = 0;
  std::vector<MatchStateField> replayed_fields;
  // The check of a played match replays headless; a replay on its own is
  // drawn as asked.
  int draw_status = kHostExitOk;
  std::unique_ptr<HostView> view = live == nullptr ? MakeView(host, replay->engine(), draw_status) : nullptr;
  if (draw_status != kHostExitOk) return draw_status;
  // Drawn, the replay wears its screen: clocks, members' panels, controls.
  if (view != nullptr && Field::instance() != nullptr) BattleScreen::Build(replay->engine(), *Field::instance());
  draw_status = Drive(*replay, view.get(), [&](const HeadlessReplay& r) {
    if (live == nullptr || first_difference >= 0) return;
    const size_t i = static_cast<size_t>(r.frame() - 1);
    const uint64_t h = ReplayStateHash(r.replay());
    if (i >= live->size() || h != (*live)[i]) {
      first_difference = r.frame();
      replayed_hash = h;
      live_hash = i < live->size() ? (*live)[i] : 0;
      // The live run's fields are kept for its final frame only.
      if (i + 1 == live->size()) replayed_fields = MatchStateFields(r.replay(), false);
    }
  });
  if (replay->stalled()) {
    PrintError(fmt::format("game_host: {}: replay refused : it stopped advancing at frame {}", path.string(),
               replay->frame()));
    return kHostExitBadLog;
  }
  const int32_t frames = replay->frame();
  const bool closed = view != nullptr && view->quit_early();
  // The state hash the match's report prints, so the two read alike.
  fmt::print("replay of {}: {} frames{}, final state hash: {:016x}\n", path.string(), frames,
             closed ? " (the window was closed)" : replay->stopped_at_limit() ? " (stopped at the frame limit)" : "",
             ReplayStateHash(replay->replay()));
  view.reset();
  replay.reset();
  if (live == nullptr) return draw_status;
  if (first_difference < 0 && static_cast<size_t>(frames) != live->size()) first_difference = frames + 1;
  if (first_difference >= 0) {
    fmt::print("replay check: FAILED, first differing frame {} (replay {:016x}, match {:016x})\n",
               first_difference, replayed_hash, live_hash);
    if (!replayed_fields.empty()) PrintDifferingFields(replayed_fields, live_run->final_fields);
    return kHostExitDesync;
  }
  fmt::print("replay check: every frame's state equals the match's ({} frames)\n", frames);
  return kHostExitOk;
}

// Saves the recorded log; the exit code of a failure. A match stopped at
// the frame limit has no final frame of its own: the log ends where the
// run stopped.
int SaveLog(const HostOptions& host, MatchLogRecorder& recorder, int32_t last_frame) {
  std::shared_ptr<MatchLog> log = recorder.match_log_shared();
  if (log != nullptr && log->elapsed_frame == 0) log->elapsed_frame = last_frame;
  std::string error;
  if (log == nullptr || !MatchLogFile::Save(host.save_log, *log, error)) {
    PrintError(fmt::format("game_host: cannot save the match log to {}: {}", host.save_log.string(),
                           log == nullptr ? "no log was recorded" : error));
    return kHostExitBadLog;
  }
  fmt::print("match log saved to {}\n", host.save_log.string());
  return kHostExitOk;
}

// The scripted input file, or one line saying why it cannot be used.
bool LoadScript(const std::string& path, MatchScript& script) {
  try {
    script = LoadMatchScript(path);
    return true;
  } catch (const MatchScriptError& e) {
    PrintError(fmt::format("game_host: {}: {}", path, e.what()));
    return false;
  }
}

// The match's speed: the time of its steps alone, the minute lines and the
// replay check's hashing of every frame left out. That hashing leaves the
// caches cold for the steps after it, so a checked run's figure is below the
// match's own; a run without --check-replay times it as it plays.
void PrintSpeed(bool checked, double seconds, int32_t frames) {
  const double fps = seconds > 0.0 ? frames / seconds : 0.0;
  fmt::print("time: {:.3f} s for {} frames, {:.0f} frames per second ({:.0f}x real time){}\n", seconds, frames, fps,
             fps * HeadlessMatch::kStepSeconds, checked ? ", the replay check's hashing left out" : "");
}

int PlayMatch(const HostOptions& host) {
  std::error_code ec;
  if (!std::filesystem::is_directory(host.data_folder, ec)) {
    PrintError(fmt::format("game_host: no data folder at \"{}\"", host.data_folder.string()));
    return kHostExitBadData;
  }
  const bool tutorial = host.mode == "tutorial";
  const std::string script_path =
      (tutorial && host.script_file.empty() ? TutorialScriptPath(host.data_folder, host.step) : host.ScriptPath()).string();
  MatchScript script;
  if (!LoadScript(script_path, script)) return kHostExitBadScript;
  HeadlessMatchOptions options;
  options.data_folder = host.data_folder;
  options.map_id = host.map_id;
  options.seed = host.seed;
  options.max_frames = host.max_frames;
  options.ai_graphs = host.ai_graphs;
  options.one_against_one = host.one_against_one;
  if (!tutorial) {
    options.mode = host.mode;
    options.stage = host.stage;
    if (!host.mode.empty()) options.match_type = ModeMatchKinds::Find(host.mode)->match_type;
  }
  if (tutorial) {
    const std::string director = TutorialDirectorPath(host.data_folder, host.step).string();
    try {
      options.mode_hooks = TutorialModeHooks(host.step, LoadTutorialDirector(director));
    } catch (const MatchScriptError& e) {
      PrintError(fmt::format("game_host: {}: {}", director, e.what()));
      return kHostExitBadScript;
    }
  }

  LogCounts logs;
  if (!RouteLogs(logs, host.log_file)) return kHostExitUsage;
  // Recording costs the match nothing it must not do anyway; the log is
  // only kept when asked for.
  MatchLogRecorder* recorder = host.save_log.empty() ? nullptr : MatchLogRecorder::Install();

  std::unique_ptr<HeadlessMatch> match;
  try {
    match = std::make_unique<HeadlessMatch>(options, script);
  } catch (const MatchScriptError& e) {
    PrintError(fmt::format("game_host: {}: {}", script_path, e.what()));
    return kHostExitBadScript;
  } catch (const HeadlessMatchError& e) {
    PrintError(fmt::format("game_host: {}", e.what()));
    return kHostExitBadData;
  }
  int status = kHostExitOk;
  if (host.ai_debug) {
    // Shown over the match, first the numbers panel; it only reads the brain.
    UIAIDebug* debug = AIDebugAttach::Attach(match->engine(), dynamic_cast<MatchBrain_AI*>(&match->computer()));
    debug->OnBtnChangeShow();
  }
  if (host.consoles) ConsoleAttach::Attach(match->engine());
  std::unique_ptr<HostView> view = MakeView(host, match->engine(), status);
  if (status != kHostExitOk) return status;
  PrintMatchHeader(stdout, *match, script);
  // The match alone is timed: the minute lines and the replay check's
  // hashing of every frame are the host's own work.
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  Clock::duration host_work{};
  LiveRun live;
  status = Drive(*match, view.get(), [&](const HeadlessMatch& m) {
    const auto begin = Clock::now();
    if (m.frame() % HeadlessMatch::kFramesPerMinute == 0) PrintMinuteLine(stdout, m);
    if (host.check_replay) live.hashes.push_back(ReplayStateHash(m.match()));
    host_work += Clock::now() - begin;
  });
  const double seconds = std::chrono::duration<double>(Clock::now() - start - host_work).count();
  // A bounded run whose frames stopped short of its end: no data may spin
  // the host, and such a match has no result or log worth keeping.
  if (match->stalled()) {
    PrintError(fmt::format("game_host: the match stopped advancing at frame {}", match->frame()));
    status = kHostExitFailure;
  }
  if (host.check_replay) live.final_fields = MatchStateFields(match->match(), false);
  const HeadlessMatchResult result = ResultOf(*match);
  PrintMatchResult(stdout, *match, result);
  PrintSpeed(host.check_replay, seconds, result.final_frame);
  if (view != nullptr && view->quit_early()) fmt::print("the window was closed at frame {}\n", match->frame());
  view.reset();
  if (recorder != nullptr && !match->stalled()) {
    const int save = SaveLog(host, *recorder, match->frame());
    if (status == kHostExitOk) status = save;
  }
  if (host.ai_debug) AIDebugAttach::Detach();
  match.reset();
  if (recorder != nullptr) MatchLogRecorder::Uninstall();
  // Practice waves are not replayed: their logs hold no wave bookkeeping;
  // nor is a tutorial battle, whose director acts outside the inputs.
  const bool replayable = host.mode != "single" && host.mode != "tutorial";
  if (status == kHostExitOk && host.check_replay && !replayable) {
    fmt::print("replay check: skipped, {} matches are not replayed\n", host.mode == "single" ? "single-mode" : "tutorial");
  } else if (status == kHostExitOk && host.check_replay) {
    status = ReplayLog(host, host.save_log, &live);
  }
  PrintLogCounts(logs);
  engine::SetLogHandler({});
  return status;
}

// The folder a computer's downloaded data files are kept in for one run
// (the host has no cache folder of a device), removed at its end.
class AIFileCache {
 public:
  AIFileCache()
      : folder_(std::filesystem::temp_directory_path() / fmt::format("game_host_ai_{}", static_cast<long>(::getpid()))) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    AIDataFileManager::cache_folder = folder_;
  }
  ~AIFileCache() {
    AIDataFileManager::cache_folder.clear();
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  AIFileCache(const AIFileCache&) = delete;
  AIFileCache& operator=(const AIFileCache&) = delete;

 private:
  std::filesystem::path folder_;
};

int PlayOnline(const HostOptions& host) {
  const std::string script_path = host.ScriptPath().string();
  MatchScript script;
  if (!LoadScript(script_path, script)) return kHostExitBadScript;
  LogCounts logs;
  if (!RouteLogs(logs, host.log_file)) return kHostExitUsage;
  std::unique_ptr<KeptEngine> kept;
  OnlineHostOptions options;
  options.data_folder = host.data_folder;
  options.game_server = host.game_server;
  options.ca_file = host.ca_file.string();
  options.map_id = host.map_id;
  options.short_limits = host.short_limits;
  options.team = host.team;
  try {
    if (host.warm_up) {
      kept = std::make_unique<KeptEngine>(host.data_folder);
      HeadlessMatchOptions warm;
      warm.data_folder = host.data_folder;
      warm.map_id = host.map_id;
      warm.max_frames = 150;
      warm.views = false;
      HeadlessMatch match(*kept, warm, script);
      match.Run([](const HeadlessMatch&) {});
      fmt::print("warm-up: {} offline frames on the kept engine\n", match.frame());
    }
  } catch (const MatchScriptError& e) {
    PrintError(fmt::format("game_host: {}: {}", script_path, e.what()));
    return kHostExitBadScript;
  } catch (const HeadlessMatchError& e) {
    PrintError(fmt::format("game_host: {}", e.what()));
    return kHostExitBadData;
  }
  FrameHashLog report(host.hash_out);
  if (!report.ok()) {
    PrintError(fmt::format("game_host: cannot write {}", host.hash_out.string()));
    return kHostExitUsage;
  }
  MatchLogRecorder* recorder = host.save_log.empty() ? nullptr : MatchLogRecorder::Install();
  int status = kHostExitOk;
  const AIFileCache ai_cache;
  {
    std::unique_ptr<OnlineHostMatch> match;
    try {
      match = std::make_unique<OnlineHostMatch>(options, script, kept.get());
    } catch (const HeadlessMatchError& e) {
      PrintError(fmt::format("game_host: {}", e.what()));
      return kHostExitBadData;
    }
    TcpClient::instance()->AddDisconnectHandler([&report] { report.LinkLost(MatchManager::instance()); });
    match->Run([&report](const OnlineHostMatch& m) { report.Frame(m.match()); });
    if (match->phase() == OnlineHostMatch::Phase::kFailed) {
      PrintError(fmt::format("game_host: online: {}", match->failure()));
      status = kHostExitOnline;
    } else if (match->aborted()) {
      PrintError(fmt::format("game_host: online: the match was aborted: {}", match->abort_text()));
      status = kHostExitOnline;
    } else {
      fmt::print("online match over at frame {}: member {}, {} inputs given, {} refused\n", match->frame(),
                 match->player().member_id(), match->inputs_given(), match->inputs_refused());
    }
    if (recorder != nullptr && match->phase() != OnlineHostMatch::Phase::kFailed) {
      const int save = SaveLog(host, *recorder, match->frame());
      if (status == kHostExitOk) status = save;
    }
  }
  if (recorder != nullptr) MatchLogRecorder::Uninstall();
  PrintLogCounts(logs);
  engine::SetLogHandler({});
  return status;
}

int ReplayOnly(const HostOptions& host) {
  LogCounts logs;
  if (!RouteLogs(logs, host.log_file)) return kHostExitUsage;
  const int status = ReplayLog(host, host.replay_file, nullptr);
  PrintLogCounts(logs);
  engine::SetLogHandler({});
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::optional<HostOptions> host = ParseHostOptions(argc, argv, PROJECT_DATA_DIR, error);
  if (!host) {
    PrintError(fmt::format("game_host: {}", error));
    return kHostExitUsage;
  }
  if (host->help) {
    fmt::print("{}", HostUsage());
    return kHostExitOk;
  }
  if (host->window && !engine::Window::DisplayNamed(error)) {
    fmt::print(stderr, "game_host: no display for --window: {}\n", error);
    return kHostExitNoDisplay;
  }
  // The local player's fog and territory views, beside every battlefield.
  BattleViews::InstallForHeadlessRuns();
  // The AI data files' settings, as the application's start-up reads them
  // (a data folder without them decodes no data file; the host plays none).
  AIDataFileManager::initSingleton();
  if (std::error_code e; std::filesystem::exists(host->data_folder / "ai_data_settings.json", e)) {
    AIDataFileManager::LoadSettings(host->data_folder / "ai_data_settings.json");
  }
  try {
    if (host->online()) return PlayOnline(*host);
    return host->replay_file.empty() ? PlayMatch(*host) : ReplayOnly(*host);
  } catch (const std::exception& e) {
    PrintError(fmt::format("game_host: internal failure: {}", e.what()));
    return kHostExitFailure;
  }
}
