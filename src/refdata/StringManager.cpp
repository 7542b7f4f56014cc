/*
 * Looks up localized texts by key and fills numbered places in them. A look-up finds the row, then
 * takes its text in the current language, which all callers share; a missing row gives an empty
 * string. FormatUIString chains the two steps, passing the text found for a code to Format.
 */
#include "refdata/StringManager.h"

#include "foundation/Util.h"
#include "refdata/RefString.h"
#include "refdata/RefUIString.h"

namespace {
int32_t g_language = StringManager::en;

// Index of a place "{n}" starting at format[open], and its length, or -1.
int32_t PlaceIndex(std::string_view format, size_t open, size_t& length) {
  size_t i = open + 1;
  int64_t index = 0;
  // The limit on index ends the loop long before the sum can overflow; an eighth significant digit
  // is left unread and fails the brace test below.
  while (i < format.size() && format[i] >= '0' && format[i] <= '9' && index < 1000000) {
    index = index * 10 + (format[i] - '0');
    ++i;
  }
  // Turns down "{}", an unclosed "{1" and "{0:N}".
  if (i == open + 1 || i >= format.size() || format[i] != '}') return -1;
  // Counts both braces: "{12}" has length 4.
  length = i - open + 1;
  return static_cast<int32_t>(index);
}
}  // namespace

void StringManager::SetLanguage(int32_t language) { g_language = language; }
int32_t StringManager::language() { return g_language; }

std::string StringManager::FindString(int32_t type, int32_t id) {
  const RefString* row = RefString::FindString(type, id);
  return row == nullptr ? std::string() : row->Text(g_language);
}

std::string StringManager::FindUIString(std::string_view code) { return FindUIString(Util::MakeHashCode(code)); }

std::string StringManager::FindUIString(int32_t code_hash) {
  const RefUIString* row = RefUIString::FindString(code_hash);
  return row == nullptr ? std::string() : row->Text(g_language);
}

std::string StringManager::FormatUIString(std::string_view code, const std::vector<std::string>& args) {
  return Format(FindUIString(code), args);
}

std::string StringManager::Format(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    const char ch = format[i];
    // Doubled braces are tested before places, so "{{0}}" comes out as "{0}" and is not filled.
    if ((ch == '{' || ch == '}') && i + 1 < format.size() && format[i + 1] == ch) {
      out += ch;
      ++i;
      continue;
    }
    size_t length = 0;
    const int32_t index = ch == '{' ? PlaceIndex(format, i, length) : -1;
    if (index >= 0 && static_cast<size_t>(index) < args.size()) {
      out += args[index];
      // One less than the length, because the loop's own step passes the closing brace.
      i += length - 1;
    } else {
      // For an unfilled place only the brace is copied here; its digits follow as ordinary
      // characters.
      out += ch;
    }
  }
  return out;
}
