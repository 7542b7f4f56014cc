/*
 * Fills in default folders first and lets the command line override them; when an option is
 * repeated, the last value wins.
 */
#include "tools/HostOptions.h"

#include <cstdlib>
#include <string_view>

namespace {

std::filesystem::path DefaultCacheFolder() {
  // Only a value starting with a slash counts, so an empty or relative variable falls through to
  // the next choice.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && *xdg == '/')
    return std::filesystem::path(xdg) / "battle_client";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
    return std::filesystem::path(home) / ".cache" / "battle_client";
  return std::filesystem::current_path() / ".battle_client_cache";
}

}  // namespace

std::optional<HostOptions> ParseHostOptions(int argc, char** argv, std::string& error) {
  HostOptions options{PROJECT_DATA_DIR, DefaultCacheFolder()};
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // A trailing option without a value fails the bounds test and ends in the usage error.
    if ((arg == "--data" || arg == "--cache") && i + 1 < argc) {
      (arg == "--data" ? options.data_folder : options.cache_folder) = argv[++i];
    } else {
      error = "usage: game_host [--data DIR] [--cache DIR]";
      return std::nullopt;
    }
  }
  return options;
}
