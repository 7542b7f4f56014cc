// Text layout from the font's own numbers: glyphs follow each other by their
// advances, lines by the line height, a code point the face lacks keeps a
// box of its own, and text that is not UTF-8 reads as replacement
// characters without running past its end.

#include "engine/ui/text/FontFace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::shared_ptr<engine::FontFace> Font() {
  std::string error;
  auto font = engine::FontFace::Open(DEFAULT_FONT_FILE, error);
  EXPECT_NE(font, nullptr) << error;
  return font;
}

TEST(FontFaceTest, GlyphsFollowByAdvanceAndLinesByLineHeight) {
  auto font = Font();
  std::vector<engine::PlacedGlyph> glyphs;
  const engine::Rect rect{10, 0, 1000, 500};
  engine::LayoutText(*font, "AV\nW", 20, engine::TextAnchor::UpperLeft, rect, glyphs);
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[0].x, 10);
  EXPECT_EQ(glyphs[1].x, 10 + font->Metrics(20, 'A').advance);
  EXPECT_EQ(glyphs[0].y, 500 - font->Ascent(20));
  EXPECT_EQ(glyphs[2].x, 10);
  EXPECT_EQ(glyphs[0].y - glyphs[2].y, font->LineHeight(20));
  EXPECT_TRUE(glyphs[0].metrics.present);
  EXPECT_GT(glyphs[0].metrics.width, 0);
  EXPECT_EQ(font->Coverage(20, 'A').size(),
            static_cast<size_t>(glyphs[0].metrics.width * glyphs[0].metrics.height));

  // Centred and right-aligned lines end where their widths say.
  const int width = font->Metrics(20, 'W').advance;
  engine::LayoutText(*font, "W", 20, engine::TextAnchor::LowerRight, rect, glyphs);
  EXPECT_EQ(glyphs[0].x, 1010 - width);
  engine::LayoutText(*font, "W", 20, engine::TextAnchor::MiddleCenter, rect, glyphs);
  EXPECT_EQ(glyphs[0].x, 10 + (1000 - width) / 2);
}

TEST(FontFaceTest, AWrappedTextAlignsEachLineByItsWords) {
  auto font = Font();
  const int w = font->Metrics(20, 'W').advance;
  const int space = font->Metrics(20, ' ').advance;
  // Room for "WW W" but not "WW WW": the second word goes down whole.
  const engine::Rect rect{0, 0, static_cast<float>(3 * w + space), 500};
  std::vector<engine::PlacedGlyph> glyphs;
  engine::LayoutText(*font, "WW WW", 20, engine::TextAnchor::UpperRight, rect, glyphs, true);
  ASSERT_EQ(glyphs.size(), 4u);  // the space a line wrapped at is not drawn
  const int right = 3 * w + space;
  EXPECT_EQ(glyphs[0].x, right - 2 * w);
  EXPECT_EQ(glyphs[2].x, right - 2 * w);
  EXPECT_EQ(glyphs[0].y - glyphs[2].y, font->LineHeight(20));
  // Unwrapped it stays one line, cut where drawn.
  engine::LayoutText(*font, "WW WW", 20, engine::TextAnchor::UpperLeft, rect, glyphs);
  ASSERT_EQ(glyphs.size(), 5u);
  EXPECT_EQ(glyphs[4].y, glyphs[0].y);
}

TEST(FontFaceTest, AMissingGlyphKeepsABoxAndAnAdvance) {
  auto font = Font();
  const engine::GlyphMetrics& m = font->Metrics(20, 0x10FFFD);
  EXPECT_FALSE(m.present);
  EXPECT_GT(m.advance, 0);
  EXPECT_GT(m.width, 0);
  EXPECT_GT(m.height, 0);
  EXPECT_TRUE(font->Coverage(20, 0x10FFFD).empty());
}

TEST(FontFaceTest, BytesThatAreNotUtf8ReadAsReplacements) {
  const struct {
    std::string text;
    std::vector<char32_t> codes;
  } cases[] = {
      {"a\xC3\xA9", {'a', 0xE9}},
      {"\xE2\x82\xAC\xF0\x9F\x98\x80", {0x20AC, 0x1F600}},
      {"\xC3", {0xFFFD}},                   // cut short at the end
      {"\xE2\x82", {0xFFFD}},               // cut short at the end
      {"\xE2" "A", {0xFFFD, 'A'}},          // cut short by another byte
      {"\x80", {0xFFFD}},                   // a lone continuation byte
      {"\xC0\xAF", {0xFFFD}},               // over-long
      {"\xED\xA0\x80", {0xFFFD}},           // a surrogate
      {"\xF4\x90\x80\x80", {0xFFFD}},       // past Unicode
      {"\xFF" "b", {0xFFFD, 'b'}},
  };
  for (const auto& c : cases) {
    std::vector<char32_t> codes;
    for (size_t i = 0; i < c.text.size();) codes.push_back(engine::NextCodePoint(c.text, i));
    EXPECT_EQ(codes, c.codes) << testing::PrintToString(c.text);
  }
}

TEST(FontFaceTest, AFileThatIsNotAFontIsRefused) {
  std::string error;
  EXPECT_EQ(engine::FontFace::Open("/nonexistent/font.ttf", error), nullptr);
  EXPECT_NE(error.find("not a font file"), std::string::npos);
}

}  // namespace
