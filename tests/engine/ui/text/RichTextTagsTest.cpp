// Tags the stand-in cannot draw are taken out before drawing; anything else
// that starts with '<' is text.

#include <gtest/gtest.h>

#include <string>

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
      {"", ""},
  };
  std::string out = "kept room";
  for (const auto& c : cases) {
    engine::StripRichTextTags(c.text, out);
    EXPECT_EQ(out, c.shown) << c.text;
  }
}

}  // namespace
