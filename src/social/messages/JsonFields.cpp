/*
 * Fills a record from a JSON object by walking the record's field list and converting each member
 * found by the kind its field declares. Nested records go back through `Read`, so the depth of the
 * walk follows the record types rather than the input. A failure throws out through every level,
 * and fields written before it keep their new values. The lookup helpers at the end serve callers
 * that walk raw JSON by hand.
 */
#include "social/messages/JsonFields.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "foundation/util/Util.h"

namespace {

using json = nlohmann::json;

[[noreturn]] void Wrong(const FieldInfo& field, const json& value) {
  throw JsonFieldError(
      fmt::format("json member \"{}\" : {} where another kind belongs", field.name, value.type_name()));
}

// An integer member within [lo, hi]; a number with a fraction is cut toward
// zero, as the field takes whole numbers.
int64_t Integer(const FieldInfo& field, const json& value, int64_t lo, int64_t hi) {
  // The unsigned test comes first because nlohmann's is_number_integer() is true for unsigned
  // values too, and reading one above INT64_MAX as int64_t would turn it negative. `lo` needs no
  // test here: the limits passed in never start above 0.
  if (value.is_number_unsigned()) {
    const uint64_t v = value.get<uint64_t>();
    if (v <= static_cast<uint64_t>(hi)) return static_cast<int64_t>(v);
  } else if (value.is_number_integer()) {
    const int64_t v = value.get<int64_t>();
    if (v >= lo && v <= hi) return v;
  } else if (value.is_number_float()) {
    // Cutting comes before the range test, so a UInt8 field takes 255.9 as 255 and -0.5 as 0,
    // while 256.0 falls through to the error.
    const double v = std::trunc(value.get<double>());
    if (std::isfinite(v) && v >= static_cast<double>(lo) && v <= static_cast<double>(hi)) {
      return static_cast<int64_t>(v);
    }
  }
  // Numbers out of range end here as well as other kinds. The text names only the JSON type, so
  // 300 for a UInt8 field is reported as "number".
  Wrong(field, value);
}

double Number(const FieldInfo& field, const json& value) {
  if (!value.is_number()) Wrong(field, value);
  return value.get<double>();
}

template <class T>
T Ranged(const FieldInfo& field, const json& value) {
  // The limits of T are the accepted range, which makes the final cast lossless. The upper limit
  // is compared as uint64_t and capped at INT64_MAX so that it fits the int64_t parameter whatever
  // T is.
  return static_cast<T>(
      Integer(field, value, static_cast<int64_t>(std::numeric_limits<T>::min()),
              static_cast<int64_t>(std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX))));
}

template <class T>
std::vector<T> List(const FieldInfo& field, const json& value) {
  // The list is built apart and assigned by the caller only when complete, so one bad item leaves
  // the field's former list in place. A null item is an error here, unlike a null member, which is
  // skipped.
  if (!value.is_array()) Wrong(field, value);
  std::vector<T> out;
  out.reserve(value.size());
  for (const json& item : value) {
    if constexpr (std::is_same_v<T, std::string>) {
      if (!item.is_string()) Wrong(field, item);
      out.push_back(item.get<std::string>());
    } else {
      out.push_back(Ranged<T>(field, item));
    }
  }
  return out;
}

// Each record is created, read in full and only then stored, so one that fails to read never
// reaches the field. For an array the old contents are cleared first: a failure at the third item
// leaves the first two stored, and an empty array leaves just the cleared field.
void ReadNested(const FieldInfo& field, void* address, const json& value) {
  const RecordType& type = field.nested();
  auto read_one = [&](const json& item) {
    std::shared_ptr<void> record = type.create();
    JsonFields::Read(type, record.get(), item);
    field.store(address, std::move(record));
  };
  if (field.kind == FieldKind::Record) {
    read_one(value);
    return;
  }
  if (!value.is_array()) Wrong(field, value);
  field.clear(address);
  for (const json& item : value) read_one(item);
}

