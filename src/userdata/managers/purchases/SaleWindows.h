#pragma once
// The two sale windows of a skin or an emoticon (the platform store's and
// the game currency's) as fixed instants, taken once from the shared
// client record's millisecond counts when the entry is made; and the price
// arithmetic both kinds of entry share.

#include <cstdint>
#include <string>

#include "foundation/util/Util.h"

struct SaleWindows {
  Util::DateTime ingame_begin{};
  Util::DateTime ingame_end{};
  Util::DateTime outgame_begin{};
  Util::DateTime outgame_end{};

  // Without a record every instant is now: outside both windows.
  static SaleWindows FromNow(int64_t in_begin_ms, int64_t in_end_ms, int64_t out_begin_ms, int64_t out_end_ms);
  static SaleWindows Closed();

  // Begun (remainder at most 0) and not ended (remainder above 0).
  static bool Open(Util::DateTime begin, Util::DateTime end);
  bool store_open() const { return Open(outgame_begin, outgame_end); }
  bool ingame_open() const { return Open(ingame_begin, ingame_end); }
  static Util::Ticks Remain(Util::DateTime at) { return at - Util::UtcNow(); }
};

namespace SalePrice {

// (1 - rate) x amount, single precision.
float Discounted(int32_t amount, float rate);
// Whole number with digit grouping ("1,000").
std::string Grouped(float amount);
// A store price in the device's currency format.
std::string Currency(float price);
// 30 for 0.3, in the default number format.
std::string RatePercentNumber(float rate);
// "30%" for 0.3; the sign alone for 0.
std::string RatePercent(float rate);

}  // namespace SalePrice
