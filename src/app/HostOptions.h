#pragma once
// Command-line options of the headless host.

#include <filesystem>
#include <optional>
#include <string>

struct HostOptions {
  // The embedded sample data (reference tables under "refdata/").
  std::filesystem::path data_folder;
  // Where the host keeps its device cache: the user's own cache folder, never
  // a shared temporary folder other users could plant files in.
  std::filesystem::path cache_folder;
};

// Reads `--data DIR` and `--cache DIR`; anything else is an error, written to
// `error`, and gives no options.
std::optional<HostOptions> ParseHostOptions(int argc, char** argv, std::string& error);
