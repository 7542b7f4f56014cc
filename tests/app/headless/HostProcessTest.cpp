// The host program itself, run as a separate process: bad input gives one
// line on standard error and the exit code that names what failed, never a
// crash; --help succeeds. The program is found beside the test programs of
// the same build (src/game_host); a build without it skips these.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/HostOptions.h"

namespace {

std::filesystem::path HostProgram() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return self.parent_path().parent_path() / "src" / "game_host";
}

struct Outcome {
  int exit_code = -1;
  std::string err;  // standard error only
};

// Runs the host with the given arguments (under `env`, arguments of env(1),
// when given); its standard output is dropped. A host that hangs is killed
// after two minutes (exit code 137).
Outcome RunHost(const std::string& args, const std::string& env = "") {
  const std::string command = (env.empty() ? "" : "env " + env + " ") + "timeout -s KILL 120 " +
                              HostProgram().string() + " " + args + " 2>&1 >/dev/null";
  Outcome o;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return o;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) o.err += buffer.data();
  const int status = pclose(pipe);
  o.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return o;
}

std::string ScriptFile(const std::string& name, const std::string& text) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("host_process_" + name + ".txt");
  std::ofstream(path) << text;
  return path.string();
}

class HostProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(HostProgram())) GTEST_SKIP() << "no host program at " << HostProgram();
  }
  const std::string data = std::string("--data ") + PROJECT_DATA_DIR;
};

TEST_F(HostProcessTest, BadInputGivesOneLineAndTheExitCodeOfWhatFailed) {
  const std::string decks = "deck player 1008 100\ndeck computer 1009 100\n";
  const struct {
    std::string args;
    int exit_code;
    std::string says;
  } cases[] = {
      {data + " --bogus", kHostExitUsage, "unknown option \"--bogus\""},
      {data + " --seed abc", kHostExitUsage, "bad value \"abc\" for --seed"},
      {data + " --max-frames -5", kHostExitUsage, "bad value \"-5\" for --max-frames"},
      {data + " --map 77", kHostExitBadData, "unknown map id 77"},
      {"--data /nonexistent/folder", kHostExitBadData, "no data folder"},
      {data + " --script /nonexistent/script.txt", kHostExitBadScript, "cannot read the script"},
      {data + " --script " + ScriptFile("deck", "deck player 1008 99999\ndeck computer 1009 100\n"), kHostExitBadScript,
       "line 1: unknown card id 99999"},
      {data + " --script " + ScriptFile("cell", decks + "5 card 100 99 99\n"), kHostExitBadScript,
       "line 3: cell (99, 99) is off the map"},
      {data + " --script " + ScriptFile("action", decks + "5 frobnicate 1\n"), kHostExitBadScript,
       "line 3: unknown action \"frobnicate\""},
      {data + " --replay /nonexistent/match.log", kHostExitBadLog, "/nonexistent/match.log"},
      {data + " --replay m.log --seed 3", kHostExitUsage, "--seed cannot be given with --replay"},
      {data + " --max-frames 5 --log-file /nonexistent/folder/lines.log", kHostExitUsage,
       "cannot write /nonexistent/folder/lines.log"},
  };
  for (const auto& c : cases) {
    const Outcome o = RunHost(c.args);
    EXPECT_EQ(o.exit_code, c.exit_code) << c.args << "\n" << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << c.args << "\n" << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << c.args << "\n" << o.err;
  }
}

// Online, a game server that cannot be reached ends the run with its own
// code, after one line saying where it stopped.
TEST_F(HostProcessTest, AnUnreachableGameServerEndsTheOnlineRun) {
  const Outcome o = RunHost(data + " --game-server https://127.0.0.1:1");
  EXPECT_EQ(o.exit_code, kHostExitOnline) << o.err;
  EXPECT_NE(o.err.find("game_host: online: the login failed"), std::string::npos) << o.err;
}

namespace fs = std::filesystem;

