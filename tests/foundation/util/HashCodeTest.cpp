#include <gtest/gtest.h>

#include "foundation/util/Util.h"

TEST(MakeHashCode, KnownValues) {
  static_assert(Util::MakeHashCode("abc") == 96354);
  EXPECT_EQ(Util::MakeHashCode("a"), 97);
  EXPECT_EQ(Util::MakeHashCode(""), 0);
  EXPECT_EQ(Util::MakeHashCode(static_cast<const char*>(nullptr)), 0);
  EXPECT_EQ(Util::MakeHashCode("custom_class_name"), -529752448);
  // A non-ASCII text hashes its UTF-16 code units, in either spelling.
  EXPECT_EQ(Util::MakeHashCode("\xC3\xA9"), Util::MakeHashCode(u"\u00E9"));
  EXPECT_EQ(Util::MakeHashCode("\xF0\x9F\x98\x80"), Util::MakeHashCode(u"\U0001F600"));
}
