#pragma once
// The tour's option on game_client's command line, "--tour DIR"
// (tools/client/ClientTour.h): taken off the arguments before the rest is
// parsed, as it only chooses the run's folder.

#include <filesystem>
#include <string>
#include <vector>

namespace TourOption {

// Takes "--tour DIR" out of `args` into `folder` (left empty without it);
// false with one line in `error` when DIR is missing.
bool Take(std::vector<std::string>& args, std::filesystem::path& folder, std::string& error);
// Its lines of the usage text.
std::string Usage();

}  // namespace TourOption