// The casts rely on `field.kind` naming the exact C++ type at `address`; nothing here can check
// it. A new kind needs its own case, since a kind without one would be left unread in silence.
void ReadMember(const FieldInfo& field, void* address, const json& value) {
  switch (field.kind) {
    case FieldKind::Int32: *static_cast<int32_t*>(address) = Ranged<int32_t>(field, value); break;
    case FieldKind::UInt32: *static_cast<uint32_t*>(address) = Ranged<uint32_t>(field, value); break;
    case FieldKind::Int16: *static_cast<int16_t*>(address) = Ranged<int16_t>(field, value); break;
    case FieldKind::UInt8: *static_cast<uint8_t*>(address) = Ranged<uint8_t>(field, value); break;
    case FieldKind::Int64: *static_cast<int64_t*>(address) = Ranged<int64_t>(field, value); break;
    case FieldKind::Float: *static_cast<float*>(address) = static_cast<float>(Number(field, value)); break;
    case FieldKind::Double: *static_cast<double*>(address) = Number(field, value); break;
    case FieldKind::Bool:
      if (!value.is_boolean()) Wrong(field, value);
      *static_cast<bool*>(address) = value.get<bool>();
      break;
    case FieldKind::String:
      if (value.is_string()) {
        *static_cast<std::string*>(address) = value.get<std::string>();
      } else if (value.is_structured()) {
        *static_cast<std::string*>(address) = value.dump();
      } else {
        Wrong(field, value);
      }
      break;
    // The conversion's out_of_range is turned into JsonFieldError, so that a bad date reaches
    // callers as the same exception type as any other bad member, with the member's name.
    case FieldKind::DateTime:
      try {
        *static_cast<Util::DateTime*>(address) = Util::DateTimeFromUnixTimestamp(Ranged<int64_t>(field, value));
      } catch (const std::out_of_range&) {
        throw JsonFieldError(fmt::format("json member \"{}\" : a date-time out of range", field.name));
      }
      break;
    case FieldKind::Int32Array: *static_cast<std::vector<int32_t>*>(address) = List<int32_t>(field, value); break;
    case FieldKind::Int64Array: *static_cast<std::vector<int64_t>*>(address) = List<int64_t>(field, value); break;
    case FieldKind::StringArray:
      *static_cast<std::vector<std::string>*>(address) = List<std::string>(field, value);
      break;
    case FieldKind::Record:
    case FieldKind::RecordArray: ReadNested(field, address, value); break;
    // Reached only when the member is present and not null, so a record declaring such a field can
    // still be read from JSON that leaves it out.
    case FieldKind::IntFloat:
    case FieldKind::Bytes:
      throw JsonFieldError(fmt::format("json member \"{}\" : a kind JSON does not carry", field.name));
  }
}

}  // namespace

void JsonFields::Read(const RecordType& type, void* record, const json& object) {
  // Also catches null or plain values among the items of a record array, as each item comes
  // through here.
  if (!object.is_object()) throw JsonFieldError(fmt::format("{} : {} where an object belongs", type.name,
                                                            object.type_name()));
  for (const FieldInfo& field : type.fields) {
    auto it = object.find(std::string_view(field.name));
    if (it == object.end() || it->is_null()) continue;
    ReadMember(field, field.address(record), *it);
  }
}

// The pointer leads into `parent`, so it is good only while that value lives unchanged. A parent
// that is no object gives null, not an error.
const json* JsonFields::Member(const json& parent, const char* key) {
  if (!parent.is_object()) return nullptr;
  auto it = parent.find(key);
  return it == parent.end() || it->is_null() ? nullptr : &*it;
}

// Null still has to be tested by the caller: only a member of another kind throws, not a missing
// one.
const json* JsonFields::Object(const json& parent, const char* key) {
  const json* member = Member(parent, key);
  if (member != nullptr && !member->is_object()) {
    throw JsonFieldError(fmt::format("json member \"{}\" : {} where an object belongs", key, member->type_name()));
  }
  return member;
}

// An empty result does not tell a missing member from an empty text; use `Member` where that
// matters.
std::string JsonFields::Text(const json& parent, const char* key) {
  const json* member = Member(parent, key);
  if (member == nullptr) return std::string();
  if (!member->is_string()) {
    throw JsonFieldError(fmt::format("json member \"{}\" : {} where text belongs", key, member->type_name()));
  }
  return member->get<std::string>();
}

// A discarded value is not an object, so a caller's is_object() test covers malformed text and
// wrong top-level kinds together.
json JsonFields::Parse(const std::string& text) { return json::parse(text, nullptr, /*allow_exceptions=*/false); }
