// Loading a large synthetic reference-data bundle (60,000 rows in two tables)
// through the manager, against parsing the same JSON texts alone with the JSON
// library, in the same run. The mapping into rows and keys should cost at
// most as much again as the parse: the load/parse ratio is printed as
// "ratio" (target <= 2.0), with the peak of live heap bytes during one load
// and that peak per byte of the bundle ("peak_per_byte").
//
// The working memory of a table: 4 MB of empty rows of the actor table (each
// row only its key), loaded through the manager, against reading the same
// text whole (parse, then one record per row) in the same run; both print
// their peak per input byte.
//
// The word filter: one word of 10,000 and one of 1,000,000 letters loaded
// and masked; the peak per letter stays flat (it grew with the length when a
// mask was kept for every length up to the longest word).
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "net/tables/UpdateInfo.h"
#include "refdata/strings/RefBlackListManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"

namespace {

// Live and peak heap bytes, counted by the replaced global allocator below.
std::atomic<int64_t> live_bytes{0};
std::atomic<int64_t> peak_bytes{0};

constexpr int kRowsPerTable = 30000;

std::vector<RefDataTableText> SyntheticTables() {
  std::string config = R"({"c":["id","value","comment"],"r":[)";
  std::string country = R"({"c":["code","name","ranking_content_id","unused"],"r":[)";
  for (int i = 0; i < kRowsPerTable; ++i) {
    if (i > 0) {
      config += ",";
      country += ",";
    }
    config += fmt::format(R"([{},{}.{},"rule number {}"])", i * 7 + 1, i % 1000, i % 10, i);
    country += fmt::format(R"(["C{:05}","Country name {}",{},false])", i, i, i % 50);
  }
  config += "]}";
  country += "]}";
  return {{"RefMatchConfig", config}, {"RefCountryName", country}};
}

// {"c":["id","name"],"r":[[1],[2],...]} of about 4 MB: rows of nothing but
// their own key (a table of one key repeated is refused at load).
std::string EmptyRowsTable() {
  std::string text = R"({"c":["id","name"],"r":[[1])";
  for (int32_t id = 2; text.size() < 4 * 1024 * 1024; ++id) text += fmt::format(",[{}]", id);
  return text + "]}";
}

struct Fixture {
  std::vector<RefDataTableText> tables = SyntheticTables();
  std::vector<uint8_t> bundle = PackRefDataBundle(tables);
  std::string empty_rows = EmptyRowsTable();
  std::vector<uint8_t> empty_rows_bundle = PackRefDataBundle({{"RefActor", empty_rows}});
};

// The peak of live heap bytes above the level at the call while `work` runs.
template <class Work>
int64_t PeakDuring(Work&& work) {
  int64_t before = live_bytes.load();
  peak_bytes = before;
  work();
  return peak_bytes.load() - before;
}

const Fixture& Data() {
  static const Fixture fixture;
  return fixture;
}

void Quiet() { engine::SetLogHandler([](engine::LogLevel, std::string_view) {}); }

void BM_ParseJsonOnly(benchmark::State& state) {
  const Fixture& data = Data();
  for (auto _ : state) {
    for (const auto& [name, text] : data.tables) {
      auto parsed = nlohmann::json::parse(text);
      benchmark::DoNotOptimize(parsed);
    }
  }
  state.counters["rows"] = 2.0 * kRowsPerTable;
}

void BM_LoadBundle(benchmark::State& state) {
  Quiet();
  const Fixture& data = Data();
  for (auto _ : state) {
    RefDataManager::Clear();
    RefDataManager::UnpackRefData(data.bundle);
  }
  RefDataManager::Clear();
  int64_t peak = PeakDuring([&data] { RefDataManager::UnpackRefData(data.bundle); });
  state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  state.counters["peak_per_byte"] = static_cast<double>(peak) / static_cast<double>(data.bundle.size());
  state.counters["rows"] = 2.0 * kRowsPerTable;
  RefDataManager::Clear();
}

void BM_EmptyRowsLoad(benchmark::State& state) {
  Quiet();
  const Fixture& data = Data();
  for (auto _ : state) {
    RefDataManager::Clear();
    RefDataManager::UnpackRefData(data.empty_rows_bundle);
  }
  RefDataManager::Clear();
  int64_t peak = PeakDuring([&data] { RefDataManager::UnpackRefData(data.empty_rows_bundle); });
  state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  state.counters["peak_per_byte"] = static_cast<double>(peak) / static_cast<double>(data.empty_rows.size());
  RefDataManager::Clear();
}

// The same text read whole, as a table was read before rows were streamed.
void BM_EmptyRowsWholeRead(benchmark::State& state) {
  const Fixture& data = Data();
  auto read = [&data] {
    auto rows = UpdateInfo::GetUpdateData<RefActor>(ParseTableText(data.empty_rows));
    benchmark::DoNotOptimize(rows);
  };
  for (auto _ : state) read();
  int64_t peak = PeakDuring(read);
  state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  state.counters["peak_per_byte"] = static_cast<double>(peak) / static_cast<double>(data.empty_rows.size());
}

// One run of each in turn, timed together so both see the same machine
// state; the ratio is the figure the target applies to.
void BM_LoadToParseRatio(benchmark::State& state) {
  Quiet();
  const Fixture& data = Data();
  double parse = 0.0;
  double load = 0.0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (const auto& [name, text] : data.tables) {
      auto parsed = nlohmann::json::parse(text);
      benchmark::DoNotOptimize(parsed);
    }
    auto t1 = std::chrono::steady_clock::now();
    RefDataManager::Clear();
    RefDataManager::UnpackRefData(data.bundle);
    auto t2 = std::chrono::steady_clock::now();
    parse += std::chrono::duration<double>(t1 - t0).count();
    load += std::chrono::duration<double>(t2 - t1).count();
  }
  RefDataManager::Clear();
  state.counters["ratio"] = parse > 0.0 ? load / parse : 0.0;
}

