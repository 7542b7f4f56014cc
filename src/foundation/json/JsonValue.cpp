/*
 * Turns JSON text into a tree of values and back, and holds the numeric conversions and the cycle
 * check for the wrappers. Parsing feeds the library's events to a builder that keeps the open
 * containers on a stack and attaches each new value to the innermost one. Encoding first copies
 * the tree into the library's ordered type, so keys are written in map order.
 */
#include "foundation/json/JsonValue.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Builds our tree straight from the parser's events. The parser itself does
// not recurse; the depth limit keeps the tree's own destruction and encoding
// shallow enough for any stack.
class TreeBuilder : public nlohmann::json_sax<json> {
 public:
  std::optional<JsonValue> result;

  bool null() override { return Put(JsonValue(nullptr)); }
  bool boolean(bool v) override { return Put(JsonValue(v)); }
  bool number_integer(number_integer_t v) override { return Put(JsonValue(static_cast<int64_t>(v))); }
  bool number_unsigned(number_unsigned_t v) override {
    // Beyond the 64-bit signed range an integer can only be held as a double.
    if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      // 9223372036854775807 is the last value kept as an integer; 9223372036854775808 becomes a
      // double.
      return Put(JsonValue(static_cast<double>(v)));
    }
    return Put(JsonValue(static_cast<int64_t>(v)));
  }
  bool number_float(number_float_t v, const string_t&) override { return Put(JsonValue(static_cast<double>(v))); }
  bool string(string_t& v) override { return Put(JsonValue(std::move(v))); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override {
    // The map joins its parent while still empty. The frame's raw pointer stays valid because the
    // tree already shares ownership of the map, even if the parent list reallocates.
    auto map = std::make_shared<JsonMap>();
    if (!Put(JsonValue(map))) return false;
    return Open(Frame{nullptr, map.get(), {}});
  }
  bool key(string_t& v) override {
    // Held until the next value event, when Put stores that value under it.
    stack_.back().key = std::move(v);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override {
    auto list = std::make_shared<JsonList>();
    if (!Put(JsonValue(list))) return false;
    return Open(Frame{list.get(), nullptr, {}});
  }
  bool end_array() override { return Close(); }
  // Returning false ends the parse without an exception, so Parse gives none.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // A container still being filled. Exactly one of list and map is set; key is used only with map.
  struct Frame {
    JsonList* list;
    JsonMap* map;
    std::string key;
  };

  bool Put(JsonValue v) {
    if (stack_.empty()) {
      // With no container open, the value is the root of the document.
      result = std::move(v);
    } else if (Frame& top = stack_.back(); top.list != nullptr) {
      top.list->push_back(std::move(v));
    } else {
      // A repeated key keeps its first place and takes the later value.
      (*top.map)[top.key] = std::move(v);
    }
    return true;
  }
  bool Open(Frame frame) {
    // Checked before the push: 512 containers may be open at once, and the 513th fails the whole
    // parse.
    if (stack_.size() >= static_cast<size_t>(JsonValue::kMaxDepth)) return false;
    stack_.push_back(std::move(frame));
    return true;
  }
  bool Close() {
    stack_.pop_back();
    return true;
  }

  std::vector<Frame> stack_;
};

ordered_json ToLibrary(const JsonValue& value) {
  struct Visitor {
    ordered_json operator()(std::nullptr_t) const { return nullptr; }
    ordered_json operator()(bool v) const { return v; }
    ordered_json operator()(int64_t v) const { return v; }
    ordered_json operator()(double v) const { return v; }
    ordered_json operator()(const std::string& v) const { return v; }
    ordered_json operator()(const std::shared_ptr<JsonList>& list) const {
      ordered_json out = ordered_json::array();
      for (const auto& element : *list) out.push_back(ToLibrary(element));
      return out;
    }
    ordered_json operator()(const std::shared_ptr<JsonMap>& map) const {
      ordered_json out = ordered_json::object();
      // A new key is appended to the ordered object, which preserves the insertion order.
      for (const auto& [key, element] : *map) out[key] = ToLibrary(element);
      return out;
    }
  };
  return std::visit(Visitor{}, value.storage());
}

// Whether `target` is `value`'s own container or one reachable from it.
bool Reaches(const JsonValue& value, const void* target) {
  // An explicit stack keeps deep trees off the call stack. Visited containers are not remembered,
  // so the walk ends only if the value holds no cycle yet.
  std::vector<const JsonValue*> pending{&value};
  while (!pending.empty()) {
    const JsonValue* v = pending.back();
    pending.pop_back();
    if (auto* list = v->get_if<std::shared_ptr<JsonList>>()) {
      // Compares identity, not content: an equal but separate list does not match.
      if (list->get() == target) return true;
      for (const auto& element : **list) pending.push_back(&element);
    } else if (auto* map = v->get_if<std::shared_ptr<JsonMap>>()) {
      if (map->get() == target) return true;
      for (const auto& entry : **map) pending.push_back(&entry.second);
    }
  }
  return false;
}

}  // namespace

std::string_view JsonValue::TypeName() const {
  // Indexed by the variant's alternative, so the order must match that of Storage.
  static constexpr std::string_view kNames[] = {"null", "bool", "int64", "double", "string", "list", "map"};
  return kNames[storage_.index()];
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text) {
  TreeBuilder builder;
  // Text left over after the first value also fails the parse, as does empty text.
  if (!json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
  return std::move(builder.result);
}

std::string JsonValue::Encode() const {
  // A string put by code may hold broken UTF-8: written with replacement
  // characters rather than failing.
  return ToLibrary(*this).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

namespace json_detail {

namespace {
[[noreturn]] void UnknownType(const JsonValue& value, std::string_view operation) {
  throw JsonError(std::string(operation) + " fail : unknown type - " + std::string(value.TypeName()));
}
}  // namespace

int32_t ToInteger(const JsonValue& value, std::string_view operation) {
  // The unsigned cast reduces modulo 2^32: 4294967301 gives 5, and 2147483648 gives -2147483648.
  if (auto* i = value.get_if<int64_t>()) return static_cast<int32_t>(static_cast<uint32_t>(*i));
  if (auto* d = value.get_if<double>()) {
    double t = std::trunc(*d);
    // Truncating first lets 2147483647.9 pass as 2147483647. NaN fails both comparisons and falls
    // through to the minimum.
    if (t >= -2147483648.0 && t <= 2147483647.0) return static_cast<int32_t>(t);
    return std::numeric_limits<int32_t>::min();
  }
  UnknownType(value, operation);
}

float ToFloat(const JsonValue& value, std::string_view operation) {
  // A float carries 24 significant bits, so 16777217 becomes 16777216.
  if (auto* i = value.get_if<int64_t>()) return static_cast<float>(*i);
  if (auto* d = value.get_if<double>()) return static_cast<float>(*d);
  UnknownType(value, operation);
}

double ToDouble(const JsonValue& value, std::string_view operation) {
  if (auto* i = value.get_if<int64_t>()) return static_cast<double>(*i);
  if (auto* d = value.get_if<double>()) return *d;
  UnknownType(value, operation);
}

void CheckNoCycle(const JsonValue& child, const void* parent) {
  // Has to run before the child is stored, while the graph is still free of cycles. A null parent
  // skips the check.
  if (parent != nullptr && Reaches(child, parent)) throw JsonError("a JSON list or map cannot contain itself");
}

}  // namespace json_detail
