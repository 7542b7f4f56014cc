/*
 * Turns the command line into a ClientOptions, stopping at the first argument it cannot accept
 * with a message in `error`. Parse walks the arguments once: plain switches are set on the spot,
 * the others take the argument after them, and some values are checked as they are read. What
 * concerns the whole command line, the help request and the server address, is judged after the
 * walk, so the order of options does not matter. A repeated option overwrites its earlier value,
 * except screenshots and social friends, which add up. Usage is separate text that has to be kept
 * in step by hand.
 */
#include "tools/client/ClientOptions.h"

#include <algorithm>
#include <exception>

#include "net/http/HttpsUrl.h"

namespace {

// Splits "lobby:out.png" into screen "lobby" and file "out.png". On failure `error` is set and
// `shot` may be half filled, so the caller must drop it.
bool ParseScreenshot(const std::string& value, ClientScreenshot& shot, std::string& error) {
  // The split is at the first colon, so further colons stay in the file name. A missing colon, an
  // empty name or nothing after the colon is refused here.
  const size_t colon = value.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= value.size()) {
    error = "--screenshot takes NAME:FILE (battle:FRAME:FILE for the battle)";
    return false;
  }
  shot.screen = value.substr(0, colon);
  std::string rest = value.substr(colon + 1);
  // The battle form has a frame in the middle: "battle:120:a.png" leaves "120:a.png", whose colon
  // at 3 gives frame 120 and file "a.png". For other screens `frame` keeps the value it came with.
  if (shot.screen == "battle") {
    const size_t second = rest.find(':');
    try {
      // Thrown to reach the catch below, so a missing frame, a word, a number too large for int
      // and a frame under 1 all end in the same message.
      if (second == std::string::npos) throw std::invalid_argument("no frame");
      size_t used = 0;
      shot.frame = std::stoi(rest.substr(0, second), &used);
      // std::stoi stops at the first character that is no digit, so "12x" would pass as 12;
      // comparing the count it used with the colon's position refuses that.
      if (used != second || shot.frame < 1) throw std::invalid_argument("frame");
    } catch (const std::exception&) {
      error = "--screenshot battle:FRAME:FILE needs a frame of 1 or more";
      return false;
    }
    // This can leave nothing, as in "battle:5:", which is why the file is tested for being empty
    // again below.
    rest = rest.substr(second + 1);
  }
  // Names match exactly, case included. A new screen has to be added here, in the error text below
  // and in Usage.
  static const std::vector<std::string> kNames = {"startup", "terms", "gdpr", "download", "lobby", "intro", "battle", "result",
                                                   "castle"};
  bool known = false;
  for (const std::string& name : kNames) known = known || name == shot.screen;
  if (!known || rest.empty()) {
    error = "--screenshot: unknown screen \"" + shot.screen + "\" (startup, terms, gdpr, download, lobby, intro, battle, result, castle)";
    return false;
  }
  shot.file = rest;
  return true;
}

}  // namespace

