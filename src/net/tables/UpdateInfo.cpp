/*
 * Fills records from JSON tables by matching column names to declared fields and converting each
 * cell by the field's kind. GetUpdateData works on a table already parsed: parse checks the shape
 * and binds the columns, then Update runs the bindings over each row. ReadRows does the same
 * during parsing, with RowStream listening to the parser and handing over rows as they close. Both
 * ways share Bind, Update and ReadCell, so a conversion changed there changes for both. A nested
 * record cell is itself a table and goes back through GetUpdateData.
 */
#include "net/tables/UpdateInfo.h"

#include <cstring>

#include "engine/log/Log.h"
#include "foundation/maths/IntFloat.h"
#include "net/Base64.h"
#include "net/tables/TableCell.h"

namespace {

using nlohmann::json;

// The result points into `table`, so an UpdateInfo must not outlive the JSON it was parsed from.
// An absent member gives null, but a member present as JSON null throws.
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
  // The nested table is read before the field is cleared, so a malformed one throws while the
  // field still has its previous content.
  auto records = UpdateInfo::GetUpdateData(type, *cell);
  field.clear(address);
  if (field.kind == FieldKind::RecordArray) {
    for (auto& r : records) field.store(address, std::move(r));
  } else if (records.size() == 1) {
    field.store(address, std::move(records.front()));
  } else {
    // A single-record field takes exactly one row. With none or several, nothing is stored after
    // the clear, and the load goes on with only this warning.
    engine::LogWarning("not single data - class[{0}], count[{1}]", type.name, records.size());
  }
}

void ReadCell(const FieldInfo& field, void* address, const json* cell) {
  switch (field.kind) {
    case FieldKind::Int32: *static_cast<int32_t*>(address) = TableCell::Int32(cell); break;
    // Read through Int64 because the text "4000000000" would saturate in Int32. Then the low 32
    // bits are kept, so 4294967297 becomes 1; the narrower kinds below wrap likewise, 70000 to
    // 4464 as Int16 and 300 to 44 as UInt8.
    case FieldKind::UInt32:
      *static_cast<uint32_t*>(address) = static_cast<uint32_t>(static_cast<uint64_t>(TableCell::Int64(cell)));
      break;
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
      // The range error is translated so that callers meet it as a TableFormatError, like the
      // other bad cells.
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
  // One shared list stands in for absent members, so the accessors can return a reference that
  // stays valid and loops over it do nothing.
  static const json list = json::array();
  return list;
}

UpdateInfo UpdateInfo::parse(const RecordType& type, const json& table) {
  if (!table.is_object()) throw TableFormatError("table is not an object");
  UpdateInfo info;
  info.ja_column_ = MemberList(table, "c");
  info.ja_row_ = MemberList(table, "r");
  info.list_field_bind = Bind(type, info.ja_column());
  return info;
}

std::vector<FieldBindInfo> UpdateInfo::Bind(const RecordType& type, const json& columns) {
  for (const auto& column : columns) {
    if (!column.is_string()) throw TableFormatError("table column name is not text");
  }
  std::vector<FieldBindInfo> binds;
  // Bindings follow field order, then column order. For columns ["a","b","a"], field "a" gets
  // indexes 0 and 2; Update applies both in turn, which is why the later column wins.
  for (const FieldInfo& field : type.fields) {
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i].get_ref<const std::string&>() == field.name) binds.push_back({&field, static_cast<int>(i)});
    }
  }
  return binds;
}

void UpdateInfo::Update(void* record, const std::vector<FieldBindInfo>& binds, const json& row) {
  if (!row.is_array()) throw TableFormatError("table row is not a list");
  for (const FieldBindInfo& bind : binds) {
    auto index = static_cast<size_t>(bind.idx_json_data);
    // A row shorter than the column list passes null for the cells it lacks, so a bound field is
    // reset to its kind's default rather than keeping its constructor value. Cells beyond the
    // columns are ignored.
    const json* cell = index < row.size() ? &row[index] : nullptr;
    ReadCell(*bind.field_info, bind.field_info->address(record), cell);
  }
}

// All or nothing for the caller: a throw in any row discards the records built so far.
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

