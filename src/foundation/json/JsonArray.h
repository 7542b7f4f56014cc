#pragma once
// A typed view of a JSON list (remote configuration, match-log summaries,
// statistics). Copies share the list, as do wrappers made from its elements.
// A wrapper built from text that is not a JSON array holds nothing: `getList`
// is null and every other access throws JsonError.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/JsonValue.h"

class JsonObject;

class JsonArray {
 public:
  JsonArray();
  explicit JsonArray(std::string_view encoded);
  explicit JsonArray(std::shared_ptr<JsonList> list);

  JsonList* getList() const { return _list.get(); }
  int size() const;

  // Integers keep their low 32 bits; doubles are truncated toward zero.
  int32_t getInteger(int pos) const;
  float getFloat(int pos) const;
  double getDouble(int pos) const;
  // None for a null element; an element of another kind is an error.
  std::optional<std::string> getString(int pos) const;
  // None when the element is not a map (a list).
  std::optional<JsonObject> getJsonObject(int pos) const;
  std::optional<JsonArray> getJsonArray(int pos) const;

  // Lists and maps go in as what they wrap; floats and ints as doubles.
  void add(const JsonArray& value);
  void add(const JsonObject& value);
  void add(float value);
  void add(int32_t value);
  void add(double value);
  void add(std::string value);
  void add(const char* value) { add(std::string(value)); }
  // Not taken: these throw "not supported value : " + the type's name.
  void add(bool value);
  void add(int64_t value);
  void add(std::nullptr_t);

  std::string encode() const;

 private:
  friend class JsonObject;  // puts the shared container into its own
  JsonList& List(const char* operation) const;
  const JsonValue& At(int pos, const char* operation) const;
  void Append(JsonValue value);

  std::shared_ptr<JsonList> _list;
};

#include "foundation/json/JsonObject.h"
