// The client: the root with every screen, the start-up chain from the logo
// through consent, login and downloads to the lobby, and from the lobby's
// battle button a match against the computer, all against the sample game
// server (see --help). Headless by default, as fast as the server answers;
// --window shows it at real speed, the mouse as touch.
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tools/client/ClientOptions.h"
#include "tools/client/ClientRunner.h"

// SDL's X11 start leaves one allocation of libdbus behind, which is not ours
// to free: the leak check of the sanitizer build leaves it out.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }

int main(int argc, char** argv) {
  // Each screen's line as it is reached, also when the output is a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  ClientOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  std::string error;
  if (!ClientOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    fmt::print(stderr, "game_client: {}\n{}", error, ClientOptions::Usage());
    return 2;
  }
  if (options.help) {
    fmt::print("{}", ClientOptions::Usage());
    return 0;
  }
  // The client's own lines stay in the log; errors reach standard error.
  engine::SetLogHandler([](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::kError || std::getenv("GAME_CLIENT_LOG") != nullptr) {
      fmt::print(stderr, "log: {}\n", text);
    }
  });
  engine::RouteFoundationLog();
  try {
    return RunClient(options);
  } catch (const std::exception& e) {
    fmt::print(stderr, "game_client: {}\n", e.what());
    return 1;
  }
}
