#pragma once
// The tour's options on game_client's command line (tools/client/ClientTour.h):
// taken off the arguments before the rest is parsed, as they only choose
// the run's folders and what the tour does.
//
//   --tour DIR          the tour, into DIR
//   --tour-pass NAME    a pass over what a server option brings (the new
//                       player's tutorial, the season's end): each screen
//                       pictured as it comes while the run's player plays,
//                       the lobby not explored, the screens it misses left
//                       to the whole tour
//   --tour-passes DIR   the passes run before: the screens in each
//                       DIR/*/index.txt count as reached

#include <filesystem>
#include <string>
#include <vector>

struct TourSettings {
  std::filesystem::path folder;  // empty: no tour
  std::string pass;              // empty: the whole tour
  std::filesystem::path passes;  // empty: none run before
};

namespace TourOption {

// Takes the tour's options out of `args` into `tour` (its folder left empty
// without --tour); false with one line in `error` when a value is missing
// or a pass option comes without --tour.
bool Take(std::vector<std::string>& args, TourSettings& tour, std::string& error);
// Its lines of the usage text.
std::string Usage();

}  // namespace TourOption
