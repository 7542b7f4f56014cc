// Reading and writing through the MessagePack object mapping against the
// codec's own unpack and pack of the same bytes, in the same run: a reply of
// 300 fields and a column-form array of 1,000 records.
//
// Counters: "ratio" is the mapping's time over the codec's for the same
// bytes, timed in alternation within each iteration (target: at most 1.3
// for reads); "allocs_per_iter" counts heap allocations per read or write
// once warm (target: 0, as records, strings, arrays and the reader's buffers
// are reused).
//
// Memory: reading 10 MB of small integers (an array of ten million
// fixnums), typed into an int32 array and untyped. "peak_per_byte" is the
// peak of live heap bytes during the read per input byte, the decoded
// result included; "work_per_byte" is that peak less the result (what the
// reader and the mapping hold on top of it), "work_bytes" the same in bytes.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>
#include <vector>

#include "foundation/msgpack/MsgPackUtil.h"

// ---- allocation counting ----------------------------------------------------

namespace {

std::atomic<long> g_allocations{0};
// Live and peak heap bytes, as the allocator counts them (usable sizes).
std::atomic<int64_t> g_live_bytes{0};
std::atomic<int64_t> g_peak_bytes{0};

// Out of line, so that the compiler does not pair the malloc it sees in a
// replaced operator new with the free of a replaced operator delete.
[[gnu::noinline]] void* CountedAllocate(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p != nullptr) {
    int64_t live = g_live_bytes.fetch_add(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed) +
                   static_cast<int64_t>(malloc_usable_size(p));
    int64_t peak = g_peak_bytes.load(std::memory_order_relaxed);
    while (live > peak && !g_peak_bytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
  }
  return p;
}
[[gnu::noinline]] void Release(void* p) {
  if (p != nullptr) g_live_bytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t n) {
  if (void* p = CountedAllocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return CountedAllocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return CountedAllocate(n); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

// The codec's unpack takes its object tree from blocks of over 128 KiB for
// the column array, which glibc serves by mmap, faulting fresh pages in on
// every iteration, unless an earlier free of a big block has raised its
// threshold. Fixed thresholds keep both sides on warm heap memory, whatever
// the program allocated before.
const bool malloc_tuned = [] {
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  return true;
}();

// ---- records ------------------------------------------------------------------

#define REPLY_GROUPS(X) X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) X(34) X(35) X(36) X(37) X(38) X(39) X(40) X(41) X(42) X(43) X(44) X(45) X(46) X(47) X(48) X(49)

struct BenchReply {
#define DECLARE(n)     \
  int32_t i##n = 0;    \
  int64_t l##n = 0;    \
  double d##n = 0;     \
  std::string s##n;    \
  bool b##n = false;   \
  float f##n = 0;
  REPLY_GROUPS(DECLARE)
#undef DECLARE

  static constexpr std::string_view msgpack_name = "BenchReply";
  static void MsgPackFields(auto& f) {
#define LIST(n)                     \
  f("i" #n, &BenchReply::i##n);     \
  f("l" #n, &BenchReply::l##n);     \
  f("d" #n, &BenchReply::d##n);     \
  f("s" #n, &BenchReply::s##n);     \
  f("b" #n, &BenchReply::b##n);     \
  f("f" #n, &BenchReply::f##n);
    REPLY_GROUPS(LIST)
#undef LIST
  }

  void Fill() {
#define FILL(n)                                          \
  i##n = n * 1000 - 7;                                   \
  l##n = 5000000000LL * (n + 1);                         \
  d##n = n * 0.37;                                       \
  s##n = "reply text number " + std::to_string(n);       \
  b##n = n % 2 == 0;                                     \
  f##n = static_cast<float>(n) * 0.5f + 0.25f;
    REPLY_GROUPS(FILL)
#undef FILL
  }
};

struct BenchRecord {
  int32_t id = 0;
  std::string name;
  double score = 0;
  int64_t stamp = 0;
  bool active = false;
  std::vector<int32_t> levels;

  static constexpr std::string_view msgpack_name = "BenchRecord";
  static void MsgPackFields(auto& f) {
    f("id", &BenchRecord::id);
    f("name", &BenchRecord::name);
    f("score", &BenchRecord::score);
    f("stamp", &BenchRecord::stamp);
    f("active", &BenchRecord::active);
    f("levels", &BenchRecord::levels);
  }
};

const bool registered = [] {
  MsgPackReflectionCache::Register<BenchReply>();
  MsgPackReflectionCache::Register<BenchRecord>();
  return true;
}();

std::vector<BenchRecord> MakeRecords() {
  std::vector<BenchRecord> records(1000);
  for (int i = 0; i < 1000; ++i) {
    BenchRecord& r = records[static_cast<size_t>(i)];
    r.id = i * 37;
    r.name = "record name " + std::to_string(i);
    r.score = i * 1.25;
    r.stamp = 1700000000000LL + i;
    r.active = i % 3 == 0;
    r.levels = {i % 10, i % 7, 300};
  }
  return records;
}

template <class T>
std::vector<uint8_t> Encode(const T& value) {
  msgpack::sbuffer out;
  MsgPackUtil::Pack(out, value);
  return {reinterpret_cast<const uint8_t*>(out.data()), reinterpret_cast<const uint8_t*>(out.data()) + out.size()};
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Our typed read into a reused value against the codec's unpack of the same
// bytes; both timed in every iteration.
template <class T>
void ReadAgainstCodec(benchmark::State& state, const T& source) {
  std::vector<uint8_t> bytes = Encode(source);
  const char* data = reinterpret_cast<const char*>(bytes.data());
  MsgPackReader reader;
  T target{};
  for (int warm = 0; warm < 3; ++warm) {  // grow every reused buffer once
    reader.Reset(bytes);
    MsgPackUtil::UnpackObject(reader, target);
  }
  double ours = 0, codec = 0;
  long allocations = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    msgpack::object_handle handle = msgpack::unpack(data, bytes.size());
    benchmark::DoNotOptimize(handle.get().type);
    auto t1 = Clock::now();
    long before = g_allocations.load(std::memory_order_relaxed);
    reader.Reset(bytes);
    MsgPackUtil::UnpackObject(reader, target);
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    auto t2 = Clock::now();
    benchmark::DoNotOptimize(&target);
    codec += Seconds(t1 - t0);
    ours += Seconds(t2 - t1);
  }
  state.counters["ratio"] = ours / codec;
  state.counters["allocs_per_iter"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

// Our write from the record against the codec's pack of the unpacked object
// tree of the same bytes, both into reused buffers.
template <class T>
void WriteAgainstCodec(benchmark::State& state, const T& source) {
  std::vector<uint8_t> bytes = Encode(source);
  msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  msgpack::sbuffer ours_out(bytes.size() * 2), codec_out(bytes.size() * 2);
  double ours = 0, codec = 0;
  long allocations = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    codec_out.clear();
    msgpack::pack(codec_out, handle.get());
    auto t1 = Clock::now();
    long before = g_allocations.load(std::memory_order_relaxed);
    ours_out.clear();
    MsgPackUtil::Pack(ours_out, source);
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    auto t2 = Clock::now();
    benchmark::DoNotOptimize(ours_out.data());
    benchmark::DoNotOptimize(codec_out.data());
    codec += Seconds(t1 - t0);
    ours += Seconds(t2 - t1);
  }
  state.counters["ratio"] = ours / codec;
  state.counters["allocs_per_iter"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_ReplyRead(benchmark::State& state) {
  BenchReply reply;
  reply.Fill();
  ReadAgainstCodec(state, reply);
}
BENCHMARK(BM_ReplyRead);

void BM_ReplyWrite(benchmark::State& state) {
  BenchReply reply;
  reply.Fill();
  WriteAgainstCodec(state, reply);
}
BENCHMARK(BM_ReplyWrite);

void BM_ColumnArrayRead(benchmark::State& state) { ReadAgainstCodec(state, MakeRecords()); }
BENCHMARK(BM_ColumnArrayRead);

void BM_ColumnArrayWrite(benchmark::State& state) { WriteAgainstCodec(state, MakeRecords()); }
BENCHMARK(BM_ColumnArrayWrite);

// ---- memory -------------------------------------------------------------------

// An array of ten million positive fixnums: 10 MB of input, one token per
// byte, which a reader holding every token of a value would multiply.
std::vector<uint8_t> SmallIntegers() {
  constexpr uint32_t count = 10'000'000;
  std::vector<uint8_t> bytes = {0xdd, count >> 24, (count >> 16) & 0xff, (count >> 8) & 0xff, count & 0xff};
  bytes.resize(5 + count);
  for (uint32_t i = 0; i < count; ++i) bytes[5 + i] = static_cast<uint8_t>(i % 128);
  return bytes;
}

// Peak live heap of one read from a fresh reader into a fresh value; the
// result is what the value holds once the reader is gone.
template <class T>
void ReadMemory(benchmark::State& state) {
  static const std::vector<uint8_t> bytes = SmallIntegers();
  int64_t peak = 0, result = 0;
  for (auto _ : state) {
    int64_t before = g_live_bytes.load();
    g_peak_bytes = before;
    T value{};
    {
      MsgPackReader reader(bytes);
      MsgPackUtil::UnpackObject(reader, value);
    }
    peak = g_peak_bytes.load() - before;
    result = g_live_bytes.load() - before;
  }
  double input = static_cast<double>(bytes.size());
  state.counters["peak_per_byte"] = static_cast<double>(peak) / input;
  state.counters["work_per_byte"] = static_cast<double>(peak - result) / input;
  state.counters["work_bytes"] = static_cast<double>(peak - result);
  state.counters["bytes"] = input;
}

void BM_SmallIntegersTypedMemory(benchmark::State& state) { ReadMemory<std::vector<int32_t>>(state); }
BENCHMARK(BM_SmallIntegersTypedMemory)->Iterations(bench::Iterations(3))->Unit(benchmark::kMillisecond);

void BM_SmallIntegersUntypedMemory(benchmark::State& state) { ReadMemory<MsgPackValue>(state); }
BENCHMARK(BM_SmallIntegersUntypedMemory)->Iterations(bench::Iterations(3))->Unit(benchmark::kMillisecond);

}  // namespace
