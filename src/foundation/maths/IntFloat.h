#pragma once
// The number type of the simulation: a decimal fixed-point value with four
// decimal places, held as the number times 10000 in a 64-bit integer.
//
// Every client of a lockstep match must compute the same bits, so the
// rounding of each conversion and the truncation of each operator are part
// of the contract between clients: change none of them. Floating point only
// enters and leaves here, at the edges of the simulation.
//
// Arithmetic wraps around in 64 bits and never traps; division by zero gives
// zero. There are no implicit conversions: an int, float or double becomes an
// `IntFloat` through a constructor.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace intfloat_detail {

// A double made integral and converted to 64 bits, truncating toward zero.
// NaN gives 0 and values beyond the 64-bit range saturate, so no input can
// reach the undefined float-to-int conversion.
constexpr int64_t TruncToInt64(double x) {
  if (x != x) return 0;
  if (x >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (x <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(x);
}

// Rounds half to even the way the simulation always has: exact halves go to
// the even neighbour; anything else is floor(x + 0.5) or ceil(x - 0.5) in
// double, including that sum's own rounding.
constexpr int64_t RoundHalfEven(double x) {
  int64_t i = TruncToInt64(x);
  double f = x - static_cast<double>(i);
  if (x >= 0.0) {
    if (f == 0.5) return (i % 2 == 0) ? i : i + 1;
    return TruncToInt64(x + 0.5);  // non-negative: truncation is floor
  }
  if (f == -0.5) return (i % 2 == 0) ? i : i - 1;
  return TruncToInt64(x - 0.5);  // negative: truncation is ceil
}

// Two's-complement wrap-around arithmetic without signed overflow.
constexpr int64_t WrapAdd(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
constexpr int64_t WrapSub(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
constexpr int64_t WrapMul(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}
// a / b truncating toward zero; b must not be 0. The one quotient that does
// not fit (the most negative value by -1) wraps to itself instead of trapping.
constexpr int64_t WrapDiv(int64_t a, int64_t b) { return b == -1 ? WrapSub(0, a) : a / b; }

}  // namespace intfloat_detail

class IntFloat {
 public:
  static constexpr int64_t precision = 10000;
  static constexpr double precision_f = 10000.0;
  static constexpr double inv_precision_f = 0.0001;

  static const IntFloat zero;
  static const IntFloat one;
  static const IntFloat two;
  static const IntFloat three;
  static const IntFloat half;
  static const IntFloat quarter;
  static const IntFloat maxValue;
  static const IntFloat PositiveInfinity;
  static const IntFloat minus_one;
  static const IntFloat two_pi;

  // The number times 10000.
  int64_t value = 0;

  constexpr IntFloat() = default;
  constexpr explicit IntFloat(int v) : value(static_cast<int64_t>(v) * precision) {}
  // Widened to double first; the product by 10000 is then exact, so the
  // float's exact binary value decides the rounding.
  constexpr explicit IntFloat(float v) : IntFloat(static_cast<double>(v)) {}
  constexpr explicit IntFloat(double v) : value(intfloat_detail::RoundHalfEven(v * precision_f)) {}

  // The number whose raw value is `raw_value`, without scaling.
  static constexpr IntFloat makeNew(int64_t raw_value) {
    IntFloat r;
    r.value = raw_value;
    return r;
  }

  // raw × 0.0001 (a multiplication, not a division), rounded to 4 decimals.
  constexpr explicit operator double() const {
    double d = static_cast<double>(value) * inv_precision_f;
    return static_cast<double>(intfloat_detail::RoundHalfEven(d * precision_f)) / precision_f;
  }
  constexpr explicit operator float() const { return static_cast<float>(static_cast<double>(*this)); }
  // Rounded half to even; numbers beyond the int range saturate.
  constexpr explicit operator int() const {
    int64_t r = intfloat_detail::RoundHalfEven(static_cast<double>(value) * inv_precision_f);
    if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (r < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(r);
  }

  // The float conversion in a C#-style numeric format ("F2", "N0", "0.##").
  std::string ToString(std::string_view format) const;

  constexpr bool Equals(IntFloat other) const { return value == other.value; }

  friend constexpr IntFloat operator-(IntFloat a) { return makeNew(intfloat_detail::WrapSub(0, a.value)); }
  friend constexpr IntFloat operator+(IntFloat a, IntFloat b) {
    return makeNew(intfloat_detail::WrapAdd(a.value, b.value));
  }
  friend constexpr IntFloat operator-(IntFloat a, IntFloat b) {
    return makeNew(intfloat_detail::WrapSub(a.value, b.value));
  }
  // Low 64 bits of the product, then truncated toward zero to 4 decimals.
  friend constexpr IntFloat operator*(IntFloat a, IntFloat b) {
    return makeNew(intfloat_detail::WrapMul(a.value, b.value) / precision);
  }
  friend constexpr IntFloat operator/(IntFloat a, IntFloat b) {
    if (b.value == 0) return zero;
    return makeNew(intfloat_detail::WrapDiv(intfloat_detail::WrapMul(a.value, precision), b.value));
  }
  constexpr IntFloat& operator+=(IntFloat b) { return *this = *this + b; }
  constexpr IntFloat& operator-=(IntFloat b) { return *this = *this - b; }
  constexpr IntFloat& operator*=(IntFloat b) { return *this = *this * b; }
  constexpr IntFloat& operator/=(IntFloat b) { return *this = *this / b; }

  friend constexpr bool operator==(IntFloat a, IntFloat b) = default;
  friend constexpr auto operator<=>(IntFloat a, IntFloat b) = default;
};

inline constexpr IntFloat IntFloat::zero = IntFloat::makeNew(0);
inline constexpr IntFloat IntFloat::one = IntFloat::makeNew(10000);
inline constexpr IntFloat IntFloat::two = IntFloat::makeNew(20000);
inline constexpr IntFloat IntFloat::three = IntFloat::makeNew(30000);
inline constexpr IntFloat IntFloat::half = IntFloat(0.5);
inline constexpr IntFloat IntFloat::quarter = IntFloat(0.25);
inline constexpr IntFloat IntFloat::maxValue = IntFloat::makeNew(1000000000);
inline constexpr IntFloat IntFloat::PositiveInfinity = IntFloat::makeNew(1000000000);
inline constexpr IntFloat IntFloat::minus_one = IntFloat::makeNew(-10000);
inline constexpr IntFloat IntFloat::two_pi = IntFloat(6.283185307179586);

template <>
struct std::hash<IntFloat> {
  size_t operator()(IntFloat v) const noexcept { return std::hash<int64_t>{}(v.value); }
};
