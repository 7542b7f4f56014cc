/*
 * Measures and places text whose spans differ in size and face. Lines are broken at scale 1, then
 * measured and placed at the output scale, so the breaks do not depend on that scale. Every line
 * is measured before any glyph is placed, because alignment needs the line widths and the height
 * of the whole block. Spans are expected in text order, covering the plain text without gaps; with
 * no spans there is nothing to place.
 */
#include "engine/ui/text/RichTextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

FontFace& FontFaces::For(const RichTextStyle& style) const {
  if (style.bold && style.italic && bold_italic != nullptr) return *bold_italic;
  if (style.bold && bold != nullptr) return *bold;
  if (style.italic && italic != nullptr) return *italic;
  return *regular;
}

int SpanPixels(const RichTextSpan& span, float scale) {
  return std::max(1, static_cast<int>(std::lround(span.style.size * scale)));
}

// A letter of 12 on a screen 1080 wide gives 24 units.
float LeastLetterSize(float letter, float screen_width) { return screen_width * letter / 540.0f; }

void RaiseToLeast(std::vector<RichTextSpan>& spans, float least) {
  for (RichTextSpan& span : spans) span.style.size = std::max(span.style.size, least);
}

namespace {

// Walks the spans along the plain text, which is read forwards.
class SpanCursor {
 public:
  explicit SpanCursor(const std::vector<RichTextSpan>& spans) : spans_(spans) {}
  // The index of the span holding byte `at`, at or past the last one asked.
  int At(size_t at) {
    // A step backwards starts the search again from the first span; steps forward resume where the
    // last one stopped, so one pass over the text walks the spans once.
    if (at < last_at_) index_ = 0;
    last_at_ = at;
    while (index_ + 1 < spans_.size() && spans_[index_].end <= at) ++index_;
    return static_cast<int>(index_);
  }

 private:
  const std::vector<RichTextSpan>& spans_;
  size_t index_ = 0;
  size_t last_at_ = 0;
};

struct LineMetrics {
  int width = 0;
  int ascent = 0;
  int height = 0;
};

LineMetrics MeasureLine(const FontFaces& faces, std::string_view plain, const std::vector<RichTextSpan>& spans,
                        const TextLine& line, float scale) {
  SpanCursor cursor(spans);
  LineMetrics m;
  // An empty line is as tall as the style it starts in.
  const RichTextSpan& first = spans[static_cast<size_t>(cursor.At(line.begin))];
  // For an empty line at the very end of the text the cursor stays on the last span, which gives
  // the line its height.
  FontFace& first_face = faces.For(first.style);
  m.ascent = first_face.Ascent(SpanPixels(first, scale));
  m.height = first_face.LineHeight(SpanPixels(first, scale));
  for (size_t i = line.begin; i < line.end;) {
    const RichTextSpan& span = spans[static_cast<size_t>(cursor.At(i))];
    FontFace& face = faces.For(span.style);
    const int px = SpanPixels(span, scale);
    // NextCodePoint moves i on, so the span had to be looked up first, at the glyph's first byte.
    m.width += face.Metrics(px, NextCodePoint(plain, i)).advance;
    m.ascent = std::max(m.ascent, face.Ascent(px));
    m.height = std::max(m.height, face.LineHeight(px));
  }
  return m;
}

// A line wider than the room leaves a negative remainder and, when centred, sticks out on both
// sides: room 100 and width 120 start 10 units left of the edge.
int LineStart(const Rect& rect, int width, TextAnchor alignment) {
  const int left = static_cast<int>(std::floor(rect.xMin()));
  const int room = static_cast<int>(std::floor(rect.width));
  switch (HorizontalOf(alignment)) {
    case 0:
      return left;
    case 1:
      return left + (room - width) / 2;
    default:
      return left + room - width;
  }
}

// y runs up, so the block hangs down from the value returned. For a top of 100, a room of 100 and
// a block of 40, the middle case gives 70 and the bottom case 40.
int BlockTop(const Rect& rect, int block_height, TextAnchor alignment) {
  const int top = static_cast<int>(std::floor(rect.yMax()));
  const int room = static_cast<int>(std::floor(rect.height));
  switch (VerticalOf(alignment)) {
    case 0:
      return top;
    case 1:
      return top - (room - block_height) / 2;
    default:
      return top - room + block_height;
  }
}

}  // namespace

void BreakRichLines(const FontFaces& faces, std::string_view plain, const std::vector<RichTextSpan>& spans,
                    std::optional<float> wrap_width, std::vector<TextLine>& out) {
  // ParseRichText makes no spans only when the plain text is empty, and that still counts as one
  // line.
  if (spans.empty()) {
    out.assign(1, TextLine{0, plain.size()});
    return;
  }
  SpanCursor cursor(spans);
  BreakLines(
      plain, wrap_width,
      [&](char32_t code, size_t at) {
        const RichTextSpan& span = spans[static_cast<size_t>(cursor.At(at))];
        return faces.For(span.style).Metrics(SpanPixels(span, 1.0f), code).advance;
      },
      out);
}

int RichBlockHeight(const FontFaces& faces, std::string_view plain, const std::vector<RichTextSpan>& spans,
                    const std::vector<TextLine>& lines, float scale) {
  if (spans.empty()) return 0;
  int height = 0;
  for (const TextLine& line : lines) height += MeasureLine(faces, plain, spans, line, scale).height;
  return height;
}

void LayoutRichLines(const FontFaces& faces, std::string_view plain, const std::vector<RichTextSpan>& spans,
                     const std::vector<TextLine>& lines, float scale, TextAnchor alignment, const Rect& rect,
                     std::vector<PlacedGlyph>& out) {
  out.clear();
  if (spans.empty()) return;
  // Kept from call to call: laying out allocates nothing once warm.
  static std::vector<LineMetrics> measured;
  measured.clear();
  int block_height = 0;
  for (const TextLine& line : lines) {
    measured.push_back(MeasureLine(faces, plain, spans, line, scale));
    block_height += measured.back().height;
  }
  int line_top = BlockTop(rect, block_height, alignment);
  SpanCursor cursor(spans);
  for (size_t n = 0; n < lines.size(); ++n) {
    const LineMetrics& m = measured[n];
    // With the line top at 100, an ascent of 16 and a height of 20, the baseline is 84 and the
    // next line starts at 80.
    const int baseline = line_top - m.ascent;
    int x = LineStart(rect, m.width, alignment);
    for (size_t i = lines[n].begin; i < lines[n].end;) {
      const int span_index = cursor.At(i);
      const RichTextSpan& span = spans[static_cast<size_t>(span_index)];
      FontFace& face = faces.For(span.style);
      const int px = SpanPixels(span, scale);
      const char32_t code = NextCodePoint(plain, i);
      const GlyphMetrics& g = face.Metrics(px, code);
      out.push_back({code, x, baseline, g, &face, px, span_index});
      x += g.advance;
    }
    line_top -= m.height;
  }
}

}  // namespace engine
