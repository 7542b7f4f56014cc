// The pixel sight-line memo of a map: answers survive the table's growth, the
// first answer of a line stays, and a cleared memo forgets every line.

#include <gtest/gtest.h>

#include "refdata/match/RefMatchMap.h"

namespace {

TEST(PixelSightLineMemoTest, KeepsEveryLineThroughGrowthAndForgetsOnClear) {
  PixelSightLineMemo memo;
  EXPECT_FALSE(memo.Find(0).has_value());
  // Far more lines than the first table holds, over the whole key range.
  constexpr int32_t kLines = 200000;
  for (int32_t i = 0; i < kLines; ++i) {
    memo.Add(PixelSightLineMemo::MakeKey(i % 100, (i / 100) % 100, (i / 10000) % 100, 99), i % 3 == 0);
  }
  memo.Add(PixelSightLineMemo::MakeKey(0, 0, 0, 99), false);  // known: keeps true
  EXPECT_EQ(memo.size(), static_cast<size_t>(kLines));
  for (int32_t i = 0; i < kLines; i += 7) {
    const auto known = memo.Find(PixelSightLineMemo::MakeKey(i % 100, (i / 100) % 100, (i / 10000) % 100, 99));
    ASSERT_TRUE(known.has_value()) << i;
    EXPECT_EQ(*known, i % 3 == 0) << i;
  }
  EXPECT_FALSE(memo.Find(PixelSightLineMemo::MakeKey(1, 2, 3, 4)).has_value());
  memo.Clear();
  EXPECT_EQ(memo.size(), 0u);
  EXPECT_FALSE(memo.Find(PixelSightLineMemo::MakeKey(0, 0, 0, 99)).has_value());
  memo.Add(PixelSightLineMemo::MakeKey(5, 5, 6, 6), true);
  EXPECT_EQ(memo.Find(PixelSightLineMemo::MakeKey(5, 5, 6, 6)), true);
}

}  // namespace
