// Text from outside on its way to a terminal: nothing in it may act as a
// terminal control, and other letters pass as they are.
#include <gtest/gtest.h>

#include <string>

#include "app/headless/PrintableText.h"

namespace {

TEST(PrintableText, ControlsAreShownAndLettersPass) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"plain text", "plain text"},
      {"a\x1b[2Jb\n\x7f", "a\\x1b[2Jb\\x0a\\x7f"},
      // The one-byte controls of UTF-8 (U+0080..U+009F): U+009B starts a
      // control sequence as ESC [ does.
      {"a\xc2\x9b" "2J\xc2\x80\xc2\x9f", "a\\u009b2J\\u0080\\u009f"},
      // Letters, U+00A0 and a character whose last byte is 0x9B pass.
      {"\xc3\xa9t\xc3\xa9 \xc2\xa0 \xe2\x80\x9b", "\xc3\xa9t\xc3\xa9 \xc2\xa0 \xe2\x80\x9b"},
      {"ends in a lead byte \xc2", "ends in a lead byte \xc2"},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeControlBytes(c.in), c.out) << c.in;
}

}  // namespace
