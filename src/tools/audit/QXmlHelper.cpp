/*
 * Converts between records and XML text, driven by the field list of a RecordType instead of code
 * per class. Writing runs from SaveRecords through Write and SetValue to FieldText, which escapes
 * strings. Reading runs from LoadRecords to Parse, where expat callbacks build an Element tree by
 * way of a ParseState, and then to Read, which looks up the "Values" elements and fills fields by
 * name. The size, depth and element limits apply to reading only.
 */
#include "tools/audit/QXmlHelper.h"

#include <expat.h>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"

namespace QXmlHelper {
namespace {

// Far beyond any list the tools keep; a file past these is not one of ours.
constexpr size_t kMaxBytes = 16u << 20;
// Also bounds the recursion of AppendInner, and of the nested destructors, for a tree that came
// from Parse.
constexpr size_t kMaxDepth = 64;
constexpr size_t kMaxElements = 1u << 20;

// Works on one input character at a time, so the "&" of an added entity is not escaped again:
// "a<b" becomes "a&lt;b".
void Escape(std::string_view text, std::string& out) {
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
}

// T must be the type that f.kind stands for, since the cast is unchecked. The const is dropped
// because address() takes a plain pointer; FieldText only reads through the result, while SetField
// writes and starts from a non-const record.
template <class T>
T& At(const FieldInfo& f, const void* record) {
  return *static_cast<T*>(f.address(const_cast<void*>(record)));
}

// The field's ordinary text form; kinds the lists never hold write nothing.
void FieldText(const FieldInfo& f, const void* record, std::string& out) {
  switch (f.kind) {
    case FieldKind::Int32: out += std::to_string(At<int32_t>(f, record)); break;
    case FieldKind::UInt32: out += std::to_string(At<uint32_t>(f, record)); break;
    case FieldKind::Int16: out += std::to_string(At<int16_t>(f, record)); break;
    case FieldKind::UInt8: out += std::to_string(At<uint8_t>(f, record)); break;
    case FieldKind::Int64: out += std::to_string(At<int64_t>(f, record)); break;
    case FieldKind::Float: out += fmt::format("{}", At<float>(f, record)); break;
    case FieldKind::Double: out += fmt::format("{}", At<double>(f, record)); break;
    case FieldKind::Bool: out += At<bool>(f, record) ? "True" : "False"; break;
    case FieldKind::String: Escape(At<std::string>(f, record), out); break;
    default: break;
  }
}

// The casts to unsigned char matter for text beyond ASCII: isspace is undefined for negative char
// values.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())) != 0) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())) != 0) s.remove_suffix(1);
  return s;
}

template <class T>
bool ParseInteger(std::string_view text, T& value) {
  std::string_view s = Trimmed(text);
  // from_chars accepts neither leading blanks nor a plus sign, so both are removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be used up: "12x" is refused, and so is a number too large for T. The
  // caller's value is then untouched, which is how a field keeps its default.
  if (ec != std::errc{} || end != s.data() + s.size()) return false;
  value = v;
  return true;
}

bool ParseBool(std::string_view text, bool& value) {
  const std::string_view s = Trimmed(text);
  // Only the text is lowered, so `word` must be given in lower case. "True", as FieldText writes
  // it, and " TRUE " both match "true".
  const auto equals = [&](std::string_view word) {
    if (s.size() != word.size()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(s[i])) != word[i]) return false;
    }
    return true;
  };
  if (equals("true")) value = true;
  else if (equals("false")) value = false;
  else return false;
  return true;
}

