// The in-place stable sort gives std::stable_sort's order (equal keys keep
// their order) on short lists of every shape a decision pass sorts.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/util/StableSort.h"

namespace {

using Item = std::pair<int, int>;  // key, original place

bool ByKeyDescending(const Item& a, const Item& b) { return a.first > b.first; }

TEST(StableSortTest, GivesTheStableOrderOfStdStableSort) {
  const std::vector<std::vector<int>> cases = {
      {},  {7}, {1, 2, 3, 4}, {4, 3, 2, 1}, {2, 2, 2, 2}, {1, 3, 1, 3, 2, 2, 1}, {5, 0, 5, 0, 5, 9, 9, -1},
  };
  for (const std::vector<int>& keys : cases) {
    std::vector<Item> items;
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) items.emplace_back(keys[static_cast<size_t>(i)], i);
    std::vector<Item> expected = items;
    std::stable_sort(expected.begin(), expected.end(), ByKeyDescending);
    StableSortInPlace(items.begin(), items.end(), ByKeyDescending);
    EXPECT_EQ(items, expected) << "case of " << keys.size() << " keys";
  }
}

}  // namespace
