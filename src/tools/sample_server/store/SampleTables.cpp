/*
 * Reads and checks tables held as JSON, with column names under "c" and rows under "r". A column's
 * place in "c" is its place in a row, so Col turns a name into a row index, which FindRow uses to
 * compare cells. Checked confirms that layout and hands back the same table, not a copy.
 */
#include "tools/sample_server/store/SampleTables.h"

#include <chrono>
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

const json& Checked(const json& table, const std::string& what) {
  const auto bad = [&](const std::string& why) { return std::runtime_error("sample server: " + what + " " + why); };
  if (!table.is_object() || !table.contains("c") || !table.contains("r")) throw bad("is not a table");
  const json& columns = table.at("c");
  if (!columns.is_array()) throw bad("has no column list");
  for (const json& name : columns) {
    if (!name.is_string()) throw bad("has a column name that is not text");
  }
  if (!table.at("r").is_array()) throw bad("has no row list");
  for (const json& row : table.at("r")) {
    if (!row.is_array() || row.size() != columns.size()) throw bad("has a row unlike its columns");
  }
  return table;
}

// Text "42" and the number 42 both give 42; text that does not start with a number makes stoll
// throw.
int64_t Whole(const json& value) {
  return value.is_string() ? std::stoll(value.get<std::string>()) : value.get<int64_t>();
}

// The pointer leads into `table` itself, so the caller can edit the row in place; adding or
// removing rows may invalidate it.
json* FindRow(json& table, std::initializer_list<std::pair<const char*, int64_t>> match) {
  for (json& row : table.at("r")) {
    bool all = true;
    for (const auto& [name, value] : match) all = all && Whole(row.at(Col(table, name))) == value;
    if (all) return &row;
  }
  return nullptr;
}

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

json OneRow(const json& table, const json& row) { return {{"c", table.at("c")}, {"r", json::array({row})}}; }

}  // namespace SampleTables
