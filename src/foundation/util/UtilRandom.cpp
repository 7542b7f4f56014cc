/*
 * Turns uniform floats from SharedRandom into integers, yes/no draws, points and shuffled index
 * lists. The integer draws all rest on the two-argument IntRandom.
 */
#include <cmath>
#include <utility>

#include "foundation/random/SharedRandom.h"
#include "foundation/util/Util.h"

namespace Util {

int IntRandom(int begin, int end) {
  // For 0..2 the top is 2.9: the floor can reach 2 but never 3.
  float top = static_cast<float>(end) + 0.9f;
  return static_cast<int>(std::floor(SharedRandom::Range(static_cast<float>(begin), top)));
}

int IntRandom(int begin, int end, int except) {
  // With a single value in the range, the loop below would never end if that value were `except`.
  if (begin == end) return begin;
  int value = IntRandom(begin, end);
  while (value == except) value = IntRandom(begin, end);
  return value;
}

bool BoolRandom(float ratio) { return ratio >= SharedRandom::Range(0.0f, 1.0f); }

Vector2f CircleRandom(float radius) {
  float angle = SharedRandom::Range(0.0f, 6.2831855f);
  float distance = SharedRandom::Range(0.0f, radius);
  return {distance * std::cos(angle), distance * std::sin(angle)};
}

std::vector<int> ShuffleArray(int length) {
  if (length < 0) throw std::invalid_argument("ShuffleArray: negative length");
  std::vector<int> order(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i) order[static_cast<size_t>(i)] = i;
  // Swaps keep every index exactly once. With length 1, both draws give 0 and the swap changes
  // nothing.
  for (int n = 0; n < 2 * length; ++n) {
    int i = IntRandom(0, length - 1);
    int j = IntRandom(0, length - 1, i);
    std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
  }
  return order;
}

}  // namespace Util
