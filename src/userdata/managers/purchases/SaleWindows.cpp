#include "userdata/managers/purchases/SaleWindows.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "foundation/util/NumberFormat.h"

namespace {

// A count the date range cannot hold closes the window rather than failing
// the whole catalogue.
Util::DateTime Instant(int64_t ms) {
  try {
    return Util::FutureFromNow(ms);
  } catch (const std::out_of_range&) {
    engine::LogWarning("sale window count out of range: {0}", ms);
    return Util::UtcNow();
  }
}

}  // namespace

SaleWindows SaleWindows::FromNow(int64_t in_begin_ms, int64_t in_end_ms, int64_t out_begin_ms, int64_t out_end_ms) {
  return {Instant(in_begin_ms), Instant(in_end_ms), Instant(out_begin_ms), Instant(out_end_ms)};
}

SaleWindows SaleWindows::Closed() {
  const Util::DateTime now = Util::UtcNow();
  return {now, now, now, now};
}

bool SaleWindows::Open(Util::DateTime begin, Util::DateTime end) {
  const Util::DateTime now = Util::UtcNow();
  return begin - now <= Util::Ticks::zero() && end - now > Util::Ticks::zero();
}

namespace SalePrice {

float Discounted(int32_t amount, float rate) { return (1.0f - rate) * static_cast<float>(amount); }
std::string Grouped(float amount) { return NumberFormat::Format(amount, "N0"); }
// The headless client runs in the invariant culture's dollar format.
std::string Currency(float price) {
  std::string text(1, '$');
  text += NumberFormat::Format(price, "N2");
  return text;
}
// Seven significant digits, so a rate of 0.3 reads 30 rather than its
// single-precision product 30.000002.
std::string RatePercentNumber(float rate) { return NumberFormat::Format(rate * 100.0f, "G7"); }
std::string RatePercent(float rate) { return NumberFormat::Format(rate, "#%"); }

}  // namespace SalePrice