// A copy of the sample data folder for a test to spoil; gone with it.
class DataCopy {
 public:
  explicit DataCopy(const std::string& name)
      : root(fs::temp_directory_path() / ("host_data_" + name + "_" + std::to_string(::getpid()))) {
    fs::remove_all(root);
    fs::copy(PROJECT_DATA_DIR, root, fs::copy_options::recursive);
  }
  ~DataCopy() { fs::remove_all(root); }
  DataCopy(const DataCopy&) = delete;
  DataCopy& operator=(const DataCopy&) = delete;

  std::string Arg() const { return "--data " + root.string(); }
  // The rows of a reference table, to change and write back.
  nlohmann::json Table(const std::string& name) const {
    std::ifstream in(root / "refdata" / (name + ".json"));
    return nlohmann::json::parse(in);
  }
  void WriteTable(const std::string& name, const nlohmann::json& table) const {
    std::ofstream(root / "refdata" / (name + ".json")) << table.dump();
  }
  // Sets the match rule's value, or removes its row.
  void SetRule(const std::string& key, std::optional<float> value) const {
    nlohmann::json table = Table("RefMatchConfig");
    auto& rows = table["r"];
    for (auto it = rows.begin(); it != rows.end(); ++it) {
      if ((*it)[0] != key) continue;
      if (value) {
        (*it)[2] = *value;
      } else {
        rows.erase(it);
      }
      break;
    }
    WriteTable("RefMatchConfig", table);
  }

  fs::path root;
};

// Data that would hang the host, or play another match than the one asked
// for without a word: each is refused at set-up, naming what is wrong.
TEST_F(HostProcessTest, BadMatchDataIsRefusedAtSetUpNamingIt) {
  const struct {
    const char* what;
    std::function<void(const DataCopy&)> spoil;
    std::string says;
  } cases[] = {
      {"no match time", [](const DataCopy& d) { d.SetRule("match_time", std::nullopt); },
       "match rules refused : \"match_time\" is missing"},
      {"a match time of 0", [](const DataCopy& d) { d.SetRule("match_time", 0.0f); }, "\"match_time\" is 0 seconds"},
      {"a negative match time", [](const DataCopy& d) { d.SetRule("match_time", -60.0f); },
       "\"match_time\" is -60 seconds"},
      {"no sudden death", [](const DataCopy& d) { d.SetRule("match_time.sudden_death", std::nullopt); },
       "\"match_time.sudden_death\" is missing"},
      {"a sudden death of 0", [](const DataCopy& d) { d.SetRule("match_time.sudden_death", 0.0f); },
       "\"match_time.sudden_death\" is 0 seconds"},
      {"a negative sudden death", [](const DataCopy& d) { d.SetRule("match_time.sudden_death", -1.0f); },
       "\"match_time.sudden_death\" is -1 seconds"},
      {"an empty templates folder",
       [](const DataCopy& d) {
         fs::remove_all(d.root / "templates");
         fs::create_directory(d.root / "templates");
       },
       "no actor template \"Actor/townhall\" for card 1"},
      {"no goblin template", [](const DataCopy& d) { fs::remove(d.root / "templates" / "Actor" / "goblin.json"); },
       "no actor template \"Actor/goblin\" for card 100"},
      {"no camp template, a card of every deck",
       [](const DataCopy& d) { fs::remove(d.root / "templates" / "Actor" / "camp.json"); },
       "no actor template \"Actor/camp\" for card 5"},
      {"no card table", [](const DataCopy& d) { fs::remove(d.root / "refdata" / "RefActor.json"); },
       "the reference table RefActor is missing or empty"},
      {"an empty card table",
       [](const DataCopy& d) {
         nlohmann::json table = d.Table("RefActor");
         table["r"] = nlohmann::json::array();
         d.WriteTable("RefActor", table);
       },
       "the reference table RefActor is missing or empty"},
      {"a shooter whose shots never fly",
       [](const DataCopy& d) {
         nlohmann::json table = d.Table("RefActor");
         const auto& columns = table["c"];
         const size_t id = static_cast<size_t>(std::find(columns.begin(), columns.end(), "id") - columns.begin());
         const size_t speed =
             static_cast<size_t>(std::find(columns.begin(), columns.end(), "projectile_speed") - columns.begin());
         for (auto& row : table["r"]) {
           if (row[id] == 102) row[speed] = 0.0;
         }
         d.WriteTable("RefActor", table);
       },
       "RefActor row 102 (archer): projectile_speed 0 must be above 0 for an actor that shoots Projectile/arrow"},
  };
  for (const auto& c : cases) {
    DataCopy data_copy("spoiled");
    c.spoil(data_copy);
    const Outcome o = RunHost(data_copy.Arg());
    EXPECT_EQ(o.exit_code, kHostExitBadData) << c.what << "\n" << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << c.what << "\n" << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << c.what << "\n" << o.err;
  }
}

