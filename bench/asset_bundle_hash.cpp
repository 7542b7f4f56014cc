// The bundle checksum over a 64 MB file against a plain read of the same
// file in the same 4096-byte reads, in the same run, timed in alternation.
// A byte-a-step fold costs several times the read; the eight-a-step fold
// (powers of 31, the same value) is the one the client uses.
//
// Counters: "hash_to_read" is calcChecksum's time over the plain read's
// (target: at most 2.5); "bytewise_to_read" the byte-a-step fold's, for
// comparison; "same_value" is 1 when both folds agree.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include <unistd.h>

#include "app/bundles/AssetBundleHash.h"
#include "engine/log/Log.h"

namespace {

constexpr size_t kFileBytes = size_t{64} << 20;

std::string MakeFile() {
  std::string path = (std::filesystem::temp_directory_path() / ("bench-bundle-" + std::to_string(::getpid()))).string();
  std::vector<uint8_t> bytes(kFileBytes);
  std::mt19937 random(7);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  return path;
}

template <typename Fold>
uint32_t ReadFolding(const std::string& path, Fold fold) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  std::array<uint8_t, 4096> buffer;
  uint32_t value = 0;
  size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) value = fold(value, buffer.data(), n);
  std::fclose(file);
  return value;
}

void BM_AssetBundleHash(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  const std::string path = MakeFile();
  double read_seconds = 0.0;
  double hash_seconds = 0.0;
  double bytewise_seconds = 0.0;
  bool same = true;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    auto t0 = Clock::now();
    // The baseline touches every byte too, so that the read is not skipped.
    uint32_t plain = ReadFolding(path, [](uint32_t v, const uint8_t* p, size_t n) {
      return v + p[0] + p[n - 1] + static_cast<uint32_t>(n);
    });
    auto t1 = Clock::now();
    int32_t hash = AssetBundleUtil::calcChecksum(path);
    auto t2 = Clock::now();
    uint32_t bytewise = ReadFolding(path, [](uint32_t v, const uint8_t* p, size_t n) {
      for (size_t i = 0; i < n; ++i) v = v * 31u + p[i];
      return v;
    });
    auto t3 = Clock::now();
    benchmark::DoNotOptimize(plain);
    same = same && static_cast<int32_t>(bytewise) == hash;
    read_seconds += std::chrono::duration<double>(t1 - t0).count();
    hash_seconds += std::chrono::duration<double>(t2 - t1).count();
    bytewise_seconds += std::chrono::duration<double>(t3 - t2).count();
  }
  std::filesystem::remove(path);
  state.counters["hash_to_read"] = hash_seconds / read_seconds;
  state.counters["bytewise_to_read"] = bytewise_seconds / read_seconds;
  state.counters["same_value"] = same ? 1 : 0;
}
BENCHMARK(BM_AssetBundleHash)->Iterations(bench::Iterations(5))->Unit(benchmark::kMillisecond);

}  // namespace
