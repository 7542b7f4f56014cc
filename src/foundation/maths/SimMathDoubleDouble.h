#pragma once
// Unevaluated sums of two doubles (hi + lo, |lo| <= half an ulp of hi): about
// 106 bits of precision from plain IEEE operations, with no fused
// multiply-add, so the same on every machine. Used inside SimMath where one
// double's precision is not enough to round the result right.

namespace SimMath::detail {

struct DoubleDouble {
  double hi = 0.0;
  double lo = 0.0;
};

// a + b exactly, when |a| >= |b| or a is zero.
inline DoubleDouble FastTwoSum(double a, double b) {
  double s = a + b;
  return {s, b - (s - a)};
}

// a + b exactly.
inline DoubleDouble TwoSum(double a, double b) {
  double s = a + b;
  double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a * b exactly (Dekker's product; |a|, |b| below 2^995).
inline DoubleDouble TwoProd(double a, double b) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  double p = a * b;
  double ca = kSplitter * a;
  double ah = ca - (ca - a);
  double al = a - ah;
  double cb = kSplitter * b;
  double bh = cb - (cb - b);
  double bl = b - bh;
  double err = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
  return {p, err};
}

inline DoubleDouble Add(DoubleDouble a, DoubleDouble b) {
  DoubleDouble s = TwoSum(a.hi, b.hi);
  DoubleDouble t = TwoSum(a.lo, b.lo);
  s.lo += t.hi;
  s = FastTwoSum(s.hi, s.lo);
  s.lo += t.lo;
  return FastTwoSum(s.hi, s.lo);
}

inline DoubleDouble Add(DoubleDouble a, double b) {
  DoubleDouble s = TwoSum(a.hi, b);
  s.lo += a.lo;
  return FastTwoSum(s.hi, s.lo);
}

inline DoubleDouble Mul(DoubleDouble a, DoubleDouble b) {
  DoubleDouble p = TwoProd(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return FastTwoSum(p.hi, p.lo);
}

inline DoubleDouble Mul(DoubleDouble a, double b) {
  DoubleDouble p = TwoProd(a.hi, b);
  p.lo += a.lo * b;
  return FastTwoSum(p.hi, p.lo);
}

inline DoubleDouble Div(DoubleDouble a, DoubleDouble b) {
  double q1 = a.hi / b.hi;
  DoubleDouble r = Add(a, Mul(b, -q1));
  double q2 = r.hi / b.hi;
  r = Add(r, Mul(b, -q2));
  double q3 = r.hi / b.hi;
  DoubleDouble q = FastTwoSum(q1, q2);
  return Add(q, q3);
}

}  // namespace SimMath::detail