void BM_LongBlacklistWord(benchmark::State& state) {
  Quiet();
  std::string word = "X";
  for (int64_t i = 1; i < state.range(0); ++i) word.push_back(static_cast<char>('a' + i % 26));
  auto bundle = PackRefDataBundle({{"RefBlacklist", R"({"c":["id","text"],"r":[[1,")" + word + R"("]]})"}});
  auto load_and_mask = [&bundle, &word] {
    RefDataManager::Clear();
    RefDataManager::UnpackRefData(bundle);
    benchmark::DoNotOptimize(RefBlackListManager::containsBlacklist_change("<" + word + ">"));
  };
  for (auto _ : state) load_and_mask();
  // The peak above an empty filter: the previous tree goes first.
  RefDataManager::Clear();
  RefDataManager::UnpackRefData(PackRefDataBundle({{"RefBlacklist", R"({"c":["id","text"],"r":[[1,"a"]]})"}}));
  int64_t peak = PeakDuring(load_and_mask);
  state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  state.counters["peak_per_letter"] = static_cast<double>(peak) / static_cast<double>(word.size());
  RefDataManager::Clear();
  RefDataManager::UnpackRefData(PackRefDataBundle({{"RefBlacklist", R"({"c":["id","text"],"r":[[1,"a"]]})"}}));
}

BENCHMARK(BM_ParseJsonOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBundle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadToParseRatio)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(10));
BENCHMARK(BM_EmptyRowsLoad)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(3));
BENCHMARK(BM_EmptyRowsWholeRead)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(3));
BENCHMARK(BM_LongBlacklistWord)->Unit(benchmark::kMillisecond)->Arg(10000)->Arg(1000000)->Iterations(bench::Iterations(2));

}  // namespace

// Counting allocator: every block carries its size in front of it.
namespace {
constexpr size_t kHeader = alignof(std::max_align_t);
void* Allocate(size_t size) {
  void* block = std::malloc(size + kHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<size_t*>(block) = size;
  int64_t now = live_bytes.fetch_add(static_cast<int64_t>(size)) + static_cast<int64_t>(size);
  int64_t peak = peak_bytes.load();
  while (now > peak && !peak_bytes.compare_exchange_weak(peak, now)) {
  }
  return static_cast<char*>(block) + kHeader;
}
void Release(void* p) {
  if (p == nullptr) return;
  void* block = static_cast<char*>(p) - kHeader;
  live_bytes.fetch_sub(static_cast<int64_t>(*static_cast<size_t*>(block)));
  std::free(block);
}
}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
// The nothrow forms too (a stable sort's buffer): a block of the default
// allocator would reach Release without its header.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
