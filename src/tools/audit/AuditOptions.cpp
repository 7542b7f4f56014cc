/*
 * Turns the audit tool's command line into options and reads the list of mail servers. The parser
 * goes through the arguments once from left to right, checking each value as it is met, and tests
 * how the options fit together only afterwards. Both readers stop at the first mistake and put one
 * line about it in `error` if the caller gave a string for it.
 */
#include "tools/audit/AuditOptions.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace {

// Accepts a whole decimal number from `least` to `most`, both included, and writes `out` only
// then. "12x" fails because reading stops before the end, " 12" and "+12" because from_chars skips
// neither blanks nor a plus, and a number too large for 32 bits through `ec`.
bool Int(std::string_view s, int32_t& out, int32_t least, int32_t most) {
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc{} || end != s.data() + s.size() || v < least || v > most) return false;
  out = v;
  return true;
}

}  // namespace

// The ranges named in this text are repeated by hand from ParseAuditOptions, so a changed limit
// has to be changed in both. --worker is accepted there but not listed here.
std::string AuditUsage() {
  return "usage: replay_audit (--logs DIR | --game-server URL --hero ID) [options]\n"
         "Replays the best challenge matches of a hero's top rankers in worker processes and flags\n"
         "a ranker whose town hall falls with more than 3 s of the recording left. The checked list\n"
         "of the server and season is kept in DROP/SERVER_y_YEAR,s_SEQ.xml; a report mail goes out\n"
         "per ranker when the mail folder holds its files.\n"
         "  --logs DIR          audit the stored logs of DIR (*.log), one ranker each, in name order\n"
         "  --game-server URL   audit the ranking of the game server at URL (https://host:port)\n"
         "  --ca-file FILE      the certificates the game server's and mail server's must chain to\n"
         "  --hero ID           the hero whose challenge ranking is audited\n"
         "  --jobs N            replays at once, 1..64 (default 1)\n"
         "  --time-limit S      seconds a replay may take, 1..86400 (default 300)\n"
         "  --drop DIR          the folder of the checked lists (default: ~/replay_audit)\n"
         "  --mail-dir DIR      the folder of mailinfo.pw and tolist.txt (default: DROP/Mail)\n"
         "  --mail-providers F  the mail servers: \"keyword host port\" a line\n"
         "  --server-name NAME  what a folder's list is named after (default: logs)\n"
         "  --season Y,S        the season a folder's list is named after (default: 0,0)\n"
         "  --data DIR          the data folder (default: the project's data/)\n"
         "  --reset             start the checked list over instead of reading the saved one\n"
         "an interrupt (Ctrl-C) stops the audit after the replays under way and saves the list\n";
}

std::optional<AuditOptions> ParseAuditOptions(int argc, char** argv, std::string* error) {
  AuditOptions o;
  const auto fail = [&](std::string why) -> std::optional<AuditOptions> {
    if (error != nullptr) *error = std::move(why);
    return std::nullopt;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument whatever it looks like and moves `i` past it, so it is not read
    // again as an option. In "--jobs --reset" the value is "--reset", which then fails as a
    // number.
    const auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--reset") {
      o.reset = true;
    } else if (arg == "--worker") {
      o.worker = true;
    } else if (arg == "--logs" || arg == "--game-server" || arg == "--ca-file" || arg == "--drop" ||
               arg == "--mail-dir" || arg == "--mail-providers" || arg == "--server-name" || arg == "--data") {
      if (!value(v)) return fail(std::string(arg) + " needs a value");
      if (arg == "--logs") o.logs = v;
      if (arg == "--game-server") o.game_server = v;
      if (arg == "--ca-file") o.ca_file = v;
      if (arg == "--drop") o.drop = v;
      if (arg == "--mail-dir") o.mail_dir = v;
      if (arg == "--mail-providers") o.mail_providers = v;
      if (arg == "--server-name") o.server_name = v;
      if (arg == "--data") o.data_folder = v;
    } else if (arg == "--hero" || arg == "--jobs" || arg == "--time-limit") {
      int32_t n = 0;
      const bool ok = value(v) && (arg == "--hero"         ? Int(v, n, 0, 1 << 30)
                                   : arg == "--jobs"       ? Int(v, n, 1, 64)
                                                           : Int(v, n, 1, 86400));
      if (!ok) return fail(std::string(arg) + " needs a number in its range");
      if (arg == "--hero") o.hero = n;
      if (arg == "--jobs") o.jobs = n;
      if (arg == "--time-limit") o.time_limit_seconds = n;
    } else if (arg == "--season") {
      if (!value(v)) return fail("--season needs Y,S");
      // Splits at the first comma, and both halves must be whole numbers: "7,3" gives year 7 and
      // sequence 3, while "7," fails on the empty half and "7,3,1" on "3,1".
      const size_t comma = v.find(',');
      if (comma == std::string_view::npos || !Int(v.substr(0, comma), o.season_year, 0, 1 << 30) ||
          !Int(v.substr(comma + 1), o.season_seq, 0, 1 << 30)) {
        return fail("--season needs Y,S");
      }
    } else if (o.worker && !arg.empty() && arg[0] != '-' && o.worker_log.empty()) {
      // A bare argument is taken only after --worker and only once. "--worker a.log" works, but
      // "a.log --worker" ends as an unknown option, and so does a second file.
      o.worker_log = arg;
    } else {
      return fail("unknown option \"" + std::string(arg) + "\"");
    }
  }
  // Help skips the checks below, so it needs no other option. It is looked at only after the loop,
  // so a bad argument beside it is still an error.
  if (o.help) return o;
  // A worker replays the one log it is given, so the choice of a source below does not apply to
  // it.
  if (o.worker) {
    if (o.worker_log.empty()) return fail("--worker needs a log file");
    return o;
  }
  // Equal means both are missing or both are given, and either is refused: exactly one source must
  // be named.
  if (o.logs.empty() == o.game_server.empty()) return fail("give --logs DIR or --game-server URL");
  // Zero passes the range check of --hero but stands for no hero here, so "--hero 0" is refused
  // together with --game-server.
  if (!o.game_server.empty() && o.hero == 0) return fail("--game-server needs --hero ID");
  return o;
}

// Gives either every provider of the file or none. A file with only comments also gives an empty
// list, so the caller tells that from a failure by `error`, which is not touched on success.
std::vector<MailProvider> ReadMailProviders(const std::filesystem::path& file, std::string* error) {
  std::vector<MailProvider> out;
  std::ifstream in(file);
  if (!in) {
    if (error != nullptr) *error = "cannot read " + file.string();
    return out;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counts skipped lines too, so the number in the message is the line's place in the file.
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    MailProvider p;
    // The fields are split at any run of blanks, and whatever follows the port is ignored. A port
    // outside 1 to 65535 is refused like a missing field.
    if (!(fields >> p.keyword >> p.host >> p.port) || p.port <= 0 || p.port > 65535) {
      if (error != nullptr) *error = file.string() + ":" + std::to_string(number) + ": not \"keyword host port\"";
      // Drops the providers read so far, so a mistake further down does not leave a shortened list
      // in use.
      return {};
    }
    out.push_back(std::move(p));
  }
  return out;
}
