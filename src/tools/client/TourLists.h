#pragma once
// The tour's lists in the data folder (tools/client/ClientTour.h):
// tour/screens.txt, "NAME" or "NAME<TAB>why the tour does not reach it";
// tour/known_findings.txt, "PATH<TAB>RULE<TAB>why"; tour/routes.txt,
// "NAME<TAB>TAP<TAB>TAP...", the taps from the lobby that bring the screen
// NAME, each a part of the path of the button to tap ("PART=TEXT": of
// those, the one that reads TEXT; "touch:PART": any object shown there); tour/content.txt,
// "SCREEN<TAB>PATH<TAB>what<TAB>why it may be empty" (the last field may be
// left out), a list or area of SCREEN that shows what the server sent as
// PATH's shown children; tour/placeholders.txt, "SPRITE<TAB>why", a sprite
// that may be drawn as a placeholder box (it has no picture). Lines empty or
// starting with '#' are comments.

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tour_lists {

using Screens = std::map<std::string, std::string>;                         // name -> why not reached
using Known = std::map<std::pair<std::string, std::string>, std::string>;  // (path, rule) -> why

// The fields of `text` between its separators (a line's tabs, a path's slashes).
std::vector<std::string> Split(const std::string& text, char separator);

// Reads both lists of `data_folder`; false with one line in `error` naming
// the file that cannot be read or the line that does not read.
bool Read(const std::filesystem::path& data_folder, Screens& screens, Known& known, std::string& error);

struct Route {
  std::string screen;
  std::vector<std::string> taps;
};
struct Content {
  std::string screen;
  std::string path;
  std::string what;
  std::string why_empty;  // empty: it must show something
};
// Reads routes.txt and content.txt of `data_folder`; false with one line in
// `error` naming the file that cannot be read or the line that does not read.
bool ReadRoutesAndContent(const std::filesystem::path& data_folder, std::vector<Route>& routes,
                          std::vector<Content>& content, std::string& error);

using Placeholders = std::map<std::string, std::string>;  // sprite -> why it has no picture
// Reads placeholders.txt of `data_folder`; false with one line in `error`
// naming the file that cannot be read or the line that does not read.
bool ReadPlaceholders(const std::filesystem::path& data_folder, Placeholders& placeholders, std::string& error);

}  // namespace tour_lists