// One string built from adjacent literals. The defaults and limits in it are plain text: changing
// the 40000 frames, the 2 matches or ClientMonkey::kRemembered (the 50 actions) elsewhere does not
// change them here.
std::string ClientOptions::Usage() {
  return "usage: game_client --server URL --ca FILE [options]\n"
         "  --server URL          the game server (the sample server's https://127.0.0.1:PORT)\n"
         "  --ca FILE             the certificate authority to trust for it\n"
         "  --data DIR            the client's package data (default: the project's data/)\n"
         "  --catalogue FILE      the package's bundle catalogue (default: DIR/client/AssetBundle/\n"
         "                        AssetBundleSources.json; scripts/run gives the build's, which lists\n"
         "                        the sample's pictures)\n"
         "  --art DIR             NAME.png pictures drawn for the sprites in place of the downloaded\n"
         "                        ones (default: the data folder's art/)\n"
         "  --window              show the client in a window at real speed, the mouse as touch\n"
         "  --play                tap battle and the result's OK too (a headless run always answers\n"
         "                        the consent panels, agreeing to all; in a window --play does)\n"
         "  --friendship invite|accept  with --play, each battle is a friendship match: invite asks\n"
         "                        the friend list's first friend from the social page; accept\n"
         "                        waits in the lobby for an invitation and accepts it\n"
         "  --team                with --play, each battle is a 3v3 from the team choice's Quick\n"
         "                        start instead of the ranked search\n"
         "  --screenshot NAME:FILE  a PNG when the named screen first shows: startup, terms, gdpr,\n"
         "                        download, lobby, intro, result, castle (someone has walked in);\n"
         "                        battle:FRAME:FILE at a match frame\n"
         "  --screens DIR         every named screen reached, as DIR/NAME.png\n"
         "  --profile DIR         keep the device's preferences there (default: a fresh folder)\n"
         "  --store-key FILE      the sample store's signing key (PEM; the server's --store-key is its\n"
         "                        public half): the shop sells at the sample's prices through the\n"
         "                        store's own dialog; without it the store is not available\n"
         "  --store-answer pay|cancel  headless, what the store's dialog answers (default pay)\n"
         "  --social ID           sign in to the stand-in social network as ID (the friend list's\n"
         "                        network); --social-friend ID, again for each, names a friend there\n"
         "  --game-services ID    the stand-in game services sign in as ID when asked (the options'\n"
         "                        Connect); without it they refuse\n"
         "  --language en|ko      the interface language (default en)\n"
         "  --max-frames N        stop after N frames (default 40000 headless, none in a window)\n"
         "  --log-file FILE       write every line of the client's log (info, warnings, errors) to FILE\n"
         "  --verbose             every line of the log on standard error too (else its errors only)\n"
         "  --layout FILE         keep FILE up to date with where each control is drawn, \"NAME X Y\"\n"
         "                        in window pixels, and a battle's field points (field.own ...)\n"
         "  --show SCREEN         developer command: open that lobby screen (UIMain_Battle, the\n"
         "                        second battle tab) once the lobby shows\n"
         "  --replay FILE         watch a saved match log (game_host --save-log) once the lobby\n"
         "                        shows: the battle under the replay screen (pause, speed, close),\n"
         "                        battle:FRAME:FILE screenshots its frames; then the lobby again;\n"
         "                        in the window Space pause, + or - speed and Q close press the\n"
         "                        replay screen's buttons\n"
         "  --check-replay        headless: replay each match's log after it and compare every\n"
         "                        frame's state with the match's (a tutorial battle is not replayed)\n"
         "  --hash-log FILE       headless: write every battle frame's state hash (\"F frame hash\") and\n"
         "                        the events applied in it to FILE, as game_host's --hash-out does\n"
         "                        (the battles of a run one after another)\n"
         "  --script FILE         headless: the player's side of every battle plays FILE's inputs\n"
         "                        (game_host's script form) in place of the sample's\n"
         "  --matches N           with --play: the battles the run plays before it ends (default 2)\n"
         "  --tutorial-surrender  the player gives the first tutorial battle up (the match's surrender\n"
         "                        input), so its result offers the tutorial's retry; with --play the\n"
         "                        retry is taken\n"
         "  --monkey SEED         for tests: press random controls, tap, drag, scroll, type and go\n"
         "                        back from SEED for --max-frames frames, over every screen,\n"
         "                        battles and replays; exits 1 with the seed and the last 50\n"
         "                        actions when the client crashed, hung or stopped answering\n";
}