namespace {

// Follows the parser's events to tell the rows of "r" as they complete. The
// depths are the parser's: 1 for the members of the table object and for the
// "r" list itself, 2 for a row.
class RowStream {
 public:
  RowStream(const RecordType& type, const UpdateInfo::RowSink& sink) : type_(type), sink_(sink) {}

  // The parser callback: false drops the value just parsed.
  bool OnEvent(int depth, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
        if (depth == 0) table_is_object_ = true;
        break;
      case json::parse_event_t::key:
        if (depth == 1 && table_is_object_) OnMember(parsed.get_ref<const std::string&>());
        break;
      case json::parse_event_t::array_start:
        // Set only when "r" opens as a list. In {"r":{"x":[1]}} the inner list also ends at depth
        // 2, and without this flag it would be taken for a row.
        if (depth == 1 && member_ == Member::kRows) rows_are_list_ = true;
        break;
      case json::parse_event_t::array_end:
        if (depth == 1 && member_ == Member::kColumns) {
          binds_ = UpdateInfo::Bind(type_, parsed);
          // A copy, because the sink is given the columns with every later row. The original stays
          // in the parsed tree, where ReadRows binds it again at the end.
          columns_ = parsed;
          has_columns_ = true;
        } else if (depth == 2 && member_ == Member::kRows && rows_are_list_ && has_columns_) {
          // The row is consumed here, and returning false drops its cells from the tree. Without
          // that, ReadRows would find the row among the leftovers and emit it a second time.
          Emit(binds_, columns_, parsed);
          return false;
        }
        break;
      default:
        break;
    }
    return true;
  }

  void Emit(const std::vector<FieldBindInfo>& binds, const json& columns, const json& row) {
    // The record is filled completely before the sink gets it, so a row that throws is never
    // handed over in part.
    auto record = type_.create();
    UpdateInfo::Update(record.get(), binds, row);
    sink_(std::move(record), columns);
  }

 private:
  enum class Member { kOther, kColumns, kRows };

  void OnMember(const std::string& name) {
    // Nested tables have "c" and "r" keys too, but deeper than depth 1, so they do not reach this
    // switch of member.
    member_ = name == "c" ? Member::kColumns : name == "r" ? Member::kRows : Member::kOther;
    if (member_ == Member::kOther) return;
    // Rows already handed over cannot be taken back for a later list.
    bool& seen = member_ == Member::kColumns ? seen_columns_ : seen_rows_;
    if (seen) throw TableFormatError("table member \"" + name + "\" given twice");
    seen = true;
  }

  // Held by reference, as is the sink: both must live as long as the parse that drives this
  // object.
  const RecordType& type_;
  const UpdateInfo::RowSink& sink_;
  bool table_is_object_ = false;
  Member member_ = Member::kOther;
  bool seen_columns_ = false;
  bool seen_rows_ = false;
  bool rows_are_list_ = false;
  bool has_columns_ = false;
  json columns_;
  std::vector<FieldBindInfo> binds_;
};

}  // namespace

void UpdateInfo::ReadRows(const RecordType& type, std::string_view text, const RowSink& sink) {
  RowStream stream(type, sink);
  json rest = json::parse(
      text.begin(), text.end(),
      [&stream](int depth, json::parse_event_t event, json& parsed) { return stream.OnEvent(depth, event, parsed); },
      /*allow_exceptions=*/false);
  if (rest.is_discarded()) throw TableFormatError("table text is not JSON");
  // What is left: the table's shape checked as GetUpdateData checks it, and
  // the rows that came before their columns (none when the columns came first).
  UpdateInfo info = parse(type, rest);
  // Rows that are not lists end up here as well, since they raise no array end at row depth. Their
  // error therefore comes from Update only after the streamed rows have gone to the sink.
  for (const json& row : info.ja_row()) stream.Emit(info.list_field_bind, info.ja_column(), row);
}

// With exceptions off, the parser reports bad text, empty text included, as a discarded value,
// which is turned into the error type of this reader.
json ParseTableText(std::string_view text) {
  json parsed = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) throw TableFormatError("table text is not JSON");
  return parsed;
}
