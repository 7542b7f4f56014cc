/*
 * Turns the command line into a HostOptions value and holds the help text. ParseHostOptions() goes
 * through the arguments once, first matching the plain switches and then the options that take a
 * value, and checks each value as it is read. Rules between options are tested only after the
 * loop, so the order on the command line does not matter to them. The first problem found ends the
 * parse with nullopt and a one-line message in the error argument; the helpers only report failure
 * and leave the wording to the caller.
 */
#include "app/headless/HostOptions.h"

#include <charconv>
#include <string_view>

#include "match/modes/ModeMatchKinds.h"
#include "net/http/HttpsUrl.h"

namespace {

// Reads a whole text as a decimal number from min to max, both included. On failure, out keeps its
// old value, so a default survives.
template <class T>
bool ReadNumber(std::string_view text, T min, T max, T& out) {
  T v{};
  // from_chars takes no leading space or plus sign, and no minus sign for an unsigned type. It
  // stops at the first character that does not fit, so the end must be compared with the text's
  // end: "12x" parses as 12 but is refused. A number too large for T comes back as an error and
  // does not wrap: 4294967296 is refused as a seed.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || v < min || v > max) return false;
  out = v;
  return true;
}

// FRAME:FILE, the frame 0..kHostMaxFrames (0: the match set up, before its
// first frame) and a file name that is not empty.
bool ReadScreenshot(std::string_view text, HostScreenshot& out) {
  // The first colon splits the text, so the file name may hold more of them: "120:a:b.png" is
  // frame 120 and file "a:b.png". A colon at the very end, as in "120:", leaves no name and is
  // refused.
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon + 1 >= text.size()) return false;
  if (!ReadNumber<int32_t>(text.substr(0, colon), 0, kHostMaxFrames, out.frame)) return false;
  out.file = std::string(text.substr(colon + 1));
  return true;
}

// LEAGUE.STAGE.LEVEL, each 1..99.
bool ReadStage(std::string_view text, ModeScreens::PracticeChoice& stage) {
  // The parts are gathered here first, so stage changes only when all three are good.
  int32_t parts[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    const size_t dot = k < 2 ? text.find('.') : text.size();
    if (dot == std::string_view::npos || !ReadNumber<int32_t>(text.substr(0, dot), 1, 99, parts[k])) return false;
    text = k < 2 ? text.substr(dot + 1) : std::string_view();
  }
  stage = {parts[0], parts[1], parts[2]};
  return true;
}

}  // namespace