// A good log replayed on data that cannot serve it: the data is at fault,
// not the log.
TEST_F(HostProcessTest, AReplayOnBadDataBlamesTheData) {
  const fs::path log = fs::temp_directory_path() / ("host_replay_data_" + std::to_string(::getpid()) + ".log");
  ASSERT_EQ(RunHost(data + " --max-frames 50 --save-log " + log.string()).exit_code, kHostExitOk);
  const struct {
    const char* what;
    std::function<void(const DataCopy&)> spoil;
    std::string says;
  } cases[] = {
      {"no reference tables", [](const DataCopy& d) { fs::remove_all(d.root / "refdata"); },
       "no data folder with reference tables"},
      {"no card table", [](const DataCopy& d) { fs::remove(d.root / "refdata" / "RefActor.json"); },
       "the reference table RefActor is missing or empty"},
      {"templates that do not load", [](const DataCopy& d) { fs::remove_all(d.root / "templates"); },
       "no actor templates"},
  };
  for (const auto& c : cases) {
    DataCopy data_copy("replay_spoiled");
    c.spoil(data_copy);
    const Outcome o = RunHost(data_copy.Arg() + " --replay " + log.string());
    EXPECT_EQ(o.exit_code, kHostExitBadData) << c.what << "\n" << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << c.what << "\n" << o.err;
  }
  fs::remove(log);
}

// A control byte from a data file reaches the terminal escaped.
TEST_F(HostProcessTest, ControlBytesInErrorLinesAreEscaped) {
  DataCopy data_copy("control");
  const fs::path goblin = data_copy.root / "templates" / "Actor" / "goblin.json";
  std::string text;
  {
    std::ifstream in(goblin);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  text.replace(text.find("\"Character\""), 11, "\"Char\\u001b[2J\"");
  std::ofstream(goblin) << text;
  const Outcome o = RunHost(data_copy.Arg());
  EXPECT_EQ(o.exit_code, kHostExitBadData) << o.err;
  EXPECT_NE(o.err.find("unknown class 'Char\\x1b[2J'"), std::string::npos) << o.err;
  EXPECT_EQ(o.err.find('\x1b'), std::string::npos) << o.err;
}

// The saved log goes only where a regular file is or nothing is: anything
// else at the name, and anything beside it, stays as it was.
TEST_F(HostProcessTest, SavingTheLogDestroysNothing) {
  const fs::path folder = fs::temp_directory_path() / ("host_save_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path fifo = folder / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path device = folder / "device";
  const bool have_device = ::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0;  // like /dev/full
  for (const fs::path& special : {fifo, device}) {
    if (special == device && !have_device) continue;  // needs a privilege a test machine may lack
    const fs::file_type type = fs::symlink_status(special).type();
    const Outcome o = RunHost(data + " --max-frames 20 --save-log " + special.string());
    EXPECT_EQ(o.exit_code, kHostExitBadLog) << special << "\n" << o.err;
    EXPECT_NE(o.err.find("not a regular file"), std::string::npos) << o.err;
    EXPECT_EQ(fs::symlink_status(special).type(), type) << special;
  }
  const fs::path log = folder / "match.log";
  std::ofstream(log.string() + ".tmp") << "someone else's";
  const Outcome o = RunHost(data + " --max-frames 20 --save-log " + log.string());
  EXPECT_EQ(o.exit_code, kHostExitOk) << o.err;
  EXPECT_GT(fs::file_size(log), 0u);
  std::ifstream tmp(log.string() + ".tmp");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(tmp), std::istreambuf_iterator<char>()), "someone else's");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, have_device ? 4 : 3);  // no temporary file left behind
  fs::remove_all(folder);
}

