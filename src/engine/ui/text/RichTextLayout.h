#pragma once
// Laying out a rich text: its plain text in the spans its tags made
// (RichTextTags.h), each span at its own size and in its own face. Lines
// break where the text's own units say (as a plain text's do), then are
// laid out at the output's pixels. A line is as tall as its tallest glyph's
// face says, and the baselines of its glyphs line up.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/RichTextTags.h"
#include "engine/ui/text/TextAnchor.h"
#include "engine/ui/text/TextLines.h"

namespace engine {

// The faces a text is drawn in: its regular face and, where the font has
// them, its bold, italic and bold italic ones. A style whose face is
// missing takes the nearest one there is (bold italic: bold, then italic),
// down to the regular face.
struct FontFaces {
  FontFace* regular = nullptr;
  FontFace* bold = nullptr;
  FontFace* italic = nullptr;
  FontFace* bold_italic = nullptr;
  FontFace& For(const RichTextStyle& style) const;
};

// The lines of the plain text, each span measured at its size rounded to
// whole units, wrapped at `wrap_width` (those units) when given.
void BreakRichLines(const FontFaces& faces, std::string_view plain, const std::vector<RichTextSpan>& spans,
                    std::optional<float> wrap_width, std::vector<TextLine>& out);

// The glyphs of those lines in `rect` (y up, output pixels), each span at
// its size times `scale` pixels, aligned as `alignment` says; `out` is
// cleared first and keeps its room. Each glyph names its span.
void LayoutRichLines(const FontFaces& faces, std::string_view plain, const std::vector<RichTextSpan>& spans,
                     const std::vector<TextLine>& lines, float scale, TextAnchor alignment, const Rect& rect,
                     std::vector<PlacedGlyph>& out);

// The height of those lines laid out at `scale`.
int RichBlockHeight(const FontFaces& faces, std::string_view plain, const std::vector<RichTextSpan>& spans,
                    const std::vector<TextLine>& lines, float scale);

// A span's size in whole pixels at `scale`, at least 1.
int SpanPixels(const RichTextSpan& span, float scale);

// The least letter a reader reads, in pixels of a picture 540 wide; and
// `letter` such pixels in the units of a screen `screen_width` wide. The
// drawing draws no letter smaller (a reader's least font size), whatever
// size its text or its tags ask for: the scene keeps the sizes asked for.
inline constexpr float kLeastLetter = 12.0f;
float LeastLetterSize(float letter, float screen_width);

// Every span raised to at least `least`, in the text's own units.
void RaiseToLeast(std::vector<RichTextSpan>& spans, float least);

}  // namespace engine