// The text is written by hand and nothing ties it to the parser. A new option, a changed default
// or a changed range needs an edit here as well; the 1..10000000 shown for --max-frames, for
// instance, is not taken from kHostMaxFrames. The adjacent literals join into one string, so each
// line must carry its own newline.
std::string HostUsage() {
  return "usage: game_host [options]\n"
         "Plays an offline 1v1 match against the computer on the sample data, headless,\n"
         "and prints what happened in it; --screenshot and --window draw it. A team map\n"
         "(--map 300) plays a team match instead: the script's player is team 0's main\n"
         "member, the other five members are computers, and the report has a block per\n"
         "member with its share of the team's scores.\n"
         "\n"
         "The report:\n"
         "  minute lines      each side's mana (and the cap the hall's refill stops at;\n"
         "                    mines and refunds go past it), population/cap, hall tier, units alive\n"
         "                    and hall hit points at each match minute\n"
         "  result            the winner (or a draw), why, and the final frame\n"
         "  card plays        plays the match applied, and those it refused when applying\n"
         "                    them, with why (mana, room, builders, place, no actor...)\n"
         "  on the field      units and buildings that came on for the side (halls not\n"
         "                    counted), and those it lost\n"
         "  hits dealt        hits by the side's actors and the damage they did\n"
         "  first unit on     the frame the side's first unit came on, and the frame of\n"
         "                    its first hit on the other side's units or buildings\n"
         "  town hall tier    the frame each tier was reached, or never\n"
         "  sudden death      the first frame played in sudden death, or not reached\n"
         "  damage shares     kept by team matches only; a 1v1 report says so\n"
         "  scripted inputs   the script's lines: taken by the input side (the player's\n"
         "                    card plays say what the match then applied), refused there\n"
         "                    with why, or due after the match ended\n"
         "  final state hash  the state a replay must reproduce; the replay's line prints\n"
         "                    the same hash, so the two can be compared by eye\n"
         "  time              the match alone, frames a second and the multiple of real\n"
         "                    time (not measured with --check-replay, whose hashing slows it)\n"
         "  log lines         the simulation's own log lines by level (errors are shown;\n"
         "                    GAME_HOST_LOG=1 in the environment shows every line)\n"
         "\n"
         "  --data DIR        the data folder (default: the project's data/)\n"
         "  --script FILE     the player's scripted inputs (default: DIR/scripts/opening.txt)\n"
         "  --seed N          the match seed, 0..4294967295 (default 1)\n"
         "  --map ID          the map id (default 1); a team map plays a team match, its script\n"
         "                    defaulting to DIR/scripts/team.txt\n"
         "  --1v1             on a team map: a 1v1 against one computer instead, with the rules a\n"
         "                    1v1 on such a map plays by\n"
         "  --max-frames N    stop after N frames, 1..10000000 (default: play to the end)\n"
         "  --save-log FILE   save the match's log to FILE\n"
         "  --check-replay    then replay the saved log and check every frame against the match\n"
         "                    (skipped, with a line, for the tutorial and single modes, which are\n"
         "                    not replayed; the match's speed is then not timed)\n"
         "  --replay FILE     replay a saved log instead of playing (--max-frames applies;\n"
         "                    --script, --seed, --map and --save-log are refused with it)\n"
         "  --window          watch in a window at real speed: Space pause, . one frame,\n"
         "                    + and - speed (x1 x2 x4 x8), F12 a PNG into the working folder\n"
         "                    (or --shots DIR); every key pressed between two redraws counts,\n"
         "                    Q or closing the window ends the run as the frame limit does\n"
         "  --shots DIR       where F12 saves the window's PNGs (made if missing)\n"
         "  --screenshot FRAME:FILE\n"
         "                    draw FRAME (0 = set up) offscreen into the PNG file FILE, no display\n"
         "                    needed; may be given more than once\n"
         "  --art DIR         NAME.png pictures that replace the placeholder boxes (default: DIR/art)\n"
         "  --ai-debug        draw the computer opponent's developer overlay over the match (its\n"
         "                    numbers, field analysis, tactics and logs; the match is unchanged)\n"
         "  --consoles        the developer consoles over the match: the log panel (its toggle at\n"
         "                    the top right) and the command line (five taps in the top-left corner)\n"
         "  --ai MODE         how the computer plays: build-order (default) or graphs, the sample\n"
         "                    behaviour graphs and configurations of DIR/AI_Tool/Data\n"
         "  --game-server URL play online instead: log in to the game server at URL (https://host:port),\n"
         "                    ask it for a 1v1 and play it on the wall clock with --script's inputs\n"
         "                    (its computer deck unused) until its result; --save-log applies\n"
         "  --ca-file FILE    the certificate authority the game server's certificate must chain to\n"
         "  --hash-out FILE   online: write every frame's state hash (\"F frame hash\"), the events\n"
         "                    applied in it (\"E frame member type mask int float-bits x y x2 y2\")\n"
         "                    and each lost link (\"D frame time-scale catch-up-steps\") to FILE\n"
         "  --short-limits    online: network limits of seconds (silence 5 s, reconnection wait 0.2 s)\n"
         "  --warm-up         online: play an offline match first on a kept engine, then the online\n"
         "                    one on that engine\n"
         "  --team            online: play a team match (3v3): ask the game server for a waiting room,\n"
         "                    enter it, say ready and, as the room's host, start the team's search\n"
         "  --mode MODE       play against a scripted opponent instead: single (practice waves)\n"
         "                    or challenge; the script defaults to DIR/scripts/MODE.txt\n"
         "  --stage L.S.V     the practice league, stage and level of --mode single (default 1.1.1)\n"
         "  --mode tutorial   play the tutorial battle of --step N (0..4, default 0), its player\n"
         "                    inputs and director lines from DIR/scripts/tutorial/\n"
         "  --log-file FILE   write every line of the match's own log (info, warnings, errors) to\n"
         "                    FILE; standard error shows its errors only\n"
         "  --help            this text\n"
         "\n"
         "exit codes: 0 played, 1 internal failure (a match that stopped advancing),\n"
         "            2 bad command line,\n"
         "            3 bad data (missing data folder or tables, unknown map id, match rules\n"
         "              without an ending match time or sudden death, a missing actor template),\n"
         "            4 bad scripted input (malformed or out-of-range line, unknown deck id),\n"
         "            5 a log that cannot be saved (or a save name holding no regular file),\n"
         "              read or replayed,\n"
         "            6 the replay differed from the match,\n"
         "            7 no display for --window, 8 a screenshot that cannot be drawn or written,\n"
         "            9 an online match that could not be started or played to its result\n";
}

