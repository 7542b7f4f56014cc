/*
 * Reads and builds a JSON list held through a shared pointer. Element reads go through At, which
 * checks that a list exists and the index is in range, then convert the element or wrap its shared
 * container. Accepted additions become a JsonValue and go through Append.
 */
#include "foundation/json/JsonArray.h"

namespace {

std::string Fail(const char* operation, const char* what) {
  return std::string(operation) + " fail : " + what;
}

}  // namespace

JsonArray::JsonArray() : _list(std::make_shared<JsonList>()) {}

JsonArray::JsonArray(std::string_view encoded) {
  if (auto value = JsonValue::Parse(encoded)) {
    if (auto* list = value->get_if<std::shared_ptr<JsonList>>()) _list = *list;
  }
}

JsonArray::JsonArray(std::shared_ptr<JsonList> list) : _list(std::move(list)) {}

JsonList& JsonArray::List(const char* operation) const {
  if (!_list) throw JsonError(Fail(operation, "no list"));
  return *_list;
}

int JsonArray::size() const { return static_cast<int>(List("size").size()); }

const JsonValue& JsonArray::At(int pos, const char* operation) const {
  const JsonList& list = List(operation);
  if (pos < 0 || static_cast<size_t>(pos) >= list.size()) throw JsonError(Fail(operation, "index out of range"));
  return list[static_cast<size_t>(pos)];
}

int32_t JsonArray::getInteger(int pos) const {
  return json_detail::ToInteger(At(pos, "getInteger"), "getInteger");
}

float JsonArray::getFloat(int pos) const { return json_detail::ToFloat(At(pos, "getFloat"), "getFloat"); }

double JsonArray::getDouble(int pos) const {
  return json_detail::ToDouble(At(pos, "getDouble"), "getDouble");
}

std::optional<std::string> JsonArray::getString(int pos) const {
  const JsonValue& value = At(pos, "getString");
  if (value.is_null()) return std::nullopt;
  if (auto* text = value.get_if<std::string>()) return *text;
  throw JsonError("getString fail : cannot cast " + std::string(value.TypeName()) + " to string");
}

std::optional<JsonObject> JsonArray::getJsonObject(int pos) const {
  // The wrapper shares the element's map, so a put through it changes this array's content too.
  if (auto* map = At(pos, "getJsonObject").get_if<std::shared_ptr<JsonMap>>()) return JsonObject(*map);
  return std::nullopt;
}

std::optional<JsonArray> JsonArray::getJsonArray(int pos) const {
  if (auto* list = At(pos, "getJsonArray").get_if<std::shared_ptr<JsonList>>()) return JsonArray(*list);
  return std::nullopt;
}

void JsonArray::Append(JsonValue value) {
  JsonList& list = List("add");
  // Comes before the push, so a throw here leaves the list as it was; a list holding itself would
  // keep its own shared pointer alive forever.
  json_detail::CheckNoCycle(value, &list);
  list.push_back(std::move(value));
}

void JsonArray::add(const JsonArray& value) {
  if (!value.getList()) throw JsonError("add fail : the JsonArray holds no list");
  Append(JsonValue(value._list));
}
void JsonArray::add(const JsonObject& value) {
  if (!value.getMap()) throw JsonError("add fail : the JsonObject holds no map");
  Append(JsonValue(value._map));
}
// Widening keeps the float's exact value, so 0.1f is stored as about 0.10000000149, not 0.1.
void JsonArray::add(float value) { Append(JsonValue(static_cast<double>(value))); }
void JsonArray::add(int32_t value) { Append(JsonValue(static_cast<double>(value))); }
void JsonArray::add(double value) { Append(JsonValue(value)); }
void JsonArray::add(std::string value) { Append(JsonValue(std::move(value))); }
// Without this overload, add(true) would promote to int32_t and store 1.0.
void JsonArray::add(bool) { throw JsonError("not supported value : bool"); }
void JsonArray::add(int64_t) { throw JsonError("not supported value : int64"); }
// Without this overload, nullptr would convert to const char* and build a string from a null
// pointer.
void JsonArray::add(std::nullptr_t) { throw JsonError("not supported value : null"); }

std::string JsonArray::encode() const {
  // Called for its check alone: with no list it throws here instead of encoding a null pointer.
  List("encode");
  return JsonValue(_list).Encode();
}
