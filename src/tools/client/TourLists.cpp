/*
 * Reads the tour's tab-separated lists into maps and vectors. Each reader gets its rows from
 * ReadLines, which cuts lines with Split, then checks the field counts its list needs and stops at
 * the first row that fails. Results go straight into the caller's containers, so after a false
 * return these may already hold the rows read before the failure.
 */
#include "tools/client/TourLists.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace tour_lists {

// n separators give n + 1 fields, empty ones kept: "a//b" at '/' gives "a", "" and "b". Empty text
// gives one empty field, so row[0] exists for every row.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> fields;
  size_t from = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    fields.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  fields.push_back(text.substr(from));
  return fields;
}

namespace {

// Appends to `rows` without clearing it, which is why callers that read two files clear it in
// between.
bool ReadLines(const std::filesystem::path& file, std::vector<std::vector<std::string>>& rows, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    rows.push_back(Split(line, '\t'));
  }
  return true;
}

}  // namespace

bool Read(const std::filesystem::path& data_folder, Screens& screens, Known& known, std::string& error) {
  std::vector<std::vector<std::string>> rows;
  if (!ReadLines(data_folder / "tour" / "screens.txt", rows, error)) return false;
  // A name alone gets an empty reason. When a name comes twice, the later line wins.
  for (const auto& row : rows) screens[row[0]] = row.size() > 1 ? row[1] : std::string();
  rows.clear();
  if (!ReadLines(data_folder / "tour" / "known_findings.txt", rows, error)) return false;
  for (const auto& row : rows) {
    // Checked before row[1] and row[2] are touched; fields after the third are ignored.
    if (row.size() < 3) {
      error = "known_findings.txt: \"" + row[0] + "\" needs PATH<TAB>RULE<TAB>why";
      return false;
    }
    known[{row[0], row[1]}] = row[2];
  }
  return true;
}

bool ReadRoutesAndContent(const std::filesystem::path& data_folder, std::vector<Route>& routes,
                          std::vector<Content>& content, std::string& error) {
  std::vector<std::vector<std::string>> rows;
  if (!ReadLines(data_folder / "tour" / "routes.txt", rows, error)) return false;
  for (auto& row : rows) {
    // A tab at the end of a line makes an empty last tap, so that line is refused too.
    // "Shop<TAB>A<TAB>B" becomes screen "Shop" with taps A and B.
    if (row.size() < 2 || row[0].empty() || std::any_of(row.begin() + 1, row.end(), [](const std::string& t) { return t.empty(); })) {
      error = "routes.txt: \"" + row[0] + "\" needs NAME<TAB>TAP<TAB>TAP..., no tap empty";
      return false;
    }
    routes.push_back({row[0], std::vector<std::string>(row.begin() + 1, row.end())});
  }
  rows.clear();
  if (!ReadLines(data_folder / "tour" / "content.txt", rows, error)) return false;
  for (auto& row : rows) {
    if (row.size() < 3 || row.size() > 4 || row[0].empty() || row[1].empty()) {
      error = "content.txt: \"" + row[0] + "\" needs SCREEN<TAB>PATH<TAB>what[<TAB>why it may be empty]";
      return false;
    }
    // A fourth field that is left out and one that is empty both end as an empty why_empty.
    content.push_back({row[0], row[1], row[2], row.size() > 3 ? row[3] : std::string()});
  }
  return true;
}

bool ReadPlaceholders(const std::filesystem::path& data_folder, Placeholders& placeholders, std::string& error) {
  std::vector<std::vector<std::string>> rows;
  if (!ReadLines(data_folder / "tour" / "placeholders.txt", rows, error)) return false;
  for (auto& row : rows) {
    // Exactly two fields, so a stray tab inside the reason refuses the line.
    if (row.size() != 2 || row[0].empty() || row[1].empty()) {
      error = "placeholders.txt: \"" + row[0] + "\" needs SPRITE<TAB>why";
      return false;
    }
    placeholders[row[0]] = row[1];
  }
  return true;
}

}  // namespace tour_lists
