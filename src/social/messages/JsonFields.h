#pragma once
// Reads a JSON object into a record by field name: every declared field
// (the record's one field list) takes the member of the same name; members
// without a field are ignored, and a field whose member is absent or null
// keeps its value. Unlike table cells, a member of the wrong kind is an
// error (`JsonFieldError`): a text where a number belongs, a number out of
// the field's range, a list where a value belongs. Texts are copied as they
// are; an object or list in a text field is kept as its JSON text (the
// match-log members travel so).

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/RecordType.h"

class JsonFieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace JsonFields {

// `record` points to an object of the class `type` describes. An `object`
// that is not a JSON object throws.
void Read(const RecordType& type, void* record, const nlohmann::json& object);

template <DeclaredRecord T>
void Read(T& record, const nlohmann::json& object) {
  Read(T::Type(), static_cast<void*>(&record), object);
}

// Row text parsed; a discarded value (`is_discarded()`) when it is no JSON.
// The parser is compiled here once rather than in every reader of rows.
nlohmann::json Parse(const std::string& text);

// The member under `key` of an object; null when absent or JSON null.
const nlohmann::json* Member(const nlohmann::json& parent, const char* key);
// The same, and JsonFieldError when it is there but not an object.
// JsonFieldError when it is there but not an object.
const nlohmann::json* Object(const nlohmann::json& parent, const char* key);
// The text under `key`: empty when absent or null, JsonFieldError when it
// is not text.
std::string Text(const nlohmann::json& parent, const char* key);

}  // namespace JsonFields
