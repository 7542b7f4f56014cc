#pragma once
// The interface's texts carry the text package's rich-text tags
// ("<size=14>", "<color=#FFAF47FF>", "</b>", "<I>"). Tag names are matched
// whatever their case. A '<' that opens no known tag ("<3", "a < b") stays
// a character.
//
// `ParseRichText` takes the tags out and says how each stretch of what is
// left is drawn: its size (absolute, "150%", "+2", "-2", "1.5em", "12px"),
// its colour ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", the hex without '#',
// or a quoted or bare name such as "red"), bold and italic; tags nest, and
// a closing tag ends the innermost open one of its name. A size or colour
// whose value cannot be read is still taken out, and changes nothing. The
// other known tags (underline, marks, fonts...) are taken out and drawn
// plain.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

// How a stretch of a rich text is drawn: the tags' say over the text's own.
struct RichTextStyle {
  float size = 0.0f;            // in the text's units
  std::optional<Color> color;   // none keeps the text's colour
  bool bold = false;
  bool italic = false;
  friend bool operator==(const RichTextStyle&, const RichTextStyle&) = default;
};

// The bytes [begin, end) of the plain text drawn in one style.
struct RichTextSpan {
  size_t begin = 0;
  size_t end = 0;
  RichTextStyle style;
  friend bool operator==(const RichTextSpan&, const RichTextSpan&) = default;
};

// `text` without its known tags into `plain`, and the spans that cover it
// in order, none empty, into `spans` (both cleared first, their room kept).
// `base_size` is the text's own font size.
void ParseRichText(std::string_view text, float base_size, std::string& plain, std::vector<RichTextSpan>& spans);

// `text` without its known tags, into `out` (cleared first, its room kept).
void StripRichTextTags(std::string_view text, std::string& out);

// The span holding byte `at` of the plain text (spans in order, as parsed);
// the last one past the end.
const RichTextSpan& SpanAt(const std::vector<RichTextSpan>& spans, size_t at);

}  // namespace engine
