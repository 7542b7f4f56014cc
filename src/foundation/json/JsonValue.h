#pragma once
// Parsed JSON as the typed wrappers `JsonArray` and `JsonObject` hold it.
//
// Lists and maps are held by shared pointer, so a wrapper made from an element
// shares it with the document it came from: a change through either is seen
// by both, and the element stays alive as long as some wrapper holds it.
// Maps keep their keys in insertion order. A number written without fraction
// or exponent is a 64-bit integer, any other number a double.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <tsl/ordered_map.h>

class JsonValue;
using JsonList = std::vector<JsonValue>;
using JsonMap = tsl::ordered_map<std::string, JsonValue>;

// A JSON getter or setter was used on a value it does not take.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonValue {
 public:
  using Storage = std::variant<std::nullptr_t, bool, int64_t, double, std::string,
                               std::shared_ptr<JsonList>, std::shared_ptr<JsonMap>>;

  JsonValue() : storage_(nullptr) {}
  JsonValue(std::nullptr_t) : storage_(nullptr) {}
  explicit JsonValue(bool v) : storage_(v) {}
  explicit JsonValue(int64_t v) : storage_(v) {}
  explicit JsonValue(double v) : storage_(v) {}
  explicit JsonValue(std::string v) : storage_(std::move(v)) {}
  explicit JsonValue(std::shared_ptr<JsonList> v) : storage_(std::move(v)) {}
  explicit JsonValue(std::shared_ptr<JsonMap> v) : storage_(std::move(v)) {}

  const Storage& storage() const { return storage_; }
  template <class T>
  const T* get_if() const {
    return std::get_if<T>(&storage_);
  }
  bool is_null() const { return std::holds_alternative<std::nullptr_t>(storage_); }

  // "null", "bool", "int64", "double", "string", "list" or "map".
  std::string_view TypeName() const;

  // The value of a JSON text; none when the text is not well-formed JSON or
  // nests deeper than kMaxDepth.
  static std::optional<JsonValue> Parse(std::string_view text);
  static constexpr int kMaxDepth = 512;

  // Compact JSON text.
  std::string Encode() const;

 private:
  Storage storage_;
};

namespace json_detail {
// The numeric getters of both wrappers. Integers keep their low 32 bits for
// int; doubles are truncated toward zero, and one outside the int range (or
// NaN) gives INT32_MIN. Another kind, null included, throws JsonError
// "<operation> fail : unknown type - <type name>".
int32_t ToInteger(const JsonValue& value, std::string_view operation);
float ToFloat(const JsonValue& value, std::string_view operation);
double ToDouble(const JsonValue& value, std::string_view operation);

// Throws when putting `child` into `parent` would make a container hold
// itself, which no text could encode and no owner would ever free.
void CheckNoCycle(const JsonValue& child, const void* parent);
}  // namespace json_detail
