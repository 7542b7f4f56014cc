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
#include <string>

#include "app/HostOptions.h"

namespace {

// Starts the built game_host through a shell and checks its exit code and what it writes to
// standard error. Each test builds an argument string and passes it to RunHost, which returns both
// as an Outcome. Tests that need bad data copy the sample folder with DataCopy, spoil the copy and
// point --data at it, so the sample itself is not changed. The program's path is derived from
// /proc/self/exe; when that link cannot be read the path is empty, which the fixture treats like a
// program that was not built and skips the test.
std::filesystem::path HostProgram() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return self.parent_path().parent_path() / "src" / "game_host";
}

struct Outcome {
  // Stays -1 if the shell could not be started. A real exit status lies in 0 to 255, so this
  // cannot be mistaken for one.
  int exit_code = -1;
  std::string err;  // standard error only
};

// Runs the host with the given arguments; its standard output is dropped.
// A host that hangs is killed after two minutes (exit code 137).
Outcome RunHost(const std::string& args) {
  // The order of the redirections matters: standard error is first joined to the pipe, then
  // standard output alone goes to /dev/null. Swapped, both would be dropped. The shell splits args
  // at spaces, so one string can carry several options, but a path in it must not contain a space.
  const std::string command = "timeout -s KILL 120 " + HostProgram().string() + " " + args + " 2>&1 >/dev/null";
  Outcome o;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return o;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) o.err += buffer.data();
  const int status = pclose(pipe);
  // A shell reports a command killed by a signal as 128 plus the signal number, and the second
  // branch gives the same number when the process started by popen is itself killed. KILL is
  // signal 9, hence 128 + 9 = 137.
  o.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return o;
}

// The unnamed stream is closed at the end of its statement, so the text is fully written before
// the host gets the path. Calling this again with the same name overwrites the file.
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
  };
  for (const auto& c : cases) {
    const Outcome o = RunHost(c.args);
    EXPECT_EQ(o.exit_code, c.exit_code) << c.args << "\n" << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << c.args << "\n" << o.err;
    // Exactly one newline means the message is a single finished line, with no usage text or
    // second error after it.
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << c.args << "\n" << o.err;
  }
}

namespace fs = std::filesystem;

// A copy of the sample data folder for a test to spoil; gone with it.
class DataCopy {
 public:
  // The process id keeps test programs running side by side apart. A folder left by an aborted run
  // is removed first, because fs::copy fails on files that already exist. Two live copies with the
  // same name would share one folder, so a name may be reused only after the earlier copy is gone.
  explicit DataCopy(const std::string& name)
      : root(fs::temp_directory_path() / ("host_data_" + name + "_" + std::to_string(::getpid()))) {
    fs::remove_all(root);
    fs::copy(PROJECT_DATA_DIR, root, fs::copy_options::recursive);
  }
  ~DataCopy() { fs::remove_all(root); }
  // The destructor deletes the folder, so a second object with the same root would lose its files
  // when the first one ends.
  DataCopy(const DataCopy&) = delete;
  DataCopy& operator=(const DataCopy&) = delete;

  std::string Arg() const { return "--data " + root.string(); }
  // The rows of a reference table, to change and write back.
  nlohmann::json Table(const std::string& name) const {
    // A missing or empty file makes the parse throw, so this is only for tables still present in
    // the copy.
    std::ifstream in(root / "refdata" / (name + ".json"));
    return nlohmann::json::parse(in);
  }
  void WriteTable(const std::string& name, const nlohmann::json& table) const {
    std::ofstream(root / "refdata" / (name + ".json")) << table.dump();
  }
  // Sets the match rule's value, or removes its row.
  void SetRule(const std::string& key, std::optional<float> value) const {
    // Rows sit under "r" as arrays, with the key in column 0 and the value in column 2. A key that
    // is not found leaves the rules as they were.
    nlohmann::json table = Table("RefMatchConfig");
    auto& rows = table["r"];
    for (auto it = rows.begin(); it != rows.end(); ++it) {
      if ((*it)[0] != key) continue;
      if (value) {
        (*it)[2] = *value;
      } else {
        // Erasing invalidates the iterator, so the loop must be left by the break below before it
        // is advanced.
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
         // The folder is put back empty, so this case is about a template that is not found and
         // not about a missing folder. The message then names the first card without one.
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
         // Only the rows are emptied and the rest of the table is kept, yet the expected message
         // is the same as for a deleted file.
         nlohmann::json table = d.Table("RefActor");
         table["r"] = nlohmann::json::array();
         d.WriteTable("RefActor", table);
       },
       "the reference table RefActor is missing or empty"},
  };
  for (const auto& c : cases) {
    // Made anew in each pass and deleted at its end, so the damage of one case does not carry over
    // into the next.
    DataCopy data_copy("spoiled");
    c.spoil(data_copy);
    // No --max-frames is given, so a host that accepted such data and never finished would be
    // stopped by the timeout in RunHost and fail here with 137.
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
  // The log is recorded on the unspoiled sample data. The replays below need it to be good, or an
  // error about the log could hide the one about the data.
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
    // The spoiling comes after the recording, so the only difference between the two runs is the
    // data folder.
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
    // The inner block closes the input stream before the same file is opened for writing.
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
  // A pipe left over from an earlier run would make mkfifo fail, so the folder starts out empty.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path fifo = folder / "pipe";
  // Opening a pipe for writing blocks until someone reads from it, so a host that simply opened
  // the name would hang until it is killed.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path device = folder / "device";
  const bool have_device = ::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0;  // like /dev/full
  for (const fs::path& special : {fifo, device}) {
    if (special == device && !have_device) continue;  // needs a privilege a test machine may lack
    // symlink_status looks at the name itself. Comparing the type before and after catches a host
    // that replaces the pipe or device with a regular file.
    const fs::file_type type = fs::symlink_status(special).type();
    const Outcome o = RunHost(data + " --max-frames 20 --save-log " + special.string());
    EXPECT_EQ(o.exit_code, kHostExitBadLog) << special << "\n" << o.err;
    EXPECT_NE(o.err.find("not a regular file"), std::string::npos) << o.err;
    EXPECT_EQ(fs::symlink_status(special).type(), type) << special;
  }
  const fs::path log = folder / "match.log";
  // Occupies a name the host might pick for a temporary file. The save must still succeed and
  // leave this text alone.
  std::ofstream(log.string() + ".tmp") << "someone else's";
  const Outcome o = RunHost(data + " --max-frames 20 --save-log " + log.string());
  EXPECT_EQ(o.exit_code, kHostExitOk) << o.err;
  EXPECT_GT(fs::file_size(log), 0u);
  std::ifstream tmp(log.string() + ".tmp");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(tmp), std::istreambuf_iterator<char>()), "someone else's");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++entries;
  // The entries are the pipe, the log, the .tmp file written above and, where it could be made,
  // the device: 3 or 4.
  EXPECT_EQ(entries, have_device ? 4 : 3);  // no temporary file left behind
  fs::remove_all(folder);
}

TEST_F(HostProcessTest, HelpSucceedsAndWritesNoError) {
  // No data folder is given, so help must work without one. Its text has to go to standard output,
  // which RunHost drops, or the check for an empty error text fails.
  const Outcome o = RunHost("--help");
  EXPECT_EQ(o.exit_code, kHostExitOk);
  EXPECT_EQ(o.err, "");
}

}  // namespace
