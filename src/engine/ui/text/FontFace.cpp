/*
 * Reads glyph boxes and pixels from a font through FreeType and turns UTF-8 text into lines and
 * placed glyphs. A glyph this face lacks comes from the first fallback that has it, and its
 * metrics are cached here by size and code point. A FreeType face has one active size and one
 * glyph slot, so UseSize runs before a load and the slot is read before the next one. Plain text
 * is laid out as a single span by LayoutRichLines, so plain and rich text share one placement.
 */
#include "engine/ui/text/FontFace.h"

#include "engine/ui/text/RichTextLayout.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace engine {

struct FontFace::Library {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The face belongs to the library, so it is released first. Either pointer may still be null
  // when Open gives up half way.
  ~Library() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// FreeType's 26.6 fixed point, rounded to whole pixels.
int Pixels26_6(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }

int ClampSize(int pixel_size) { return std::max(pixel_size, 1); }

}  // namespace

std::shared_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, std::string& error) {
  // The constructor is private, which rules out std::make_shared. On the early returns below,
  // Library's destructor frees whatever was started.
  std::shared_ptr<FontFace> font(new FontFace());
  font->library_ = std::make_unique<Library>();
  font->file_ = file;
  if (FT_Init_FreeType(&font->library_->library) != 0) {
    error = "FreeType does not start";
    return nullptr;
  }
  if (FT_New_Face(font->library_->library, file.c_str(), 0, &font->library_->face) != 0) {
    error = "not a font file: " + file.string();
    return nullptr;
  }
  return font;
}

FontFace::~FontFace() = default;

// Callers pass at least 1 and current_size_ starts at 0, so the first use does reach FreeType; a
// repeated size skips the call.
bool FontFace::UseSize(int pixel_size) {
  if (current_size_ == pixel_size) return true;
  if (FT_Set_Pixel_Sizes(library_->face, 0, static_cast<FT_UInt>(pixel_size)) != 0) return false;
  current_size_ = pixel_size;
  return true;
}

const FontFace::SizeMetrics& FontFace::Sizes(int pixel_size) {
  auto found = sizes_.find(pixel_size);
  if (found != sizes_.end()) return found->second;
  SizeMetrics m;
  // If the size is refused, both numbers stay 0 and the defaults below apply: size 20 gives a line
  // height of 20 and an ascent of 16.
  if (UseSize(pixel_size)) {
    const FT_Size_Metrics& sm = library_->face->size->metrics;
    m.ascent = Pixels26_6(sm.ascender);
    m.line_height = Pixels26_6(sm.height);
  }
  // A face without size metrics still lays lines out one size apart.
  if (m.line_height <= 0) m.line_height = pixel_size;
  if (m.ascent <= 0) m.ascent = pixel_size * 4 / 5;
  return sizes_.emplace(pixel_size, m).first->second;
}

int FontFace::Ascent(int pixel_size) { return Sizes(ClampSize(pixel_size)).ascent; }

int FontFace::LineHeight(int pixel_size) { return Sizes(ClampSize(pixel_size)).line_height; }

// The box stands on the baseline, since its height equals its top. With size 20 and ascent 16 the
// advance is 10, the width 9, which leaves a pixel before the next glyph, and the top 12.
GlyphMetrics FontFace::Missing(int pixel_size) {
  GlyphMetrics m;
  m.advance = std::max(pixel_size / 2, 2);
  m.left = 0;
  m.width = m.advance - 1;
  m.top = std::max(Sizes(pixel_size).ascent * 3 / 4, 1);
  m.height = m.top;
  return m;
}

// Null and the face itself are ignored. Otherwise the cache is emptied, so references that Metrics
// returned earlier are dead afterwards.
void FontFace::AddFallback(std::shared_ptr<FontFace> face) {
  if (face == nullptr || face.get() == this) return;
  fallbacks_.push_back(std::move(face));
  // Glyphs measured as missing may now be drawn.
  glyphs_.clear();
}

bool FontFace::HasOwnGlyph(char32_t code) const { return FT_Get_Char_Index(library_->face, code) != 0; }

// Only direct fallbacks are asked, and only for glyphs of their own. The face returned therefore
// needs no fallback for the same code, so two faces that name each other do not recurse without
// end.
FontFace* FontFace::FallbackFor(char32_t code) const {
  if (HasOwnGlyph(code)) return nullptr;
  for (const std::shared_ptr<FontFace>& f : fallbacks_) {
    if (f->HasOwnGlyph(code)) return f.get();
  }
  return nullptr;
}

