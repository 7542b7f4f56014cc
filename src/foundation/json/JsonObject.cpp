/*
 * Reads and builds a JSON object held through a shared map. Getters look keys up through Find,
 * where a missing key is a null pointer; the number and bool getters add Require, which turns that
 * into an error, while the string, object and array getters return none. Accepted puts become a
 * JsonValue and go through Replace.
 */
#include "foundation/json/JsonObject.h"

JsonObject::JsonObject() : _map(std::make_shared<JsonMap>()) {}

JsonObject::JsonObject(std::string_view encoded) {
  if (auto value = JsonValue::Parse(encoded)) {
    if (auto* map = value->get_if<std::shared_ptr<JsonMap>>()) _map = *map;
  }
}

JsonObject::JsonObject(std::shared_ptr<JsonMap> map) : _map(std::move(map)) {}

std::optional<JsonObject> JsonObject::parse(std::string_view encoded) {
  // Only empty text gives none. Other text that is not an object, such as [1], still gives a
  // JsonObject, but one without a map, whose getters throw.
  if (encoded.empty()) return std::nullopt;
  return JsonObject(encoded);
}

JsonMap& JsonObject::Map(const char* operation) const {
  if (!_map) throw JsonError(std::string(operation) + " fail : no map");
  return *_map;
}

bool JsonObject::contains(const std::string& key) const { return Map("contains").count(key) != 0; }

const JsonValue* JsonObject::Find(const std::string& key, const char* operation) const {
  const JsonMap& map = Map(operation);
  auto it = map.find(key);
  // The pointer leads into the map, so callers read it before anything can replace or erase the
  // key.
  return it == map.end() ? nullptr : &it->second;
}

const JsonValue& JsonObject::Require(const std::string& key, const char* operation) const {
  const JsonValue* value = Find(key, operation);
  // Only a missing key fails here; one holding JSON null passes, and getBool then throws because
  // of its type.
  if (value == nullptr) throw JsonError(std::string(operation) + " fail : can't find key : " + key);
  return *value;
}

int32_t JsonObject::getInteger(const std::string& key) const {
  return json_detail::ToInteger(Require(key, "getInteger"), "getInteger");
}

float JsonObject::getFloat(const std::string& key) const {
  return json_detail::ToFloat(Require(key, "getFloat"), "getFloat");
}

double JsonObject::getDouble(const std::string& key) const {
  return json_detail::ToDouble(Require(key, "getDouble"), "getDouble");
}

bool JsonObject::getBool(const std::string& key) const {
  const JsonValue& value = Require(key, "getBool");
  if (auto* b = value.get_if<bool>()) return *b;
  throw JsonError("getBool fail : cannot cast " + std::string(value.TypeName()) + " to bool");
}

std::optional<std::string> JsonObject::getString(const std::string& key) const {
  const JsonValue* value = Find(key, "getString");
  if (value == nullptr) return std::nullopt;
  if (auto* text = value->get_if<std::string>()) return *text;
  // A value of another kind reads like a missing key, while JsonArray::getString throws for a
  // number.
  return std::nullopt;
}

std::optional<JsonObject> JsonObject::getJsonObject(const std::string& key) const {
  const JsonValue* value = Find(key, "getJsonObject");
  if (value == nullptr) return std::nullopt;
  if (auto* map = value->get_if<std::shared_ptr<JsonMap>>()) return JsonObject(*map);
  return std::nullopt;
}

std::optional<JsonArray> JsonObject::getJsonArray(const std::string& key) const {
  const JsonValue* value = Find(key, "getJsonArray");
  if (value == nullptr) return std::nullopt;
  if (auto* list = value->get_if<std::shared_ptr<JsonList>>()) return JsonArray(*list);
  return std::nullopt;
}

void JsonObject::Replace(const std::string& key, JsonValue value) {
  JsonMap& map = Map("put");
  // Runs before the erase, so a throw keeps the key's old value.
  json_detail::CheckNoCycle(value, &map);
  // Erasing keeps the order of the other keys; the key goes to the end.
  map.erase(key);
  // The value holds its own share of a container, so putting back an object just read from this
  // key survives the erase.
  map.insert({key, std::move(value)});
}

void JsonObject::put(const std::string& key, const JsonArray& value) {
  if (!value.getList()) throw JsonError("put fail : the JsonArray holds no list");
  // The map shares the array's list: items added to the array later also appear in this object.
  Replace(key, JsonValue(value._list));
}
void JsonObject::put(const std::string& key, const JsonObject& value) {
  if (!value.getMap()) throw JsonError("put fail : the JsonObject holds no map");
  Replace(key, JsonValue(value._map));
}
void JsonObject::put(const std::string& key, float value) { Replace(key, JsonValue(static_cast<double>(value))); }
void JsonObject::put(const std::string& key, int32_t value) {
  Replace(key, JsonValue(static_cast<double>(value)));
}
void JsonObject::put(const std::string& key, double value) { Replace(key, JsonValue(value)); }
void JsonObject::put(const std::string& key, std::string value) { Replace(key, JsonValue(std::move(value))); }
// Stored as a bool, which JsonArray::add refuses.
void JsonObject::put(const std::string& key, bool value) { Replace(key, JsonValue(value)); }
void JsonObject::put(const std::string& key, std::nullptr_t) { Replace(key, JsonValue(nullptr)); }
void JsonObject::put(const std::string&, int64_t) { throw JsonError("not supported value : int64"); }

std::string JsonObject::encode() const {
  // Throws when there is no map, before a null pointer could be encoded.
  Map("encode");
  return JsonValue(_map).Encode();
}
