/*
 * Builds records from JSON tables that hold column names under "c" and rows of cells under "r".
 * GetUpdateData parses the table into a list of field and column pairs, then creates one record
 * per row and fills it through that list, so names are matched once per table and not once per
 * row. A cell of a nested record kind is itself such a table and goes back through GetUpdateData.
 * Malformed input is reported by throwing TableFormatError, and then no records are returned.
 */
#include "net/UpdateInfo.h"

#include <cstring>

#include "engine/Log.h"
#include "net/Base64.h"
#include "net/TableCell.h"

namespace {

using nlohmann::json;

// Returns a pointer into the table, so the table must outlive the UpdateInfo that keeps it. A
// missing member gives nullptr, but one that is present and null throws, since null is not a list.
const json* MemberList(const json& table, const char* name) {
  auto it = table.find(name);
  if (it == table.end()) return nullptr;
  if (!it->is_array()) throw TableFormatError(std::string("table member \"") + name + "\" is not a list");
  return &*it;
}

void ReadNested(const FieldInfo& field, void* address, const json* cell) {
  if (cell == nullptr || cell->is_null()) {
    field.clear(address);
    return;
  }
  if (!cell->is_object()) throw TableFormatError("table cell: a nested record that is not a table");
  const RecordType& type = field.nested();
  // Parsed before the field is cleared: if the nested table is malformed, the throw leaves the
  // field's old value in place.
  auto records = UpdateInfo::GetUpdateData(type, *cell);
  field.clear(address);
  if (field.kind == FieldKind::RecordArray) {
    for (auto& r : records) field.store(address, std::move(r));
  } else if (records.size() == 1) {
    field.store(address, std::move(records.front()));
  } else {
    // A single-record field accepts exactly one row. With none or several it stays cleared and the
    // load goes on with a warning.
    engine::LogWarning("not single data - class[{0}], count[{1}]", type.name, records.size());
  }
}

void ReadCell(const FieldInfo& field, void* address, const json* cell) {
  switch (field.kind) {
    case FieldKind::Int32: *static_cast<int32_t*>(address) = TableCell::Int32(cell); break;
    // Read as 64 bits, since a value such as 4000000000 does not fit an int32; the casts then keep
    // the low 32 bits.
    case FieldKind::UInt32:
      *static_cast<uint32_t*>(address) = static_cast<uint32_t>(static_cast<uint64_t>(TableCell::Int64(cell)));
      break;
    // The narrow kinds keep the low bits and do not clamp: 40000 becomes 40000 - 65536 = -25536
    // here, and 300 becomes 44 in a UInt8 field.
    case FieldKind::Int16:
      *static_cast<int16_t*>(address) = static_cast<int16_t>(static_cast<uint16_t>(TableCell::Int32(cell)));
      break;
    case FieldKind::UInt8:
      *static_cast<uint8_t*>(address) = static_cast<uint8_t>(static_cast<uint32_t>(TableCell::Int32(cell)));
      break;
    case FieldKind::Int64: *static_cast<int64_t*>(address) = TableCell::Int64(cell); break;
    case FieldKind::Float: *static_cast<float*>(address) = static_cast<float>(TableCell::Number(cell)); break;
    case FieldKind::Double: *static_cast<double*>(address) = TableCell::Number(cell); break;
    case FieldKind::Bool: *static_cast<bool*>(address) = TableCell::Bool(cell); break;
    case FieldKind::String: *static_cast<std::string*>(address) = TableCell::Text(cell); break;
    case FieldKind::DateTime:
      // Turns the range error into TableFormatError, so callers handle a bad date like other bad
      // cells.
      try {
        *static_cast<Util::DateTime*>(address) = Util::DateTimeFromUnixTimestamp(TableCell::Millis(cell));
      } catch (const std::out_of_range&) {
        throw TableFormatError("table cell: a date-time out of range");
      }
      break;
    case FieldKind::IntFloat:
      *static_cast<IntFloat*>(address) = IntFloat(static_cast<float>(TableCell::Number(cell)));
      break;
    case FieldKind::Int32Array: *static_cast<std::vector<int32_t>*>(address) = TableCell::Int32List(cell); break;
    case FieldKind::Int64Array: *static_cast<std::vector<int64_t>*>(address) = TableCell::Int64List(cell); break;
    case FieldKind::StringArray:
      *static_cast<std::vector<std::string>*>(address) = TableCell::TextList(cell);
      break;
    case FieldKind::Bytes: {
      auto bytes = DecodeBase64(TableCell::Text(cell));
      if (!bytes) throw TableFormatError("table cell: a payload that is not base64");
      field.set_bytes(address, std::move(*bytes));
      break;
    }
    case FieldKind::Record:
    case FieldKind::RecordArray: ReadNested(field, address, cell); break;
  }
}

}  // namespace

const json& UpdateInfo::empty() {
  static const json list = json::array();
  return list;
}

UpdateInfo UpdateInfo::parse(const RecordType& type, const json& table) {
  if (!table.is_object()) throw TableFormatError("table is not an object");
  UpdateInfo info;
  info.ja_column_ = MemberList(table, "c");
  info.ja_row_ = MemberList(table, "r");
  const json& columns = info.ja_column();
  // Checked up front because get_ref below needs each name to be a string.
  for (const auto& column : columns) {
    if (!column.is_string()) throw TableFormatError("table column name is not text");
  }
  // A column that no field is named after is ignored, and a field without a column keeps the value
  // create() gave it. If a name occurs twice, both columns are bound and the later one is written
  // last. The binds point into type.fields, so the type must outlive them.
  for (const FieldInfo& field : type.fields) {
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i].get_ref<const std::string&>() == field.name) {
        info.list_field_bind.push_back({&field, static_cast<int>(i)});
      }
    }
  }
  return info;
}

void UpdateInfo::Update(void* record, const std::vector<FieldBindInfo>& binds, const json& row) {
  if (!row.is_array()) throw TableFormatError("table row is not a list");
  for (const FieldBindInfo& bind : binds) {
    auto index = static_cast<size_t>(bind.idx_json_data);
    // A row may be shorter than the column list: with 3 cells, column index 3 reads as nullptr,
    // which for a nested record clears the field.
    const json* cell = index < row.size() ? &row[index] : nullptr;
    ReadCell(*bind.field_info, bind.field_info->address(record), cell);
  }
}

std::vector<std::shared_ptr<void>> UpdateInfo::GetUpdateData(const RecordType& type, const json& table) {
  UpdateInfo info = parse(type, table);
  const json& rows = info.ja_row();
  std::vector<std::shared_ptr<void>> records;
  records.reserve(rows.size());
  for (const json& row : rows) {
    auto record = type.create();
    Update(record.get(), info.list_field_bind, row);
    records.push_back(std::move(record));
  }
  return records;
}

json ParseTableText(std::string_view text) {
  // Parsing without exceptions marks bad text as discarded, so it too ends in a TableFormatError.
  json parsed = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) throw TableFormatError("table text is not JSON");
  return parsed;
}
