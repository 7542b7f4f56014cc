#pragma once
// Command-line options of the headless host, and the exit codes that say
// what failed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "match/modes/ModeScreens.h"

// A frame to draw offscreen into a PNG file.
struct HostScreenshot {
  int32_t frame = 0;
  std::filesystem::path file;
};

struct HostOptions {
  static constexpr int32_t kFirstTeamMapId = 300;
  // The sample data: reference tables under "refdata/", actor templates
  // under "templates/", the scripted input under "scripts/".
  std::filesystem::path data_folder;
  // The scripted input file; empty for the data folder's sample opening.
  std::filesystem::path script_file;
  int32_t map_id = 1;
  uint32_t seed = 1;
  // 0: play until the match ends.
  int32_t max_frames = 0;
  // Where the played match's log is saved; empty saves none.
  std::filesystem::path save_log;
  // After the match, replay its saved log and check every frame's state
  // against the live run.
  bool check_replay = false;
  // Replay this saved log instead of playing a match.
  std::filesystem::path replay_file;
  // Every line of the simulation's own log (info, warnings, errors) is
  // written there; empty writes none.
  std::filesystem::path log_file;
  bool help = false;
  // Watch the match (or the replay) in a window at real speed.
  bool window = false;
  // Frames drawn offscreen into PNG files, no display needed.
  std::vector<HostScreenshot> screenshots;
  // Where NAME.png pictures replace the placeholder boxes; empty: DIR/art.
  std::filesystem::path art_folder;
  // Where F12 in the window saves its PNGs; empty: the working folder.
  std::filesystem::path shots_folder;
  // The computer plays the sample behaviour graphs of DIR/AI_Tool/Data
  // ("--ai graphs") instead of its build order ("--ai build-order").
  bool ai_graphs = false;
  // The computer opponent's developer overlay over the drawn match.
  bool ai_debug = false;
  // The developer consoles (log panel, command line) over the drawn match.
  bool consoles = false;
  // Online: the game server to log in to ("--game-server URL"), the
  // certificate authority its certificate must chain to, and where every
  // frame's state hash and applied events are written.
  std::string game_server;
  std::filesystem::path ca_file;
  std::filesystem::path hash_out;
  // Network limits of seconds, for tests that make the link fail.
  bool short_limits = false;
  // Play an offline match first on a kept engine and the online one on
  // that engine, its pools warm.
  bool warm_up = false;
  // Online: a team match through the game server's waiting room.
  bool team = false;
  // Offline on a team map: a 1v1 instead of the team match.
  bool one_against_one = false;
  // A match against a scripted opponent ("--mode single|challenge|tutorial"),
  // empty
  // for the match against the computer; the practice stage of a single
  // match ("--stage LEAGUE.STAGE.LEVEL").
  std::string mode;
  ModeScreens::PracticeChoice stage;
  bool stage_given = false;
  // The tutorial battle of `step` (0..4) with its director ("--step N").
  int32_t step = 0;

  bool online() const { return !game_server.empty(); }
  bool draws() const { return window || !screenshots.empty(); }
  std::filesystem::path ArtFolder() const { return art_folder.empty() ? data_folder / "art" : art_folder; }

  std::filesystem::path ScriptPath() const {
    if (!script_file.empty()) return script_file;
    // Team maps are numbered from 300 (the map table's rows): their sample
    // opening is laid out for the team map's wider grid.
    if (mode.empty()) return data_folder / "scripts" / (map_id >= kFirstTeamMapId ? "team.txt" : "opening.txt");
    return data_folder / "scripts" / (mode + ".txt");
  }
};

// The host's exit codes.
enum HostExitCode : int {
  kHostExitOk = 0,
  kHostExitFailure = 1,    // the program failed inside
  kHostExitUsage = 2,      // a bad command line
  kHostExitBadData = 3,    // a missing data folder or tables, an unknown map id
  kHostExitBadScript = 4,  // a bad scripted input file (its decks included)
  kHostExitBadLog = 5,     // a saved log that cannot be saved, read or replayed
  kHostExitDesync = 6,     // the replay of the match differed from the live run
  kHostExitNoDisplay = 7,  // --window without a display to open it on
  kHostExitDrawing = 8,    // a screenshot that cannot be drawn or written
  kHostExitOnline = 9,     // the online match could not be started or played to its result
};

inline constexpr int32_t kHostMaxFrames = 10000000;

// Reads `--data DIR --script FILE --seed N --map ID --max-frames N
// --save-log FILE --check-replay --replay FILE --window
// --screenshot FRAME:FILE (repeatable) --art DIR --shots DIR --ai build-order|graphs
// --game-server URL --ca-file FILE --hash-out FILE --short-limits --warm-up
// --mode single|challenge|tutorial --stage L.S.V --step N --help`
// (each value as the next argument or after "="); anything else is an
// error, written to `error`, and gives no options.
std::optional<HostOptions> ParseHostOptions(int argc, const char* const* argv,
                                            const std::filesystem::path& default_data_folder, std::string& error);

// The --help text.
std::string HostUsage();