// A saved log gets the mode a plain create gives it: what the umask leaves
// of 0666 for a new file, the file's own mode when one is replaced.
TEST_F(HostProcessTest, TheSavedLogHasTheModeAPlainCreateGives) {
  const fs::path folder = fs::temp_directory_path() / ("host_mode_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path log = folder / "match.log";
  const auto mode = [&] {
    struct stat st{};
    return ::stat(log.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
  };
  for (const mode_t mask : {mode_t{022}, mode_t{002}}) {
    SCOPED_TRACE(mask);
    fs::remove(log);
    const mode_t before = ::umask(mask);  // the host inherits it
    const Outcome o = RunHost(data + " --max-frames 20 --save-log " + log.string());
    ::umask(before);
    ASSERT_EQ(o.exit_code, kHostExitOk) << o.err;
    EXPECT_EQ(mode(), 0666u & ~mask);
  }
  ASSERT_EQ(::chmod(log.c_str(), 0640), 0);
  ASSERT_EQ(RunHost(data + " --max-frames 20 --save-log " + log.string()).exit_code, kHostExitOk);
  EXPECT_EQ(mode(), 0640u);
  fs::remove_all(folder);
}

// A log with a byte no value starts with is refused naming the byte and
// where it stands, not only the byte's name.
TEST_F(HostProcessTest, ABadByteInALogIsNamedWithItsOffset) {
  const fs::path log = fs::temp_directory_path() / ("host_bad_byte_" + std::to_string(::getpid()) + ".log");
  ASSERT_EQ(RunHost(data + " --max-frames 20 --save-log " + log.string()).exit_code, kHostExitOk);
  {
    std::fstream f(log, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(1);  // the header of the log's first field
    f.put(static_cast<char>(0xc1));
  }
  const Outcome o = RunHost(data + " --replay " + log.string());
  EXPECT_EQ(o.exit_code, kHostExitBadLog) << o.err;
  EXPECT_NE(o.err.find("replay refused : unexpected byte 0xc1 at offset 1"), std::string::npos) << o.err;
  fs::remove(log);
}

// The login carries the device's identifiers: a game server named by a
// clear-text URL is refused before anything is sent to it.
TEST_F(HostProcessTest, AClearTextGameServerIsRefused) {
  const Outcome o = RunHost(data + " --game-server http://127.0.0.1:1");
  EXPECT_EQ(o.exit_code, kHostExitUsage) << o.err;
  EXPECT_NE(o.err.find("--game-server needs an https:// URL"), std::string::npos) << o.err;
}

// Width and height from a PNG file's header; {0, 0} for anything else.
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(24, '\0');
  if (!in.read(head.data(), 24) || head.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || head.compare(12, 4, "IHDR") != 0) {
    return {0, 0};
  }
  const auto be32 = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(head[at + i]);
    return v;
  };
  return {be32(16), be32(20)};
}

TEST_F(HostProcessTest, ScreenshotsAreWholePngFilesOfTheWindowSize) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "host_process_frame100.png";
  std::filesystem::remove(file);
  const Outcome o = RunHost(data + " --max-frames 120 --screenshot 100:" + file.string());
  EXPECT_EQ(o.exit_code, kHostExitOk) << o.err;
  EXPECT_EQ(PngSize(file), std::make_pair(540u, 960u));
  // No temporary file is left beside it.
  int beside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    beside += entry.path().filename().string().starts_with(file.filename().string()) ? 1 : 0;
  }
  EXPECT_EQ(beside, 1);
}

