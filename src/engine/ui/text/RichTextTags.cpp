/*
 * Turns marked-up text into plain text plus spans of equal style. ParseRichText walks the bytes;
 * at a '<' it asks ReadTag for a known tag, which updates the open tags and so the current style,
 * and it copies everything else. StripRichTextTags uses the same ReadTag, so both give the same
 * plain text. Spans count bytes of the plain text, follow each other without gaps and are never
 * empty, which SpanAt relies on for its binary search.
 */
#include "engine/ui/text/RichTextTags.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace engine {
namespace {

// The tags the interface's texts use; each may close ("</b>") and the valued
// ones take "=value".
constexpr std::array<std::string_view, 14> kTagNames = {"b",     "i",      "u",    "s",     "size",  "color",  "sup",
                                                          "sub",  "mark",   "alpha", "font",  "nobr",  "voffset", "material"};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// One known tag at the start of a rest of the text.
struct Tag {
  size_t length = 0;  // of "<...>"; 0: no known tag here
  std::string_view name;  // lower case, from kTagNames
  bool closing = false;
  std::string_view value;  // after '=', quotes taken off
};

// The rest must start with '<'. A length of 0 tells the caller to keep that character as text, as
// happens when no '>' follows or the name is unknown.
Tag ReadTag(std::string_view rest) {
  Tag tag;
  const size_t close = rest.find('>');
  if (close == std::string_view::npos) return tag;
  std::string_view inner = rest.substr(1, close - 1);
  if (!inner.empty() && inner.front() == '/') {
    tag.closing = true;
    inner.remove_prefix(1);
  }
  const size_t equals = inner.find('=');
  const std::string_view name = inner.substr(0, equals);
  // The name points at the table's lower-case entry, so Apply can compare it directly whatever
  // case the text used.
  for (std::string_view known : kTagNames) {
    if (SameLetters(name, known)) tag.name = known;
  }
  if (tag.name.empty()) return tag;
  if (equals != std::string_view::npos) {
    tag.value = inner.substr(equals + 1);
    if (tag.value.size() >= 2 && (tag.value.front() == '"' || tag.value.front() == '\'') &&
        tag.value.back() == tag.value.front()) {
      tag.value = tag.value.substr(1, tag.value.size() - 2);
    }
  }
  tag.length = close + 1;
  return tag;
}

int HexDigit(char c) {
  c = Lower(c);
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Three or four digits are doubled, so f80 reads as ff8800, that is 255, 136, 0. Without alpha
// digits the colour is opaque.
std::optional<Color> HexColor(std::string_view hex) {
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
  const bool short_form = hex.size() <= 4;
  std::array<int, 4> bytes{0, 0, 0, 255};
  const size_t channels = short_form ? hex.size() : hex.size() / 2;
  for (size_t c = 0; c < channels; ++c) {
    const int hi = HexDigit(hex[short_form ? c : 2 * c]);
    const int lo = HexDigit(hex[short_form ? c : 2 * c + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[c] = hi * 16 + lo;
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<Color> ReadColor(std::string_view value) {
  static constexpr struct {
    std::string_view name;
    Color color;
  } kNamed[] = {
      {"black", Color::FromBytes(0, 0, 0)},        {"blue", Color::FromBytes(0, 0, 255)},
      {"green", Color::FromBytes(0, 255, 0)},      {"orange", Color::FromBytes(255, 128, 0)},
      {"purple", Color::FromBytes(160, 32, 240)},  {"red", Color::FromBytes(255, 0, 0)},
      {"white", Color::FromBytes(255, 255, 255)},  {"yellow", Color::FromBytes(255, 255, 0)},
  };
  for (const auto& named : kNamed) {
    if (SameLetters(value, named.name)) return named.color;
  }
  // Names are tried first; the '#' is optional, so ff0000 and #ff0000 are the same colour.
  if (!value.empty() && value.front() == '#') value.remove_prefix(1);
  return HexColor(value);
}

// Relative forms count from the text's base size, not from an enclosing size tag. With a base of
// 20, +4 gives 24, -4 gives 16, 150% and 1.5em give 30, and 18px gives 18.
std::optional<float> ReadSize(std::string_view value, float base_size) {
  enum class Kind { Absolute, Relative, Percent, Em } kind = Kind::Absolute;
  if (!value.empty() && (value.front() == '+' || value.front() == '-')) kind = Kind::Relative;
  // std::from_chars does not accept a leading plus, but reads a minus as part of the number.
  if (!value.empty() && value.front() == '+') value.remove_prefix(1);
  if (value.ends_with('%')) {
    kind = Kind::Percent;
    value.remove_suffix(1);
  } else if (value.size() >= 2 && SameLetters(value.substr(value.size() - 2), "em")) {
    kind = Kind::Em;
    value.remove_suffix(2);
  } else if (value.size() >= 2 && SameLetters(value.substr(value.size() - 2), "px")) {
    value.remove_suffix(2);
  }
  float number = 0.0f;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  float size = number;
  switch (kind) {
    case Kind::Relative:
      size = base_size + number;
      break;
    case Kind::Percent:
      size = base_size * number / 100.0f;
      break;
    case Kind::Em:
      size = base_size * number;
      break;
    case Kind::Absolute:
      break;
  }
  // Written as a negation so that NaN is refused along with zero and negative sizes.
  if (!(size > 0.0f)) return std::nullopt;
  return size;
}

// The open tags, innermost last.
struct OpenTags {
  std::vector<float> sizes;
  std::vector<Color> colors;
  int bold = 0;
  int italic = 0;

  RichTextStyle Style(float base_size) const {
    RichTextStyle style;
    style.size = sizes.empty() ? base_size : sizes.back();
    if (!colors.empty()) style.color = colors.back();
    style.bold = bold > 0;
    style.italic = italic > 0;
    return style;
  }

  // Known tags other than the four handled here change no style, yet are still taken out of the
  // text.
  void Apply(const Tag& tag, float base_size) {
    if (tag.name == "b") {
      // The floor of 0 keeps a stray closing tag from cancelling a later opening one.
      bold = std::max(0, bold + (tag.closing ? -1 : 1));
    } else if (tag.name == "i") {
      italic = std::max(0, italic + (tag.closing ? -1 : 1));
    } else if (tag.name == "size") {
      if (tag.closing) {
        if (!sizes.empty()) sizes.pop_back();
      } else if (const std::optional<float> size = ReadSize(tag.value, base_size)) {
        sizes.push_back(*size);
      }
    } else if (tag.name == "color") {
      if (tag.closing) {
        if (!colors.empty()) colors.pop_back();
      } else if (const std::optional<Color> color = ReadColor(tag.value)) {
        colors.push_back(*color);
      }
    }
  }
};

}  // namespace

void ParseRichText(std::string_view text, float base_size, std::string& plain, std::vector<RichTextSpan>& spans) {
  // The outputs are cleared before the text is read, so text must not be a view into plain.
  plain.clear();
  spans.clear();
  // Kept from call to call: parsing allocates nothing once warm.
  static OpenTags open;
  open.sizes.clear();
  open.colors.clear();
  open.bold = open.italic = 0;
  RichTextStyle style = open.Style(base_size);
  const auto add = [&](char c) {
    // Styles are compared only when a byte arrives, so a tag pair with nothing inside makes no
    // span, and equal styles on both sides of it share one.
    if (spans.empty() || spans.back().style != style) {
      spans.push_back({plain.size(), plain.size(), style});
    }
    plain.push_back(c);
    spans.back().end = plain.size();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      if (const Tag tag = ReadTag(text.substr(i)); tag.length > 0) {
        open.Apply(tag, base_size);
        style = open.Style(base_size);
        i += tag.length;
        continue;
      }
    }
    // An unknown tag goes through as text, and the search for tags resumes at its second byte.
    add(text[i++]);
  }
}

void StripRichTextTags(std::string_view text, std::string& out) {
  out.clear();
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      if (const size_t tag = ReadTag(text.substr(i)).length; tag > 0) {
        i += tag;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
}

// Needs at least one span. With spans ending at 1 and 3, byte 1 is in the second; byte 3, past the
// end, gives the last.
const RichTextSpan& SpanAt(const std::vector<RichTextSpan>& spans, size_t at) {
  const auto found =
      std::upper_bound(spans.begin(), spans.end(), at, [](size_t byte, const RichTextSpan& s) { return byte < s.end; });
  return found == spans.end() ? spans.back() : *found;
}

}  // namespace engine
