#pragma once
// Checks of the sample tables of data/refdata against their row classes: a
// misspelt column, or a cell of another kind than its field, would be read
// as the field's default without a word.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/RecordType.h"

namespace reftest {

inline bool CellFitsKind(const nlohmann::json& cell, FieldKind kind) {
  switch (kind) {
    case FieldKind::Int32:
      return cell.is_number_integer() && cell.get<int64_t>() >= INT32_MIN && cell.get<int64_t>() <= INT32_MAX;
    case FieldKind::DateTime: return cell.is_number_integer();
    case FieldKind::Float:
    case FieldKind::IntFloat: return cell.is_number();
    case FieldKind::Bool: return cell.is_boolean();
    case FieldKind::String: return cell.is_string();
    default: return true;
  }
}

// Every column of the sample table of `type` names a field of the row class,
// but those in `notes` (columns kept for people, such as the key text beside
// its hash); the table has rows; and every cell is of its field's kind.
inline void ExpectSampleColumnsBindType(const RecordType& type, const std::set<std::string>& notes) {
  std::ifstream in(std::string(PROJECT_DATA_DIR) + "/refdata/" + std::string(type.name) + ".json");
  ASSERT_TRUE(in) << type.name;
  std::stringstream text;
  text << in.rdbuf();
  const auto table = nlohmann::json::parse(text.str());
  std::map<std::string, FieldKind> fields;
  for (const FieldInfo& field : type.fields) fields.emplace(field.name, field.kind);
  const auto& columns = table.at("c");
  for (const auto& column : columns) {
    if (notes.count(column.get<std::string>())) continue;
    EXPECT_TRUE(fields.count(column.get<std::string>())) << type.name << " column " << column;
  }
  EXPECT_FALSE(table.at("r").empty()) << type.name;
  // The reader turns a cell of another kind into the field's default without
  // a word (text in an int column reads 0), so every cell must already be of
  // its field's kind.
  for (const auto& row : table.at("r")) {
    ASSERT_EQ(row.size(), columns.size()) << type.name;
    for (size_t i = 0; i < columns.size(); ++i) {
      auto field = fields.find(columns[i].get<std::string>());
      if (field == fields.end()) continue;
      EXPECT_TRUE(CellFitsKind(row[i], field->second)) << type.name << " " << columns[i] << " " << row[i];
    }
  }
}

// The check above for the row class T. Only the row type is a template
// argument: the check itself is compiled once, not once per table.
template <class T>
void ExpectSampleColumnsBind(const std::set<std::string>& notes = {}) {
  ExpectSampleColumnsBindType(T::Type(), notes);
}

}  // namespace reftest