TEST_F(HostProcessTest, DrawingOptionsRefuseBadValuesAndAMissingDisplay) {
  const struct {
    std::string args;
    int exit_code;
    std::string says;
  } cases[] = {
      {data + " --screenshot 100", kHostExitUsage, "bad value \"100\" for --screenshot"},
      {data + " --screenshot x:a.png", kHostExitUsage, "bad value \"x:a.png\" for --screenshot"},
      {data + " --art", kHostExitUsage, "option --art needs a value"},
      {data + " --max-frames 5 --screenshot 1:/nonexistent/folder/a.png", kHostExitDrawing,
       "cannot write the screenshot of frame 1"},
      // A frame the run never reaches is a screenshot not taken, not a success.
      {data + " --max-frames 5 --screenshot 9:" + (std::filesystem::temp_directory_path() / "never.png").string(),
       kHostExitDrawing, "frame 9 was never drawn (the run ended at frame 5)"},
  };
  for (const auto& c : cases) {
    const Outcome o = RunHost(c.args);
    EXPECT_EQ(o.exit_code, c.exit_code) << c.args << "\n" << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << c.args << "\n" << o.err;
  }
  const std::string no_driver = "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR";
  const Outcome unset = RunHost("--window " + data + " --max-frames 5", no_driver + " -u DISPLAY");
  EXPECT_EQ(unset.exit_code, kHostExitNoDisplay);
  EXPECT_EQ(unset.err, "game_host: no display for --window: no display (DISPLAY is not set)\n");
}

// The host's own lines of standard error: the match's log lines and the
// sanitizer's closing report left out.
std::vector<std::string> HostLines(const std::string& err) {
  std::vector<std::string> lines;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("-----")) break;
    if (!line.starts_with("log:")) lines.push_back(line);
  }
  return lines;
}

TEST_F(HostProcessTest, ADisplayThatCannotBeOpenedGivesOneLine) {
  // A display number no server has; SDL is not to try other video drivers
  // (and their libraries' complaints) on a display that is not there.
  int number = 9731;
  while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
  for (const std::string& display : {":" + std::to_string(number), std::string()}) {
    const Outcome o = RunHost("--window " + data + " --max-frames 5",
                              "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR DISPLAY=" + display);
    EXPECT_EQ(o.exit_code, kHostExitNoDisplay) << "DISPLAY=" << display << "\n" << o.err;
    const std::vector<std::string> lines = HostLines(o.err);
    ASSERT_EQ(lines.size(), 1u) << "DISPLAY=" << display << "\n" << o.err;
    EXPECT_TRUE(lines[0].starts_with("game_host: no display for --window: ")) << lines[0];
  }
}

// --log-file keeps every line of the match's log, the warnings standard
// error leaves out among them, each with its level.
TEST_F(HostProcessTest, TheLogFileKeepsEveryLineWithItsLevel) {
  const fs::path file = fs::temp_directory_path() / ("host_lines_" + std::to_string(::getpid()) + ".log");
  const Outcome o = RunHost(data + " --max-frames 300 --log-file " + file.string());
  EXPECT_EQ(o.exit_code, kHostExitOk) << o.err;
  std::ifstream in(file);
  int lines = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    EXPECT_TRUE(line.starts_with("[info] ") || line.starts_with("[warning] ") || line.starts_with("[error] ")) << line;
  }
  EXPECT_GT(lines, 0);
  // Every error on standard error is in the file too.
  std::ifstream again(file);
  const std::string kept((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
  std::istringstream errs(o.err);
  for (std::string line; std::getline(errs, line);) {
    if (line.starts_with("log: ")) {
      EXPECT_NE(kept.find("[error] " + line.substr(5)), std::string::npos) << line;
    }
  }
  fs::remove(file);
}

TEST_F(HostProcessTest, HelpSucceedsAndWritesNoError) {
  const Outcome o = RunHost("--help");
  EXPECT_EQ(o.exit_code, kHostExitOk);
  EXPECT_EQ(o.err, "");
}

}  // namespace
