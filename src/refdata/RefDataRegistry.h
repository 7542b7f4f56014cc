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
};

class RefDataRegistry {
 public:
  // All 108 tables, in order.
  static const std::vector<RefTableClass>& Tables();
  // The table class of that name with a row class; null otherwise.
  static const RefTableClass* Find(std::string_view name);
};