const GlyphMetrics& FontFace::Metrics(int pixel_size, char32_t code) {
  pixel_size = ClampSize(pixel_size);
  const auto key = std::make_pair(pixel_size, code);
  auto found = glyphs_.find(key);
  if (found != glyphs_.end()) return found->second;
  if (FontFace* fallback = FallbackFor(code)) return glyphs_.emplace(key, fallback->Metrics(pixel_size, code)).first->second;
  GlyphMetrics m;
  FT_Face face = library_->face;
  const FT_UInt index = FT_Get_Char_Index(face, code);
  // The order matters: the size is set before loading, and the box is that of the rendered bitmap.
  // A failure at any step gives the missing-glyph box, which is cached too.
  if (index != 0 && UseSize(pixel_size) && FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0 &&
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
    const FT_GlyphSlot slot = face->glyph;
    m.present = true;
    m.advance = Pixels26_6(slot->advance.x);
    m.left = slot->bitmap_left;
    m.top = slot->bitmap_top;
    m.width = static_cast<int>(slot->bitmap.width);
    m.height = static_cast<int>(slot->bitmap.rows);
  } else {
    m = Missing(pixel_size);
  }
  return glyphs_.emplace(key, m).first->second;
}

const std::vector<uint8_t>& FontFace::Coverage(int pixel_size, char32_t code) {
  pixel_size = ClampSize(pixel_size);
  if (FontFace* fallback = FallbackFor(code)) return fallback->Coverage(pixel_size, code);
  coverage_.clear();
  const GlyphMetrics& m = Metrics(pixel_size, code);
  if (!m.present || m.width == 0 || m.height == 0) return coverage_;
  FT_Face face = library_->face;
  // With cached metrics the slot may hold some other glyph, so this one is rendered again.
  if (!UseSize(pixel_size) || FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) return coverage_;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  // The metrics were taken from this very rendering; a bitmap of another
  // shape (another mode) gives no pixels rather than pixels off the box.
  if (static_cast<int>(bitmap.width) != m.width || static_cast<int>(bitmap.rows) != m.height ||
      bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
    return coverage_;
  }
  coverage_.resize(static_cast<size_t>(m.width) * static_cast<size_t>(m.height));
  for (int row = 0; row < m.height; ++row) {
    // Source rows lie pitch bytes apart, which can be more than the width; the copy packs them
    // without gaps.
    const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::copy(src, src + m.width, coverage_.begin() + static_cast<std::ptrdiff_t>(row) * m.width);
  }
  return coverage_;
}

// Needs i below text.size() and moves it on by at least one byte, so a loop over the text ends.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char b0 = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 >> 5) == 0x6) {
    extra = 1;
    cp = b0 & 0x1Fu;
  } else if ((b0 >> 4) == 0xE) {
    extra = 2;
    cp = b0 & 0x0Fu;
  } else if ((b0 >> 3) == 0x1E) {
    extra = 3;
    cp = b0 & 0x07u;
  } else {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    // A sequence cut short (by the end or another lead byte) is one
    // replacement; what cut it is read next.
    if (i + static_cast<size_t>(k) >= text.size() || (byte(i + static_cast<size_t>(k)) >> 6) != 0x2) {
      i += static_cast<size_t>(k);
      return kReplacement;
    }
    // Each continuation byte adds six bits: C3 A9 gives 3 shifted left by six, plus 0x29, which is
    // 0xE9.
    cp = (cp << 6) | (byte(i + static_cast<size_t>(k)) & 0x3Fu);
  }
  i += static_cast<size_t>(extra) + 1;
  // Over-long forms, surrogates and values past Unicode are not text.
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  // i is already past the whole sequence, so C0 80, an over-long zero, yields one replacement, not
  // two.
  if (cp < kLeast[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return kReplacement;
  return cp;
}

void BreakLines(FontFace& face, std::string_view utf8, int pixel_size, std::optional<float> wrap_width,
                std::vector<TextLine>& out) {
  pixel_size = ClampSize(pixel_size);
  BreakLines(utf8, wrap_width, [&](char32_t code) { return face.Metrics(pixel_size, code).advance; }, out);
}

void LayoutText(FontFace& face, std::string_view utf8, int pixel_size, TextAnchor alignment, const Rect& rect,
                std::vector<PlacedGlyph>& out, bool wrap) {
  // Kept from call to call: laying out allocates nothing once warm.
  static std::vector<TextLine> lines;
  BreakLines(face, utf8, pixel_size, wrap ? std::optional<float>(rect.width) : std::nullopt, lines);
  LayoutLines(face, utf8, lines, pixel_size, alignment, rect, out);
}

void LayoutLines(FontFace& face, std::string_view utf8, const std::vector<TextLine>& lines, int pixel_size,
                 TextAnchor alignment, const Rect& rect, std::vector<PlacedGlyph>& out) {
  // One span over the whole text, at the pixel size given.
  static std::vector<RichTextSpan> whole(1);
  whole[0].begin = 0;
  whole[0].end = utf8.size();
  whole[0].style.size = static_cast<float>(ClampSize(pixel_size));
  LayoutRichLines(FontFaces{&face}, utf8, whole, lines, 1.0f, alignment, rect, out);
}

}  // namespace engine
