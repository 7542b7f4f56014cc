// The host program itself, run as a separate process: bad input gives one
// line on standard error and the exit code that names what failed, never a
// crash; --help succeeds. The program is found beside the test programs of
// the same build (src/game_host); a build without it skips these.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/HostOptions.h"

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
// when given); its standard output is dropped.
Outcome RunHost(const std::string& args, const std::string& env = "") {
  const std::string command =
      (env.empty() ? "" : "env " + env + " ") + HostProgram().string() + " " + args + " 2>&1 >/dev/null";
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
  };
  for (const auto& c : cases) {
    const Outcome o = RunHost(c.args);
    EXPECT_EQ(o.exit_code, c.exit_code) << c.args << "\n" << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << c.args << "\n" << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << c.args << "\n" << o.err;
  }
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

TEST_F(HostProcessTest, HelpSucceedsAndWritesNoError) {
  const Outcome o = RunHost("--help");
  EXPECT_EQ(o.exit_code, kHostExitOk);
  EXPECT_EQ(o.err, "");
}

}  // namespace
