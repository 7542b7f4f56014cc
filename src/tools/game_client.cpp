// The client: the root with every screen, the start-up chain from the logo
// through consent, login and downloads to the lobby, and from the lobby's
// battle button a match against the computer, all against the sample game
// server (see --help). Headless by default, as fast as the server answers;
// --window shows it at real speed, the mouse as touch.
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/LogLevelTag.h"
#include "tools/client/ClientOptions.h"
#include "tools/client/ClientRunner.h"
#include "tools/client/TourOption.h"

// SDL's X11 start leaves one allocation of libdbus behind, which is not ours
// to free: the leak check of the sanitizer build leaves it out.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }

int main(int argc, char** argv) {
  // Each screen's line as it is reached, also when the output is a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  ClientOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  std::string error;
  std::vector<std::string> args(argv + 1, argv + argc);
  TourSettings tour;
  if (!TourOption::Take(args, tour, error) || !ClientOptions::Parse(args, options, error)) {
    fmt::print(stderr, "game_client: {}\n{}{}", error, ClientOptions::Usage(), TourOption::Usage());
    return 2;
  }
  if (options.help) {
    fmt::print("{}{}", ClientOptions::Usage(), TourOption::Usage());
    return 0;
  }
  // Every line goes to the log file; standard error gets the errors, or
  // every line with --verbose (or GAME_CLIENT_LOG set).
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> log_file(nullptr, &std::fclose);
  if (!options.log_file.empty()) {
    log_file.reset(std::fopen(options.log_file.string().c_str(), "w"));
    if (log_file == nullptr) {
      fmt::print(stderr, "game_client: cannot write {}\n", options.log_file.string());
      return 2;
    }
    // Each line as it is logged: a run that crashes keeps its last lines.
    std::setvbuf(log_file.get(), nullptr, _IOLBF, 0);
  }
  const bool verbose = options.verbose || std::getenv("GAME_CLIENT_LOG") != nullptr;
  engine::SetLogHandler([file = log_file.get(), verbose](engine::LogLevel level, std::string_view text) {
    if (file != nullptr) fmt::print(file, "[{}] {}\n", engine::LogLevelTag(level), text);
    if (level == engine::LogLevel::kError || verbose) fmt::print(stderr, "log: {}\n", text);
  });
  engine::RouteFoundationLog();
  int status = 1;
  try {
    status = RunClient(options, tour);
  } catch (const std::exception& e) {
    fmt::print(stderr, "game_client: {}\n", e.what());
  }
  // The file closes after this; a line logged later reaches standard error.
  engine::SetLogHandler({});
  return status;
}
