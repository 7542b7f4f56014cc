#pragma once
// A typed view of a JSON map, keys in insertion order. Copies share the map,
// as do wrappers made from its values. A wrapper built from text that is not
// a JSON object holds nothing: `getMap` is null and every other access throws
// JsonError.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/JsonArray.h"
#include "foundation/json/JsonValue.h"

class JsonObject {
 public:
  JsonObject();
  explicit JsonObject(std::string_view encoded);
  explicit JsonObject(std::shared_ptr<JsonMap> map);

  // None for an empty text, else the object built from the text.
  static std::optional<JsonObject> parse(std::string_view encoded);

  JsonMap* getMap() const { return _map.get(); }
  bool contains(const std::string& key) const;

  // Integers keep their low 32 bits; doubles are truncated toward zero. A
  // missing key or a value of another kind throws.
  int32_t getInteger(const std::string& key) const;
  float getFloat(const std::string& key) const;
  double getDouble(const std::string& key) const;
  bool getBool(const std::string& key) const;
  // None for a missing key or a value of another kind.
  std::optional<std::string> getString(const std::string& key) const;
  std::optional<JsonObject> getJsonObject(const std::string& key) const;
  std::optional<JsonArray> getJsonArray(const std::string& key) const;

  // Replaces any entry of the key (the key moves to the end). Lists and maps
  // go in as what they wrap; floats and ints as doubles.
  void put(const std::string& key, const JsonArray& value);
  void put(const std::string& key, const JsonObject& value);
  void put(const std::string& key, float value);
  void put(const std::string& key, int32_t value);
  void put(const std::string& key, double value);
  void put(const std::string& key, std::string value);
  void put(const std::string& key, const char* value) { put(key, std::string(value)); }
  void put(const std::string& key, bool value);
  void put(const std::string& key, std::nullptr_t);
  // Not taken: throws "not supported value : int64".
  void put(const std::string& key, int64_t value);

  std::string encode() const;

 private:
  friend class JsonArray;  // puts the shared container into its own
  JsonMap& Map(const char* operation) const;
  const JsonValue* Find(const std::string& key, const char* operation) const;
  const JsonValue& Require(const std::string& key, const char* operation) const;
  void Replace(const std::string& key, JsonValue value);

  std::shared_ptr<JsonMap> _map;
};