// Converts by the field's type as the lists were always read: 32-bit and
// 64-bit integers, texts and flags; other fields keep their defaults, as do
// texts that do not parse.
void SetField(const FieldInfo& f, void* record, const std::string& text) {
  switch (f.kind) {
    case FieldKind::Int32: ParseInteger(text, At<int32_t>(f, record)); break;
    case FieldKind::UInt32: {
      int32_t v = 0;
      if (ParseInteger(text, v)) At<uint32_t>(f, record) = static_cast<uint32_t>(v);
      break;
    }
    // Strings are taken whole; unlike numbers and flags they are not trimmed.
    case FieldKind::String: At<std::string>(f, record) = text; break;
    case FieldKind::Int64: ParseInteger(text, At<int64_t>(f, record)); break;
    case FieldKind::Bool: ParseBool(text, At<bool>(f, record)); break;
    default: break;
  }
}

// State shared by the expat callbacks. `root` owns the tree, while `open` holds plain pointers to
// the elements not yet closed, outermost first. They stay valid as child lists grow, because each
// element has its own allocation.
struct ParseState {
  XML_Parser parser = nullptr;
  std::unique_ptr<Element> root;
  std::vector<Element*> open;
  size_t elements = 0;
  std::string error;

  void Stop(std::string reason) {
    // The first reason wins, as expat may still deliver a callback after a stop. XML_FALSE makes
    // the stop final, and XML_Parse then returns an error.
    if (error.empty()) error = std::move(reason);
    XML_StopParser(parser, XML_FALSE);
  }
};

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char**) {
  auto& st = *static_cast<ParseState*>(data);
  // Tested before the push: 64 elements may be open at once, and the 65th is refused.
  if (st.open.size() >= kMaxDepth) return st.Stop("elements nested too deep");
  if (++st.elements > kMaxElements) return st.Stop("too many elements");
  auto e = std::make_unique<Element>();
  e->name = name;
  // Taken before the move below empties `e`.
  Element* raw = e.get();
  if (st.open.empty()) {
    st.root = std::move(e);
  } else {
    st.open.back()->children.push_back(std::move(e));
  }
  st.open.push_back(raw);
}

void XMLCALL OnEnd(void* data, const XML_Char*) {
  auto& st = *static_cast<ParseState*>(data);
  // The check matters after a stop in OnStart: for an empty element such as <a/> the end callback
  // can still come, though nothing was pushed for it.
  if (!st.open.empty()) st.open.pop_back();
}

void XMLCALL OnText(void* data, const XML_Char* s, int len) {
  auto& st = *static_cast<ParseState*>(data);
  // Expat may deliver one run of text in several pieces, so it is appended to the innermost open
  // element.
  if (!st.open.empty() && len > 0) st.open.back()->text.append(s, static_cast<size_t>(len));
}

void XMLCALL OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  static_cast<ParseState*>(data)->Stop("a document type declaration is refused");
}

void XMLCALL OnEntity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*,
                      const XML_Char*, const XML_Char*) {
  static_cast<ParseState*>(data)->Stop("an entity declaration is refused");
}

void CollectValues(const Element& e, std::vector<const Element*>& out) {
  // Iteratively, in document order: depth is bounded on reading, but a
  // caller may hand in a tree of its own.
  std::vector<const Element*> stack{&e};
  while (!stack.empty()) {
    const Element* cur = stack.back();
    stack.pop_back();
    if (cur->name == "Values") out.push_back(cur);
    // Pushed last child first, so the first child is popped next and document order is kept. The
    // children of a "Values" element are searched too.
    for (auto it = cur->children.rbegin(); it != cur->children.rend(); ++it) stack.push_back(it->get());
  }
}

void AppendInner(const Element& e, std::string& out) {
  out += e.text;
  for (const auto& c : e.children) AppendInner(*c, out);
}

}  // namespace

std::string InnerText(const Element& e) {
  std::string out;
  AppendInner(e, out);
  return out;
}

