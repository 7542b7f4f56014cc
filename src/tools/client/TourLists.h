#pragma once
// The tour's two lists in the data folder (tools/client/ClientTour.h):
// tour/screens.txt, "NAME" or "NAME<TAB>why the tour does not reach it",
// and tour/known_findings.txt, "PATH<TAB>RULE<TAB>why". Lines empty or
// starting with '#' are comments.

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace tour_lists {

using Screens = std::map<std::string, std::string>;                         // name -> why not reached
using Known = std::map<std::pair<std::string, std::string>, std::string>;  // (path, rule) -> why

// Reads both lists of `data_folder`; false with one line in `error` naming
// the file that cannot be read or the line that does not read.
bool Read(const std::filesystem::path& data_folder, Screens& screens, Known& known, std::string& error);

}  // namespace tour_lists
