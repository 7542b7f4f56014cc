/*
 * Reads tables kept as JSON, with column names under "c", and turns names into row positions. An
 * unreadable file or an unknown column throws, so no caller works on with a wrong index.
 */
#include "tools/sample_server/SampleTables.h"

#include <fstream>
#include <stdexcept>

namespace SampleTables {

using json = nlohmann::ordered_json;

json Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("sample server: cannot read " + file.string());
  return json::parse(in);
}

size_t Col(const json& table, const std::string& name) {
  const json& columns = table.at("c");
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i] == name) return i;
  }
  throw std::runtime_error("sample server: no column " + name);
}

// Takes a number stored either way: 42 and "42" both give 42.
int64_t Whole(const json& value) {
  return value.is_string() ? std::stoll(value.get<std::string>()) : value.get<int64_t>();
}

}  // namespace SampleTables