std::unique_ptr<Element> Parse(std::string_view bytes, std::string* error) {
  const auto fail = [&](std::string reason) -> std::unique_ptr<Element> {
    if (error != nullptr) *error = std::move(reason);
    return nullptr;
  };
  // The limit also keeps the size within int for the cast in the XML_Parse call.
  if (bytes.size() > kMaxBytes) return fail("the file is too large");
  ParseState st;
  // The encoding given here overrides whatever the document declares.
  st.parser = XML_ParserCreate("UTF-8");
  if (st.parser == nullptr) return fail("no parser");
  // The callbacks get the address of this local state, so the parser must not outlive this call.
  XML_SetUserData(st.parser, &st);
  XML_SetElementHandler(st.parser, OnStart, OnEnd);
  XML_SetCharacterDataHandler(st.parser, OnText);
  XML_SetStartDoctypeDeclHandler(st.parser, OnDoctype);
  XML_SetEntityDeclHandler(st.parser, OnEntity);
  XML_SetParamEntityParsing(st.parser, XML_PARAM_ENTITY_PARSING_NEVER);
  const XML_Status status = XML_Parse(st.parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
  std::string reason = st.error;
  // A reason set by a callback goes first, since expat itself would only report an aborted parse.
  // Line and error code must be read before the parser is freed.
  if (status != XML_STATUS_OK && reason.empty()) {
    reason = fmt::format("line {0}: {1}", XML_GetCurrentLineNumber(st.parser),
                         XML_ErrorString(XML_GetErrorCode(st.parser)));
  }
  XML_ParserFree(st.parser);
  if (!reason.empty()) return fail(std::move(reason));
  if (st.root == nullptr) return fail("no document element");
  return std::move(st.root);
}

void SetValue(const RecordType& type, const void* record, std::string& out) {
  for (const FieldInfo& f : type.fields) {
    // A rank of 3 becomes <rank>3</rank>. Names go out unescaped, so they must be valid XML
    // element names.
    out += '<';
    out += f.name;
    out += '>';
    FieldText(f, record, out);
    out += "</";
    out += f.name;
    out += '>';
  }
}

std::string Write(const RecordType& type, const std::vector<const void*>& records) {
  std::string out = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  out += '<';
  out += type.name;
  out += '>';
  for (const void* r : records) {
    out += "<Values>";
    SetValue(type, r, out);
    out += "</Values>";
  }
  out += "</";
  out += type.name;
  out += '>';
  return out;
}

std::vector<std::shared_ptr<void>> Read(const RecordType& type, const Element& root) {
  std::vector<const Element*> values;
  CollectValues(root, values);
  std::vector<std::shared_ptr<void>> records;
  records.reserve(values.size());
  for (const Element* v : values) {
    std::shared_ptr<void> record = type.create();
    for (const FieldInfo& f : type.fields) {
      for (const auto& child : v->children) {
        // The first child with the field's name counts and later ones are ignored. Fields are
        // looked up by name, so their order in the file is free and unknown elements are passed
        // over.
        if (child->name != f.name) continue;
        SetField(f, record.get(), InnerText(*child));
        break;
      }
    }
    records.push_back(std::move(record));
  }
  return records;
}

bool SaveRecords(const RecordType& type, const std::vector<const void*>& records, const std::filesystem::path& path) {
  std::string error;
  if (engine::WriteFileAtomically(path, Write(type, records), &error)) return true;
  engine::LogError("[QXmlHelper] {0} not saved: {1}", path.string(), error);
  return false;
}

std::optional<std::vector<std::shared_ptr<void>>> LoadRecords(const RecordType& type,
                                                              const std::filesystem::path& path) {
  std::error_code ec;
  // A file that is not there is an ordinary case and is not logged, unlike the failures below.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, ec);
  // Checked before reading, so an oversized file is never loaded into memory.
  if (ec || size > kMaxBytes) {
    engine::LogError("[QXmlHelper] {0}: no list (unreadable or too large)", path.string());
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  const std::unique_ptr<Element> root = Parse(bytes, &error);
  if (root == nullptr) {
    engine::LogError("[QXmlHelper] {0}: no list ({1})", path.string(), error);
    return std::nullopt;
  }
  // A document without "Values" elements gives an empty list, which is not the same as none.
  return Read(type, *root);
}

}  // namespace QXmlHelper
