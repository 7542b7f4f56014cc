// Tags are taken out of the text, whatever their case, and say how each
// stretch of what is left is drawn; anything else that starts with '<' is
// text.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text/RichTextTags.h"

namespace {

TEST(RichTextTagsTest, KnownTagsGoAndOtherAngleBracketsStay) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"<size=14>Lv.</size>3", "Lv.3"},
      {"<color=#ff8800>Gold</color> x<b>2</b>", "Gold x2"},
      {"1<size=12>/3</size>", "1/3"},
      {"I <3 it", "I <3 it"},
      {"a < b > c", "a < b > c"},
      {"<unknown>tag", "<unknown>tag"},
      {"cut <size=14", "cut <size=14"},
      {"<b></b>", ""},
      {"<I>Lv.3</I> Ann", "Lv.3 Ann"},
      {"<COLOR=#FFF>x</Color><SiZe=9>y</SIZE>", "xy"},
      {"", ""},
  };
  // The buffer starts out filled and is reused by every case, so stripping must replace its
  // content, not append to it.
  std::string out = "kept room";
  for (const auto& c : cases) {
    engine::StripRichTextTags(c.text, out);
    EXPECT_EQ(out, c.shown) << c.text;
  }
}

// One stretch of shown text with its style. An empty colour means that no colour tag applies; bold
// and italic default to off so that expected lists can leave them out.
struct Span {
  std::string text;
  float size;
  std::optional<engine::Color> color;
  bool bold = false;
  bool italic = false;
};

// Parses a text and turns its spans into pieces that carry their own text. On the way it checks
// that the spans tile the plain text: each is non-empty and starts where the one before ended.
std::vector<Span> Spans(const std::string& text, float base_size = 20.0f) {
  std::string plain;
  std::vector<engine::RichTextSpan> spans;
  engine::ParseRichText(text, base_size, plain, spans);
  std::vector<Span> out;
  size_t at = 0;
  for (const engine::RichTextSpan& s : spans) {
    EXPECT_EQ(s.begin, at) << text << ": the spans cover the text in order";
    EXPECT_LT(s.begin, s.end) << text;
    at = s.end;
    out.push_back({plain.substr(s.begin, s.end - s.begin), s.style.size, s.style.color, s.style.bold, s.style.italic});
  }
  // Catches a tail that no span covers. For a text with nothing to show both sides are 0 and no
  // span is needed.
  EXPECT_EQ(at, plain.size()) << text;
  return out;
}

void ExpectSpans(const std::string& text, const std::vector<Span>& expected, float base_size = 20.0f) {
  const std::vector<Span> got = Spans(text, base_size);
  // The assertion returns from this helper when the counts differ, so the loop below never indexes
  // past the shorter list.
  ASSERT_EQ(got.size(), expected.size()) << text;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].text, expected[i].text) << text << " span " << i;
    EXPECT_FLOAT_EQ(got[i].size, expected[i].size) << text << " span " << i;
    EXPECT_EQ(got[i].color, expected[i].color) << text << " span " << i;
    EXPECT_EQ(got[i].bold, expected[i].bold) << text << " span " << i;
    EXPECT_EQ(got[i].italic, expected[i].italic) << text << " span " << i;
  }
}

TEST(RichTextTagsTest, ColourAndSizeTagsColourAndSizeTheirStretch) {
  const engine::Color green = engine::Color::FromBytes(0x53, 0xE8, 0x59, 0xFF);
  const engine::Color gold = engine::Color::FromBytes(0xF6, 0xDB, 0x78, 0xFF);
  ExpectSpans("Attack <color=#53E859FF>+20</color>", {{"Attack ", 20, {}}, {"+20", 20, green}});
  // Nested, closed innermost first; the level in italics.
  ExpectSpans("<color=#F6DB78FF><I>Lv.3</I></color> Ann",
              {{"Lv.3", 20, gold, false, true}, {" Ann", 20, {}}});
  // Sizes nest like a stack: closing 10 goes back to 30, and closing 30 goes back to the base size
  // of 20.
  ExpectSpans("<size=30>A<size=10>b</size>C</size>d", {{"A", 30, {}}, {"b", 10, {}}, {"C", 30, {}}, {"d", 20, {}}});
  ExpectSpans("1:05.<size=12>3</size>", {{"1:05.", 20, {}}, {"3", 12, {}}});
  // Bold is counted by depth, so the inner closing tag leaves z bold. As the style is the same
  // across x, y and z, they come out as one span instead of three.
  ExpectSpans("<b>x<B>y</b>z</B>w", {{"xyz", 20, {}, true}, {"w", 20, {}}});
}

TEST(RichTextTagsTest, SizeAndColourValuesInEveryFormTheTextsWrite) {
  const struct {
    const char* value;
    std::optional<float> size;  // none: the text's own
  } sizes[] = {
      {"12", 12}, {"12px", 12}, {"150%", 30}, {"+4", 24}, {"-4", 16}, {"1.5em", 30},
      {"abc", {}}, {"{0}", {}}, {"0", {}}, {"-30", {}}, {"", {}},
  };
  // Relative values work on the base size of 20: 150% and 1.5em give 30, +4 gives 24 and -4 gives
  // 16. Values that are no number, and those that end at zero or below such as -30, leave the base
  // size in force.
  for (const auto& c : sizes) {
    const std::vector<Span> got = Spans(std::string("<size=") + c.value + ">x");
    ASSERT_EQ(got.size(), 1u) << c.value;
    EXPECT_FLOAT_EQ(got[0].size, c.size.value_or(20.0f)) << c.value;
  }
  using C = engine::Color;
  const struct {
    const char* value;
    std::optional<C> color;
  } colors[] = {
      {"#FFAF47FF", C::FromBytes(0xFF, 0xAF, 0x47)},
      {"#fbcb7f", C::FromBytes(0xFB, 0xCB, 0x7F)},
      {"#ff0", C::FromBytes(255, 255, 0)},
      {"#f008", C::FromBytes(255, 0, 0, 0x88)},
      {"#00000080", C::FromBytes(0, 0, 0, 0x80)},
      {"FFD44EFF", C::FromBytes(0xFF, 0xD4, 0x4E)},  // without its '#'
      {"\"red\"", C::FromBytes(255, 0, 0)},
      {"White", C::FromBytes(255, 255, 255)},
      {"#12345", {}},
      {"#GGGGGG", {}},
      {"{2}", {}},
  };
  // Short forms double each digit, so #f008 reads as ff 00 00 88; without alpha digits the colour
  // is opaque. A value that cannot be read sets no colour.
  for (const auto& c : colors) {
    const std::vector<Span> got = Spans(std::string("<color=") + c.value + ">x</color>y");
    ASSERT_FALSE(got.empty()) << c.value;
    // Only the first and last spans are examined, because with an unreadable colour x and y have
    // the same style and need not be separate spans.
    EXPECT_EQ(got[0].color, c.color) << c.value;
    EXPECT_EQ(got.back().color, std::nullopt) << c.value << ": closed";
  }
}

TEST(RichTextTagsTest, ClosingTagsWithoutAnOpenOneChangeNothing) {
  // The unmatched closing tags vanish from the text, and the <i> left open at the end has no
  // characters to style, so it adds no span.
  ExpectSpans("</color></size></b></i>plain<i>", {{"plain", 20, {}}});
  ExpectSpans("", {});
  // A pair of tags around nothing gives no span at all, not an empty one.
  ExpectSpans("<size=14></size>", {});
}

}  // namespace
