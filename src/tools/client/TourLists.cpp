#include "tools/client/TourLists.h"

#include <fstream>
#include <vector>

namespace tour_lists {

namespace {

bool ReadLines(const std::filesystem::path& file, std::vector<std::vector<std::string>>& rows, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
      fields.push_back(line.substr(from, tab - from));
      from = tab + 1;
    }
    fields.push_back(line.substr(from));
    rows.push_back(std::move(fields));
  }
  return true;
}

}  // namespace

bool Read(const std::filesystem::path& data_folder, Screens& screens, Known& known, std::string& error) {
  std::vector<std::vector<std::string>> rows;
  if (!ReadLines(data_folder / "tour" / "screens.txt", rows, error)) return false;
  for (const auto& row : rows) screens[row[0]] = row.size() > 1 ? row[1] : std::string();
  rows.clear();
  if (!ReadLines(data_folder / "tour" / "known_findings.txt", rows, error)) return false;
  for (const auto& row : rows) {
    if (row.size() < 3) {
      error = "known_findings.txt: \"" + row[0] + "\" needs PATH<TAB>RULE<TAB>why";
      return false;
    }
    known[{row[0], row[1]}] = row[2];
  }
  return true;
}

}  // namespace tour_lists
