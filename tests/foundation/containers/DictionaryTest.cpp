#include "foundation/containers/Dictionary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<int64_t> Keys(const Dictionary<int64_t, int>& d) {
  std::vector<int64_t> keys;
  d.ForEach([&keys](int64_t k, int) { keys.push_back(k); });
  return keys;
}

// Every key in one bucket: order must come from the slots, not the hash.
struct Collide {
  size_t operator()(int64_t) const { return 7; }
};

TEST(DictionaryTest, IteratesInInsertionOrderAndRefillsTheLastFreedSlotFirst) {
  Dictionary<int64_t, int> d;
  for (int64_t k : {50, 10, 40, 20, 30}) EXPECT_TRUE(d.TryAdd(k, static_cast<int>(k)));
  EXPECT_FALSE(d.TryAdd(10, 0));
  EXPECT_EQ(Keys(d), (std::vector<int64_t>{50, 10, 40, 20, 30}));

  EXPECT_TRUE(d.Remove(10));  // slot 1
  EXPECT_TRUE(d.Remove(20));  // slot 3, freed last
  EXPECT_FALSE(d.Remove(20));
  d.TryAdd(60, 60);  // takes slot 3
  d.TryAdd(70, 70);  // then slot 1
  d.TryAdd(80, 80);  // then a new slot
  EXPECT_EQ(Keys(d), (std::vector<int64_t>{50, 70, 40, 60, 30, 80}));
  EXPECT_EQ(d.Count(), 6);
  ASSERT_NE(d.Find(60), nullptr);
  EXPECT_EQ(*d.Find(60), 60);
  EXPECT_EQ(d.Find(10), nullptr);
}

TEST(DictionaryTest, GrowingAndCollisionsKeepSlotsAndClearRestartsNumbering) {
  Dictionary<int64_t, int, Collide> d;
  for (int64_t k = 0; k < 20; ++k) d.TryAdd(k * 3, 0);  // grows from 4 several times
  d.Remove(9);
  d.Remove(0);
  d.TryAdd(100, 1);
  std::vector<int64_t> keys;
  d.ForEach([&keys](int64_t k, int) { keys.push_back(k); });
  ASSERT_EQ(keys.size(), 19u);
  EXPECT_EQ(keys[0], 100);  // the slot of 0, freed last
  EXPECT_EQ(keys[2], 6);
  EXPECT_FALSE(d.ContainsKey(9));
  EXPECT_TRUE(d.ContainsKey(57));

  d.Clear();
  EXPECT_EQ(d.Count(), 0);
  d.TryAdd(5, 0);
  d.TryAdd(4, 0);
  keys.clear();
  d.ForEach([&keys](int64_t k, int) { keys.push_back(k); });
  EXPECT_EQ(keys, (std::vector<int64_t>{5, 4}));
}

}  // namespace
