#pragma once
// The reference tables the client knows, by row-class name, in registration
// order. A bundle entry resolves to the row class registered under exactly
// its name.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "refdata/RefDataItem.h"

struct RefTableClass {
  std::string_view name;
  // The rows of one JSON table, in row order (throws TableFormatError);
  // null for a table whose row class is not built yet.
  std::vector<std::shared_ptr<RefDataItem>> (*read)(const nlohmann::json& table) = nullptr;
  // The columns the row's key is computed from. A table with rows that lacks
  // one of them would key every row alike and keep only the first.
  std::vector<std::string_view> key_columns;
};

class RefDataRegistry {
 public:
  // All 108 tables, in order.
  static const std::vector<RefTableClass>& Tables();
  // The table class of that name with a row class; null otherwise.
  static const RefTableClass* Find(std::string_view name);
  // Throws TableFormatError when `table` has rows but lacks a column of
  // its key.
  static void RequireKeyColumns(const RefTableClass& table_class, const nlohmann::json& table);
};
