#pragma once
// Tables of rows in JSON, {"c":[column names],"r":[[cells], ...]}, read into
// records of a declared record class (foundation/RecordType.h). Both the
// reference data and the player data arrive in this form, so the reader sits
// here, below both.
//
// Columns bind to fields by exact name; columns without a field are ignored,
// fields without a column keep their constructor values, and when two columns
// name one field the later one wins. Cells convert leniently by the field's
// kind (a wrong scalar reads as 0, empty text or false); what cannot be read
// at all (a row that is not a list, a container where a scalar belongs, bad
// base64, a nested record cell that is not a table) is a TableFormatError.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/RecordType.h"

class TableFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One bound column: the field it fills and the index of its cells.
struct FieldBindInfo {
  const FieldInfo* field_info = nullptr;
  int idx_json_data = 0;
};

class UpdateInfo {
 public:
  // The bindings of `table`'s columns to the fields of `type`. A table that
  // is not an object, or whose "c" or "r" is not a list, throws.
  static UpdateInfo parse(const RecordType& type, const nlohmann::json& table);
  // The bindings of a list of column names (each must be text, or it throws).
  static std::vector<FieldBindInfo> Bind(const RecordType& type, const nlohmann::json& columns);

  // Applies one row (a list of cells) to a record made by `type.create`.
  static void Update(void* record, const std::vector<FieldBindInfo>& binds, const nlohmann::json& row);

  // One new record per row, in row order.
  static std::vector<std::shared_ptr<void>> GetUpdateData(const RecordType& type, const nlohmann::json& table);

  template <DeclaredRecord T>
  static std::vector<std::shared_ptr<T>> GetUpdateData(const nlohmann::json& table) {
    std::vector<std::shared_ptr<T>> rows;
    auto records = GetUpdateData(T::Type(), table);
    rows.reserve(records.size());
    for (auto& r : records) rows.push_back(std::static_pointer_cast<T>(std::move(r)));
    return rows;
  }

  // Reads table text row by row: each row becomes a record handed to `sink`
  // (with the column list) as soon as its closing bracket is parsed, and its
  // cells are dropped, so the parsed text never holds more than one row when
  // "c" comes before "r", as tables are written. Rows that come before their
  // columns wait for them. The records and the errors are those of
  // GetUpdateData over the parsed text, except that naming "c" or "r" twice
  // is an error. On a throw, the records already handed over belong to a
  // table that failed.
  using RowSink = std::function<void(std::shared_ptr<void> record, const nlohmann::json& columns)>;
  static void ReadRows(const RecordType& type, std::string_view text, const RowSink& sink);

  // Empty when the member is absent.
  const nlohmann::json& ja_column() const { return ja_column_ ? *ja_column_ : empty(); }
  const nlohmann::json& ja_row() const { return ja_row_ ? *ja_row_ : empty(); }
  std::vector<FieldBindInfo> list_field_bind;

 private:
  static const nlohmann::json& empty();
  const nlohmann::json* ja_column_ = nullptr;
  const nlohmann::json* ja_row_ = nullptr;
};

// Parses table text; malformed JSON is a TableFormatError.
nlohmann::json ParseTableText(std::string_view text);
