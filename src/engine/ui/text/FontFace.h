#pragma once
// A font file read with FreeType, at any pixel size: each glyph's advance
// and box, the line height and the glyph's coverage (how much of each pixel
// it covers). Layout (`LayoutText`) and drawing take their numbers from the
// same face, so a text is drawn where its layout says.
//
// A face may have fallbacks, asked in order, glyph by glyph, for a code
// point it has no glyph for (a Latin face falls back on a Korean one): the
// glyph's metrics and coverage are the fallback's, the line's ascent and
// height stay this face's. A code point no face has is a missing glyph: it
// keeps a box of its own (drawn as an outlined box) and a half-size
// advance, so the text around it stays where it would be.
//
// Metrics are kept per size and code point once asked for; main thread only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/text/TextAnchor.h"
#include "engine/ui/text/TextLines.h"

namespace engine {

struct GlyphMetrics {
  bool present = false;  // the face has a glyph for the code point
  int advance = 0;       // pixels the pen moves on
  int left = 0;          // the box's left edge from the pen
  int top = 0;           // the box's top edge above the baseline
  int width = 0;
  int height = 0;
};

class FontFace {
 public:
  // nullptr with the reason in `error` when the file is not a font.
  static std::shared_ptr<FontFace> Open(const std::filesystem::path& file, std::string& error);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Sizes below 1 are taken as 1.
  const GlyphMetrics& Metrics(int pixel_size, char32_t code);
  int Ascent(int pixel_size);
  int LineHeight(int pixel_size);
  // The glyph's coverage, `width * height` bytes (0 none .. 255 full) from
  // the top row down; empty for a missing glyph or one with no pixels.
  // Valid until the next call.
  const std::vector<uint8_t>& Coverage(int pixel_size, char32_t code);

  const std::filesystem::path& file() const { return file_; }

  // Asked after this face and the fallbacks added before it; a face is not
  // its own fallback.
  void AddFallback(std::shared_ptr<FontFace> face);
  const std::vector<std::shared_ptr<FontFace>>& fallbacks() const { return fallbacks_; }
  // Whether this face itself (no fallback) has a glyph for the code point.
  bool HasOwnGlyph(char32_t code) const;

 private:
  struct Library;
  struct SizeMetrics {
    int ascent = 0;
    int line_height = 0;
  };
  FontFace() = default;
  // Makes the size FreeType's current one; false when the face refuses it.
  bool UseSize(int pixel_size);
  const SizeMetrics& Sizes(int pixel_size);
  GlyphMetrics Missing(int pixel_size);
  // The fallback that draws the code point, or nullptr (this face or none).
  FontFace* FallbackFor(char32_t code) const;

  std::unique_ptr<Library> library_;
  std::filesystem::path file_;
  int current_size_ = 0;
  std::map<int, SizeMetrics> sizes_;
  std::map<std::pair<int, char32_t>, GlyphMetrics> glyphs_;
  std::vector<uint8_t> coverage_;
  std::vector<std::shared_ptr<FontFace>> fallbacks_;
};

// One glyph of a laid-out text: its code point, the pen's point on the
// baseline (the space of the rectangle given, y up, whole units), its
// metrics and the face and size they are of.
struct PlacedGlyph {
  char32_t code = 0;
  int x = 0;
  int y = 0;
  GlyphMetrics metrics;
  FontFace* face = nullptr;  // the face it is drawn from
  int pixel_size = 0;
  int span = -1;  // a rich text's span it belongs to (RichTextTags.h); -1 for a plain text
};

// Lays the UTF-8 text out in `rect` at `pixel_size`, lines broken at '\n'
// (and, with `wrap`, where a word would run past the rectangle's width) and
// aligned as `alignment` says; `out` is cleared first and keeps its
// capacity. Bytes that are not UTF-8 read as U+FFFD.
void LayoutText(FontFace& face, std::string_view utf8, int pixel_size, TextAnchor alignment, const Rect& rect,
                std::vector<PlacedGlyph>& out, bool wrap = false);

// The lines of the text at `pixel_size`, wrapped at `wrap_width` when given.
void BreakLines(FontFace& face, std::string_view utf8, int pixel_size, std::optional<float> wrap_width,
                std::vector<TextLine>& out);

// The same layout with the lines already broken (at another size, say, so
// that a drawing at any scale breaks where the layout measured).
void LayoutLines(FontFace& face, std::string_view utf8, const std::vector<TextLine>& lines, int pixel_size,
                 TextAnchor alignment, const Rect& rect, std::vector<PlacedGlyph>& out);

}  // namespace engine