// `args` must not include the program's name, as reading starts at index 0. `o` is not reset, so
// options not given keep what the caller passed in, and after a failure it holds whatever was read
// before the bad argument.
bool ClientOptions::Parse(const std::vector<std::string>& args, ClientOptions& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Reading goes on after a help request, so "--help --bogus" still fails for the unknown
    // option. The caller has to look at `help` itself when Parse returns true.
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    // This and the switches below are handled before the valued options, so they never take the
    // next argument: in "--window 1" the "1" is read as an option of its own and refused.
    if (a == "--window") {
      o.window = true;
      continue;
    }
    if (a == "--play") {
      o.play = true;
      continue;
    }
    if (a == "--team") {
      o.team = true;
      continue;
    }
    if (a == "--tutorial-surrender") {
      o.tutorial_surrender = true;
      continue;
    }
    if (a == "--verbose") {
      o.verbose = true;
      continue;
    }
    if (a == "--check-replay") {
      o.check_replay = true;
      continue;
    }
    // An option with a value needs both an entry here and a branch below. Without the entry it is
    // refused as unknown before its branch is reached; without the branch its value would be
    // accepted and silently dropped.
    static const std::vector<std::string> kValued = {"--server", "--ca", "--data", "--catalogue", "--art", "--profile", "--screens",
                                                     "--language", "--max-frames", "--screenshot", "--show",
                                                     "--replay", "--monkey", "--log-file", "--layout",
                                                     "--social", "--social-friend", "--store-key", "--game-services",
                                                     "--store-answer", "--hash-log", "--script", "--matches", "--friendship"};
    // Words that are no option at all end here too, as the command line has no positional
    // arguments.
    if (std::find(kValued.begin(), kValued.end(), a) == kValued.end()) {
      error = "unknown option " + a;
      return false;
    }
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return false;
    }
    // Moving `i` on keeps the value from being read as an option in the next round. It is taken as
    // it stands, even when it begins with dashes.
    const std::string& value = args[++i];
    if (a == "--server") {
      o.server = value;
    } else if (a == "--ca") {
      o.ca_file = value;
    } else if (a == "--data") {
      o.data_folder = value;
    } else if (a == "--catalogue") {
      o.catalogue_file = value;
    } else if (a == "--art") {
      o.art_folder = value;
    } else if (a == "--profile") {
      o.profile = value;
    } else if (a == "--screens") {
      o.screens_folder = value;
    } else if (a == "--language") {
      if (value != "en" && value != "ko") {
        error = "--language is en or ko";
        return false;
      }
      o.language = value;
    } else if (a == "--max-frames") {
      try {
        o.max_frames = std::stoll(value);
      } catch (const std::exception&) {
        // Zero lets text that is no number, or one too large, fall into the same range check as a
        // number below 1.
        o.max_frames = 0;
      }
      // The default limit depends on whether there is a window, so this records that the number
      // was asked for and is not a default.
      o.max_frames_given = true;
      if (o.max_frames < 1) {
        error = "--max-frames needs a number of 1 or more";
        return false;
      }
    } else if (a == "--show") {
      o.show_screen = value;
    } else if (a == "--replay") {
      o.replay_file = value;
    } else if (a == "--monkey") {
      // Digits alone rule out signs and spaces. Ten are enough for 4294967295, and even 9999999999
      // fits in 64 bits, so std::stoll cannot throw here.
      const bool digits = !value.empty() && value.size() <= 10 &&
                          std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
      // Minus one marks a bad seed, because 0 is a valid one.
      o.monkey_seed = digits ? std::stoll(value) : -1;
      // Ten digits can still exceed 32 bits, and ClientMonkey takes a uint32_t: 4294967296 is
      // refused here rather than wrapping round to seed 0.
      if (o.monkey_seed < 0 || o.monkey_seed > 0xffffffffLL) {
        error = "--monkey needs a seed from 0 to 4294967295";
        return false;
      }
    } else if (a == "--store-key") {
      o.store_key = value;
    } else if (a == "--store-answer") {
      if (value != "pay" && value != "cancel") {
        error = "--store-answer is pay or cancel";
        return false;
      }
      // The check above leaves two possible words, so anything that is not "pay" is "cancel" here.
      o.store_pays = value == "pay";
    } else if (a == "--friendship") {
      if (value != "invite" && value != "accept") {
        error = "--friendship is invite or accept";
        return false;
      }
      o.friendship = value;
    } else if (a == "--social") {
      o.social_id = value;
    } else if (a == "--social-friend") {
      // Added in the order given, and a name given twice is kept twice.
      o.social_friends.push_back(value);
    } else if (a == "--game-services") {
      o.game_services_id = value;
    } else if (a == "--log-file") {
      o.log_file = value;
    } else if (a == "--hash-log") {
      o.hash_log = value;
    } else if (a == "--script") {
      o.script = value;
    } else if (a == "--matches") {
      // At most three digits, so std::stoi cannot overflow and 999 is the natural upper limit.
      // "1000" becomes 0 through its length and "000" by its value, and both are refused below;
      // "007" is 7.
      const bool digits = !value.empty() && value.size() <= 3 &&
                          std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
      o.matches = digits ? std::stoi(value) : 0;
      if (o.matches < 1) {
        error = "--matches needs a number from 1 to 999";
        return false;
      }
    } else if (a == "--layout") {
      o.layout_file = value;
    } else if (a == "--screenshot") {
      // Read into a local first, so the list receives complete entries and a refused value adds
      // nothing.
      ClientScreenshot shot;
      if (!ParseScreenshot(value, shot, error)) return false;
      o.screenshots.push_back(std::move(shot));
    }
  }
  // Comes before the server checks, so asking for help works without naming a server.
  if (o.help) return true;
  // Tested after the loop because --server may stand anywhere among the arguments; an empty value
  // given for it counts as missing.
  if (o.server.empty()) {
    error = "--server is needed (the sample server's address)";
    return false;
  }
  // The address is refused here, before any connection is tried, when it is not an https one.
  if (!IsHttpsUrl(o.server)) {
    error = "--server must be an https address";
    return false;
  }
  return true;
}
