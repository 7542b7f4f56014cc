#pragma once
// Reading the sample server's tables: JSON files of the form
// {"c": [column names], "r": [rows]}, as data/sample_server and
// data/refdata hold them.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <utility>
#include <string>

#include <nlohmann/json.hpp>

namespace SampleTables {

// The parsed file; throws naming the file when it cannot be read.
nlohmann::ordered_json Read(const std::filesystem::path& file);
// The index of column `name` of `table`; throws naming the column when absent.
size_t Col(const nlohmann::ordered_json& table, const std::string& name);
// A whole number written as a number or as decimal text (64-bit ids are text).
int64_t Whole(const nlohmann::ordered_json& value);
// `table` of a stored state, checked: {"c": [names], "r": [rows as long as
// the names]}; throws naming `what` otherwise.
const nlohmann::ordered_json& Checked(const nlohmann::ordered_json& table, const std::string& what);
// The first row of `table` whose columns hold the values `match` names;
// null when none.
nlohmann::ordered_json* FindRow(nlohmann::ordered_json& table,
                                std::initializer_list<std::pair<const char*, int64_t>> match);
// The time now as Unix milliseconds, the clock of the stored due times.
int64_t NowMs();
// A table of `table`'s columns holding `row` alone (a reply's sync of one row).
nlohmann::ordered_json OneRow(const nlohmann::ordered_json& table, const nlohmann::ordered_json& row);

}  // namespace SampleTables
