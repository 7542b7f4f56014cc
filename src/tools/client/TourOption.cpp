#include "tools/client/TourOption.h"

#include <cstddef>

namespace TourOption {

bool Take(std::vector<std::string>& args, std::filesystem::path& folder, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--tour") continue;
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      error = "--tour needs a value";
      return false;
    }
    folder = args[i + 1];
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    --i;
  }
  return true;
}

std::string Usage() {
  return "  --tour DIR            tap to every screen and popup a player reaches, picture each as\n"
         "                        DIR/NAME.png with DIR/index.txt, check each for readability and\n"
         "                        fail on screens not reached or findings not listed as known\n";
}

}  // namespace TourOption
