#include "engine/ui/text/RichTextTags.h"

#include <array>

namespace engine {
namespace {

// The tags the interface's texts use; each may close ("</b>") and the valued
// ones take "=value".
constexpr std::array<std::string_view, 14> kTagNames = {"b",     "i",      "u",    "s",     "size",  "color",  "sup",
                                                          "sub",  "mark",   "alpha", "font",  "nobr",  "voffset", "material"};

bool IsTagName(std::string_view name) {
  for (std::string_view known : kTagNames) {
    if (name == known) return true;
  }
  return false;
}

// The length of the known tag at the start of `rest` ("<...>"), 0 if none.
size_t KnownTagLength(std::string_view rest) {
  const size_t close = rest.find('>');
  if (close == std::string_view::npos) return 0;
  std::string_view inner = rest.substr(1, close - 1);
  if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
  inner = inner.substr(0, inner.find('='));
  return IsTagName(inner) ? close + 1 : 0;
}

}  // namespace

void StripRichTextTags(std::string_view text, std::string& out) {
  out.clear();
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      if (const size_t tag = KnownTagLength(text.substr(i)); tag > 0) {
        i += tag;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
}

}  // namespace engine
