// Sprite sizes of the stand-in art: whole names before the longest prefix
// before the default, and a table that is not one is refused whole.

#include "engine/rendering/PlaceholderSizes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlaceholderSizesTest, NameThenLongestPrefixThenDefault) {
  engine::PlaceholderSizes sizes;
  std::string error;
  // "unit_hero_rora" is not among the names but matches all three prefixes; the longest,
  // "unit_hero_", gives 18 x 26 although the shorter "u" is listed last.
  ASSERT_TRUE(sizes.Parse(R"({"default": [8, 9], "names": {"unit_hero_zoro": [30, 40]},
                             "prefixes": {"unit_": [12, 18], "unit_hero_": [18, 26], "u": [1, 1]}})",
                          error))
      << error;
  EXPECT_EQ(sizes.SizeOf("unit_hero_zoro"), (Vector2f{30, 40}));
  EXPECT_EQ(sizes.SizeOf("unit_hero_rora"), (Vector2f{18, 26}));
  EXPECT_EQ(sizes.SizeOf("unit_archer"), (Vector2f{12, 18}));
  EXPECT_EQ(sizes.SizeOf("shadow"), (Vector2f{8, 9}));
  EXPECT_EQ(sizes.SizeOf(""), (Vector2f{8, 9}));
}

TEST(PlaceholderSizesTest, MalformedTablesAreRefusedAndChangeNothing) {
  engine::PlaceholderSizes sizes;
  std::string error;
  ASSERT_TRUE(sizes.Parse(R"({"names": {"a": [2, 3]}})", error));
  // The last table has a valid "names" part before its broken "prefixes". Size "a" must still be 2
  // x 3 and not 5 x 5, so nothing may be stored until the whole table has passed.
  for (const char* bad : {"", "[]", "{", R"({"default": [1]})", R"({"default": [0, 4]})",
                          R"({"default": [-1, 4]})", R"({"default": ["1", 4]})", R"({"default": [1e300, 4]})",
                          R"({"names": [1, 2]})", R"({"names": {"a": 3}})", R"({"prefixes": {"b": [1, 2, 3]}})",
                          R"({"names": {"a": [5, 5]}, "prefixes": {"b": null}})"}) {
    // Cleared each time, so that the message left by the previous table cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(sizes.Parse(bad, error)) << bad;
    EXPECT_EQ(error, "not a table of sprite sizes") << bad;
    EXPECT_EQ(sizes.SizeOf("a"), (Vector2f{2, 3})) << bad;
  }
  // A file that cannot be read gets a message of its own, apart from the one for malformed
  // content.
  EXPECT_FALSE(sizes.Load("/nonexistent/placeholders.json", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(PlaceholderSizesTest, TheProjectsTableReads) {
  engine::PlaceholderSizes sizes;
  std::string error;
  ASSERT_TRUE(sizes.Load(PROJECT_DATA_DIR "/art/placeholders.json", error)) << error;
  EXPECT_EQ(sizes.SizeOf("building_townhall"), (Vector2f{56, 60}));
}

}  // namespace
