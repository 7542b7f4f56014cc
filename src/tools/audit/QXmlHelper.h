#pragma once
// Lists of plain records kept as XML files, by the records' declared fields:
// the document element is named after the record class, one "Values" element
// per record, inside it one element per field in declaration order holding
// the field's text ("True"/"False" for flags). No schema, version or
// checksum. The operator tools keep their checked lists with it.
//
// Reading takes every "Values" element of the document, at any depth, as a
// record; a field whose element is missing or whose text does not parse
// keeps its default. A document type declaration (and with it any entity)
// is refused, so a file can never expand into more than it holds.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/RecordType.h"

namespace QXmlHelper {

// One element of a read document: its name, its own text (outside its
// children) and its child elements.
struct Element {
  std::string name;
  std::string text;
  std::vector<std::unique_ptr<Element>> children;
};
// The element's text with its descendants', in document order.
std::string InnerText(const Element& e);

// The document's root element, or none with the reason in *error (not
// well-formed, a declaration refused, too deep or too large).
std::unique_ptr<Element> Parse(std::string_view bytes, std::string* error);

// The whole file text for these records of `type`.
std::string Write(const RecordType& type, const std::vector<const void*>& records);
// Appends one element per field of `record` to `out` (the inside of a
// "Values" element).
void SetValue(const RecordType& type, const void* record, std::string& out);
// The records of `type` the document holds, made by the class's constructor.
std::vector<std::shared_ptr<void>> Read(const RecordType& type, const Element& root);

// The file written in one piece (a temporary file renamed over it); false
// when it could not be, the earlier file kept.
bool SaveRecords(const RecordType& type, const std::vector<const void*>& records, const std::filesystem::path& path);

// None when the file does not exist or does not read as a list (logged): the
// caller then has no saved list.
std::optional<std::vector<std::shared_ptr<void>>> LoadRecords(const RecordType& type,
                                                              const std::filesystem::path& path);

template <DeclaredRecord T>
bool SaveValue_List(const std::vector<T>& list, const std::filesystem::path& path) {
  std::vector<const void*> records;
  records.reserve(list.size());
  for (const T& t : list) records.push_back(&t);
  return SaveRecords(T::Type(), records, path);
}

template <DeclaredRecord T>
bool SaveValue(const T& value, const std::filesystem::path& path) {
  return SaveRecords(T::Type(), {&value}, path);
}

template <DeclaredRecord T>
std::optional<std::vector<T>> LoadValue_List(const std::filesystem::path& path) {
  std::optional<std::vector<std::shared_ptr<void>>> read = LoadRecords(T::Type(), path);
  if (!read.has_value()) return std::nullopt;
  std::vector<T> list;
  list.reserve(read->size());
  for (const std::shared_ptr<void>& r : *read) list.push_back(*std::static_pointer_cast<T>(r));
  return list;
}

}  // namespace QXmlHelper
