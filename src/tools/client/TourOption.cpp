/*
 * Strips the tour's options with their values out of the argument list, so that the parser of the
 * rest never meets them, and supplies their usage text.
 */
#include "tools/client/TourOption.h"

#include <cstddef>

namespace TourOption {

bool Take(std::vector<std::string>& args, TourSettings& tour, std::string& error) {
  std::string pass;
  std::string passes;
  for (size_t i = 0; i < args.size(); ++i) {
    // Null stands for the folder, which is a path and not a string, so it is stored separately
    // below.
    std::string* value = nullptr;
    if (args[i] == "--tour") {
      value = nullptr;  // the folder
    } else if (args[i] == "--tour-pass") {
      value = &pass;
    } else if (args[i] == "--tour-passes") {
      value = &passes;
    } else {
      continue;
    }
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      error = args[i] + " needs a value";
      return false;
    }
    if (value != nullptr) {
      *value = args[i + 1];
    } else {
      tour.folder = args[i + 1];
    }
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    // The next argument has moved into place i, so the loop's ++i must land there again. At i = 0
    // the unsigned index wraps round and ++i brings it back to 0.
    --i;
  }
  // Tested after the loop, so the options may come in any order.
  if (tour.folder.empty() && (!pass.empty() || !passes.empty())) {
    error = "--tour-pass and --tour-passes need --tour";
    return false;
  }
  tour.pass = pass;
  tour.passes = passes;
  return true;
}

std::string Usage() {
  return "  --tour DIR            tap to every screen and popup a player reaches, picture each as\n"
         "                        DIR/NAME.png with DIR/index.txt, check each for readability and\n"
         "                        fail on screens not reached or findings not listed as known\n"
         "  --tour-pass NAME      with --tour: only picture the screens that come while the player\n"
         "                        plays (a pass over what a server option brings)\n"
         "  --tour-passes DIR     with --tour: the screens of the passes in DIR/*/index.txt count as reached\n";
}

}  // namespace TourOption
