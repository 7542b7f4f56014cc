// Cost of fixed-point arithmetic against plain machine arithmetic on the same
// data. Each benchmark times its fixed-point kernel; the counters
// `vs_int64` and `vs_double` are the ratio of that kernel's time to the plain
// kernel's, both measured in the same run the same way.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/RVOMath.h"

namespace {

// Length of all the input and output arrays. It is even, so BM_Vector2Ops can split the values
// into pairs with none left over.
constexpr size_t kCount = 1024;

// Raw values of battlefield magnitude (about ±100), never zero.
std::vector<int64_t> RawValues(uint32_t seed) {
  // The unsigned seed wraps by definition, so the sequence is the same on each run. Seed 1 first
  // becomes 1015568748, whose remainder 1568748 gives the raw value 568748, or 56.8748 as a
  // double.
  std::vector<int64_t> out(kCount);
  for (auto& v : out) {
    seed = seed * 1664525u + 1013904223u;
    // The cast comes before the subtraction because an unsigned remainder below 1000000 would wrap
    // instead of going negative.
    v = static_cast<int64_t>(seed % 2000000u) - 1000000;
    // The values of b are divisors in BM_IntFloatDivide, and an integer division by zero is
    // undefined.
    if (v == 0) v = 1;
  }
  return out;
}

// The same inputs in three forms, index for index. Only the output arrays are sized up front; the
// constructor appends to the input arrays, which start empty.
struct Data {
  std::vector<int64_t> a = RawValues(1), b = RawValues(2);
  std::vector<IntFloat> fa, fb, fout = std::vector<IntFloat>(kCount);
  std::vector<int64_t> iout = std::vector<int64_t>(kCount);
  std::vector<double> da, db, dout = std::vector<double>(kCount);
  Data() {
    for (size_t i = 0; i < kCount; ++i) {
      fa.push_back(IntFloat::makeNew(a[i]));
      fb.push_back(IntFloat::makeNew(b[i]));
      da.push_back(static_cast<double>(a[i]) * 0.0001);
      db.push_back(static_cast<double>(b[i]) * 0.0001);
    }
  }
};

// Built on the first call and then shared. The kernels write only to the output arrays, so each
// benchmark reads the same inputs.
Data& Shared() {
  static Data data;
  return data;
}

// Seconds for `reps` runs of the kernel; the best of three rounds.
template <class F>
double Seconds(F kernel, int64_t reps) {
  // Larger than any real timing, so the first round replaces it. Interruptions only lengthen a
  // round, which is why the shortest is kept.
  double best = 1e300;
  for (int round = 0; round < 3; ++round) {
    auto start = std::chrono::steady_clock::now();
    for (int64_t r = 0; r < reps; ++r) kernel();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

// The state loop gives the reported time and settles the iteration count; the ratios are timed
// after it, outside that time. After 1000 iterations each kernel runs three rounds of 250.
template <class Ours, class Int, class Dbl>
void Run(benchmark::State& state, size_t items, Ours ours, Int plain_int, Dbl plain_double) {
  for (auto _ : state) ours();
  // At least one repetition, or a run of under four iterations would time empty loops.
  int64_t reps = std::max<int64_t>(1, static_cast<int64_t>(state.iterations()) / 4);
  double t_ours = Seconds(ours, reps);
  state.counters["vs_int64"] = t_ours / Seconds(plain_int, reps);
  state.counters["vs_double"] = t_ours / Seconds(plain_double, reps);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(items));
}

void BM_IntFloatMultiply(benchmark::State& state) {
  Data& d = Shared();
  Run(
      state, kCount,
      [&] {
        for (size_t i = 0; i < kCount; ++i) d.fout[i] = d.fa[i] * d.fb[i];
        // Marks the results as used, so the compiler cannot drop the loop or merge repeated runs.
        benchmark::DoNotOptimize(d.fout.data());
        benchmark::ClobberMemory();
      },
      [&] {
        // A bare product with no scaling back: raw 20000 and 30000 give 600000000.
        for (size_t i = 0; i < kCount; ++i) d.iout[i] = d.a[i] * d.b[i];
        benchmark::DoNotOptimize(d.iout.data());
        benchmark::ClobberMemory();
      },
      [&] {
        for (size_t i = 0; i < kCount; ++i) d.dout[i] = d.da[i] * d.db[i];
        benchmark::DoNotOptimize(d.dout.data());
        benchmark::ClobberMemory();
      });
}
BENCHMARK(BM_IntFloatMultiply);

void BM_IntFloatDivide(benchmark::State& state) {
  Data& d = Shared();
  Run(
      state, kCount,
      [&] {
        for (size_t i = 0; i < kCount; ++i) d.fout[i] = d.fa[i] / d.fb[i];
        benchmark::DoNotOptimize(d.fout.data());
        benchmark::ClobberMemory();
      },
      [&] {
        for (size_t i = 0; i < kCount; ++i) d.iout[i] = d.a[i] / d.b[i];
        benchmark::DoNotOptimize(d.iout.data());
        benchmark::ClobberMemory();
      },
      [&] {
        for (size_t i = 0; i < kCount; ++i) d.dout[i] = d.da[i] / d.db[i];
        benchmark::DoNotOptimize(d.dout.data());
        benchmark::ClobberMemory();
      });
}
BENCHMARK(BM_IntFloatDivide);

// The operations of one avoidance step on a pair of vectors: sum, scale,
// dot product, determinant and length.
struct PlainInt2 {
  int64_t x, y;
};
struct PlainDouble2 {
  double x, y;
};

void BM_Vector2Ops(benchmark::State& state) {
  Data& d = Shared();
  std::vector<RVO::Vector2> va, vb;
  std::vector<PlainInt2> ia, ib;
  std::vector<PlainDouble2> pa, pb;
  for (size_t i = 0; i + 1 < kCount; i += 2) {
    va.push_back({d.fa[i], d.fa[i + 1]});
    vb.push_back({d.fb[i], d.fb[i + 1]});
    ia.push_back({d.a[i], d.a[i + 1]});
    ib.push_back({d.b[i], d.b[i + 1]});
    pa.push_back({d.da[i], d.da[i + 1]});
    pb.push_back({d.db[i], d.db[i + 1]});
  }
  // Converted once, outside the timed kernel.
  const IntFloat s = IntFloat(0.75);
  Run(
      state, va.size(),
      [&] {
        for (size_t i = 0; i < va.size(); ++i) {
          RVO::Vector2 v = (va[i] + vb[i]) * s;
          d.fout[i] = v * va[i] + RVO::RVOMath::det(v, vb[i]) + RVO::RVOMath::abs(v);
        }
        benchmark::DoNotOptimize(d.fout.data());
        benchmark::ClobberMemory();
      },
      [&] {
        for (size_t i = 0; i < ia.size(); ++i) {
          // Multiplies before dividing, since 3 / 4 alone is 0 in integers; a sum of 5 gives 3.
          PlainInt2 v{(ia[i].x + ib[i].x) * 3 / 4, (ia[i].y + ib[i].y) * 3 / 4};
          int64_t sq = v.x * v.x + v.y * v.y;
          // The squared length stays below about 4.5e12, which a double holds exactly, so only the
          // root is rounded.
          d.iout[i] = v.x * ia[i].x + v.y * ia[i].y + (v.x * ib[i].y - v.y * ib[i].x) +
                      static_cast<int64_t>(std::sqrt(static_cast<double>(sq)));
        }
        benchmark::DoNotOptimize(d.iout.data());
        benchmark::ClobberMemory();
      },
      [&] {
        for (size_t i = 0; i < pa.size(); ++i) {
          PlainDouble2 v{(pa[i].x + pb[i].x) * 0.75, (pa[i].y + pb[i].y) * 0.75};
          d.dout[i] = v.x * pa[i].x + v.y * pa[i].y + (v.x * pb[i].y - v.y * pb[i].x) +
                      std::sqrt(v.x * v.x + v.y * v.y);
        }
        benchmark::DoNotOptimize(d.dout.data());
        benchmark::ClobberMemory();
      });
}
BENCHMARK(BM_Vector2Ops);

}  // namespace
