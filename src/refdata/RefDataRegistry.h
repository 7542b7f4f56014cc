#pragma once
// The reference tables the client knows, by row-class name, in registration
// order. A bundle entry resolves to the row class registered under exactly
// its name.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "refdata/RefDataItem.h"

// Gets each row of a table as it is read, with the table's column names.
using RefRowSink = std::function<void(std::shared_ptr<RefDataItem> row, const nlohmann::json& columns)>;

struct RefTableClass {
  std::string_view name;
  // Reads one JSON table text, handing over its rows one by one in row order
  // (throws TableFormatError); null for a table whose row class is not built
  // yet.
  void (*read)(std::string_view text, const RefRowSink& sink) = nullptr;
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
  // Throws TableFormatError when `columns` lacks a column of the key (for
  // a table with rows: an empty table needs none).
  static void RequireKeyColumns(const RefTableClass& table_class, const nlohmann::json& columns);
};