// Returns the options, or nullopt with the reason in error. On success error is not touched, so
// the caller should go by the return value. When an option that holds a single value is given
// twice, the last one wins.
std::optional<HostOptions> ParseHostOptions(int argc, const char* const* argv,
                                            const std::filesystem::path& default_data_folder, std::string& error) {
  HostOptions options;
  // Set before the loop so that --data replaces it.
  options.data_folder = default_data_folder;
  // Options that set up a match to play, which a replay takes from its log.
  std::string match_option;
  // Starts at 1 because argv[0] is the program's name.
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Parsing goes on after --help, so a bad argument elsewhere on the line still refuses the
    // whole line.
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (arg == "--check-replay") {
      options.check_replay = true;
      continue;
    }
    // The switches are compared with the whole argument and take no value: "--window=1" does not
    // match here and ends up as an unknown option.
    if (arg == "--window") {
      options.window = true;
      continue;
    }
    if (arg == "--ai-debug") {
      options.ai_debug = true;
      continue;
    }
    if (arg == "--consoles") {
      options.consoles = true;
      continue;
    }
    if (arg == "--team" || arg == "--1v1") {
      (arg == "--team" ? options.team : options.one_against_one) = true;
      continue;
    }
    if (arg == "--short-limits" || arg == "--warm-up") {
      (arg == "--warm-up" ? options.warm_up : options.short_limits) = true;
      continue;
    }
    std::string_view name = arg;
    std::string_view value;
    // Tells an empty value from a missing one. "--data=" has a value, the empty one, and is
    // refused as bad; "--data" at the end of the line has none and gets the message that it needs
    // one.
    bool has_value = false;
    // Only the first equals sign splits, so "--script=a=b.txt" names the file "a=b.txt". Both
    // spellings, "--seed=5" and "--seed 5", leave the same name and value for the code below.
    if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      has_value = true;
    }
    // The name is checked before a value is fetched, so an unknown option is reported as such even
    // when it is the last argument. An option that takes a value has to be listed here and also
    // have a branch in the chain below.
    const bool known = name == "--data" || name == "--script" || name == "--seed" || name == "--map" ||
                       name == "--max-frames" || name == "--save-log" || name == "--replay" ||
                       name == "--screenshot" || name == "--art" || name == "--ai" || name == "--game-server" ||
                       name == "--ca-file" || name == "--hash-out" || name == "--log-file" ||
                       name == "--mode" || name == "--stage" ||
                       name == "--step" || name == "--shots";
    if (!known) {
      error = "unknown option \"" + std::string(arg) + "\" (see --help)";
      return std::nullopt;
    }
    if (!has_value) {
      if (i + 1 >= argc) {
        error = "option " + std::string(name) + " needs a value (see --help)";
        return std::nullopt;
      }
      // The next argument is taken as it stands and the loop index moves past it. "--max-frames
      // -5" therefore reaches the range check and is reported as a bad value, not as an unknown
      // option.
      value = argv[++i];
    }
    // A branch may store its value before ok is tested. That does no harm, because a false ok
    // returns nullopt and the options are dropped.
    bool ok = true;
    if (name == "--data") {
      ok = !value.empty();
      options.data_folder = value;
    } else if (name == "--script") {
      ok = !value.empty();
      options.script_file = value;
    } else if (name == "--save-log") {
      ok = !value.empty();
      options.save_log = value;
    } else if (name == "--replay") {
      ok = !value.empty();
      options.replay_file = value;
    } else if (name == "--log-file") {
      ok = !value.empty();
      options.log_file = value;
    } else if (name == "--game-server") {
      // The login carries the device's identifiers: never in clear text.
      ok = IsHttpsUrl(value);
      // This case has its own message that tells why the URL is refused. Other values that are not
      // https URLs get the general message at the end of the chain.
      if (value.starts_with("http://")) {
        error = "--game-server needs an https:// URL: the login would go in clear text to " + std::string(value);
        return std::nullopt;
      }
      options.game_server = value;
    } else if (name == "--ca-file") {
      ok = !value.empty();
      options.ca_file = value;
    } else if (name == "--hash-out") {
      ok = !value.empty();
      options.hash_out = value;
    } else if (name == "--art") {
      ok = !value.empty();
      options.art_folder = value;
    } else if (name == "--shots") {
      ok = !value.empty();
      options.shots_folder = value;
    } else if (name == "--ai") {
      // Both names are tested so that a misspelt mode is refused and does not quietly mean
      // build-order. A later "--ai build-order" also undoes an earlier "--ai graphs".
      ok = value == "graphs" || value == "build-order";
      options.ai_graphs = value == "graphs";
    } else if (name == "--mode") {
      // The tutorial is named here by hand; the other modes come from the ModeMatchKinds lookup,
      // so a mode added there is accepted without a change to this line.
      ok = value == "tutorial" || ModeMatchKinds::Find(value) != nullptr;
      options.mode = value;
    } else if (name == "--stage") {
      ok = ReadStage(value, options.stage);
      // Records that the option was given, since the stage value alone cannot show it: "--stage
      // 1.1.1" equals the default.
      options.stage_given = true;
    } else if (name == "--step") {
      ok = ReadNumber<int32_t>(value, 0, 4, options.step);
    } else if (name == "--screenshot") {
      HostScreenshot shot;
      ok = ReadScreenshot(value, shot);
      // Screenshots add up in the order given, where the other options replace their earlier
      // value.
      if (ok) options.screenshots.push_back(std::move(shot));
    } else if (name == "--seed") {
      ok = ReadNumber<uint32_t>(value, 0, UINT32_MAX, options.seed);
    } else if (name == "--map") {
      // Only the range is checked at this point; no table is consulted, so an id that no map has
      // still passes.
      ok = ReadNumber<int32_t>(value, 1, INT32_MAX, options.map_id);
    } else {
      // This last branch is --max-frames and has no test of its own. A name added to the known
      // list without a branch above would land here and be read as a frame limit. Zero is refused,
      // so playing to the end is asked for by leaving the option out.
      ok = ReadNumber<int32_t>(value, 1, kHostMaxFrames, options.max_frames);
    }
    if (!ok) {
      error = "bad value \"" + std::string(value) + "\" for " + std::string(name) + " (see --help)";
      return std::nullopt;
    }
    // Keeps the first such option for the message below. It goes by the option being present, not
    // by its value, so "--seed 1" counts although 1 is the default. --max-frames is left out
    // because it applies to replays too.
    if (match_option.empty() && (name == "--script" || name == "--seed" || name == "--map" || name == "--save-log" ||
                                  name == "--ai" || name == "--mode" || name == "--stage" ||
                                  name == "--step")) {
      match_option = name;
    }
  }
  // Tested after the loop, so "--seed 3 --replay a.log" and "--replay a.log --seed 3" are refused
  // alike, both naming --seed.
  if (!options.replay_file.empty() && !match_option.empty()) {
    error = match_option + " cannot be given with --replay: a replay plays its log's match (see --help)";
    return std::nullopt;
  }
  if (options.online() && (!options.replay_file.empty() || options.check_replay || options.draws())) {
    error = "--game-server plays online: --replay, --check-replay, --window and --screenshot cannot be given "
            "with it (see --help)";
    return std::nullopt;
  }
  // The reverse of the check before it: these options act only on an online match, and refusing
  // them tells the user so where ignoring them would hide the mistake.
  if (!options.online() && (!options.ca_file.empty() || !options.hash_out.empty() || options.short_limits ||
                            options.warm_up || options.team)) {
    error = "--ca-file, --hash-out, --short-limits, --warm-up and --team need --game-server URL (see --help)";
    return std::nullopt;
  }
  // An absent --mode fails this test as well, so the stage does not imply the mode.
  if (options.stage_given && options.mode != "single") {
    error = "--stage needs --mode single (see --help)";
    return std::nullopt;
  }
  // The check replays the saved log, so there must be a file to save it to. This also turns away
  // --check-replay together with --replay, since --save-log was already refused beside --replay
  // above.
  if (options.check_replay && options.save_log.empty()) {
    error = "--check-replay needs --save-log FILE (see --help)";
    return std::nullopt;
  }
  return options;
}
