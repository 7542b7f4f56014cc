#pragma once
// Where the lines of a text break: at every '\n' and, for a text that wraps,
// before the word that would run past the width it has. A word longer than
// a whole line breaks between its characters. The spaces a line wrapped at
// belong to neither line, so a wrapped line aligns by its words; spaces the
// text starts a line with (after '\n') are kept. Every line holds at least
// one character, however narrow the width.
//
// Widths come from the caller's advances, so the face's layout and a
// measure without a face break the same way.

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// The next code point of `text` from `i`, which moves past it; bytes that
// are not UTF-8 read as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& i);

// The bytes [begin, end) of the text one line shows.
struct TextLine {
  size_t begin = 0;
  size_t end = 0;
  friend bool operator==(const TextLine&, const TextLine&) = default;
};

// Breaks `text` into `out` (cleared first, its room kept); without
// `wrap_width` only at '\n'. `advance_of(code)` is a code point's width, or
// `advance_of(code, at)` with the byte it starts at (a rich text's sizes
// differ along it).
template <typename AdvanceOf>
void BreakLines(std::string_view text, std::optional<float> wrap_width, AdvanceOf&& advance_of,
                std::vector<TextLine>& out) {
  out.clear();
  size_t begin = 0;
  float width = 0.0f;     // of the line from `begin`
  bool has_ink = false;   // the line holds a character other than a space
  bool in_spaces = false;  // after the line's ink, in a run of spaces
  // The last place the line can wrap: the end of the ink before a run of
  // spaces, and the word after it.
  bool can_wrap = false;
  size_t ink_end = 0;
  size_t word_begin = 0;
  float width_before_word = 0.0f;
  size_t i = 0;
  while (i < text.size()) {
    const size_t at = i;
    const char32_t code = NextCodePoint(text, i);
    if (code == U'\n') {
      out.push_back({begin, at});
      begin = i;
      width = 0.0f;
      has_ink = in_spaces = can_wrap = false;
      continue;
    }
    float advance = 0.0f;
    if constexpr (std::is_invocable_v<AdvanceOf, char32_t, size_t>) {
      advance = static_cast<float>(advance_of(code, at));
    } else {
      advance = static_cast<float>(advance_of(code));
    }
    if (code == U' ') {
      // Spaces never wrap a line themselves: they may hang past its edge.
      if (has_ink && !in_spaces) {
        ink_end = at;
        in_spaces = true;
      }
      width += advance;
      continue;
    }
    if (in_spaces) {
      in_spaces = false;
      can_wrap = true;
      word_begin = at;
      width_before_word = width;
    }
    if (wrap_width && has_ink && width + advance > *wrap_width) {
      if (can_wrap) {
        out.push_back({begin, ink_end});
        begin = word_begin;
        width -= width_before_word;
      } else {
        out.push_back({begin, at});
        begin = at;
        width = 0.0f;
      }
      can_wrap = false;
    }
    has_ink = true;
    width += advance;
  }
  out.push_back({begin, text.size()});
}

}  // namespace engine
