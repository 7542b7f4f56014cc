// The device preferences on the warm path, in the same run: a private read
// (the account's key already made, so no SHA-1) against a shared read of the
// same key, timed in alternation; and idle frames of the store, whose
// allocations are counted.
//
// Counters: "private_to_shared" is the private read's time over the shared
// read's (target: at most 1.2); "allocs_per_idle_frame" counts heap
// allocations of the store's frame when nothing changed (target: 0);
// "allocs_per_private_read" the same for a cached private read (target: 0).
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <chrono>
#include <cstdint>

#include "CountingAllocator.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "userdata/LocalPref.h"

namespace {

constexpr int kReads = 20000;
constexpr int32_t kKey = 4711;

LocalPrefAccount LoggedIn() { return {true, "https://gs.bench/game", 1234}; }

void BM_LocalPref(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  engine::Engine engine;
  LocalPref* pref = LocalPref::InitSingleton(*engine.CreateGameObject("LocalPref"));
  LocalPref::SetAccountHook(&LoggedIn);
  LocalPref::setInt(kKey, 1);
  LocalPref::setIntPrivate(kKey, 1);
  pref->Update();

  double shared_seconds = 0.0;
  double private_seconds = 0.0;
  long private_allocations = 0;
  long idle_allocations = 0;
  int64_t sum = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kReads; ++i) sum += LocalPref::getInt(kKey, 0);
    auto t1 = std::chrono::steady_clock::now();
    long a0 = g_allocations.load();
    g_counting = true;
    for (int i = 0; i < kReads; ++i) sum += LocalPref::getIntPrivate(kKey, 0);
    g_counting = false;
    auto t2 = std::chrono::steady_clock::now();
    private_allocations += g_allocations.load() - a0;
    long a1 = g_allocations.load();
    g_counting = true;
    for (int i = 0; i < 100; ++i) pref->Update();
    g_counting = false;
    idle_allocations += g_allocations.load() - a1;
    shared_seconds += std::chrono::duration<double>(t1 - t0).count();
    private_seconds += std::chrono::duration<double>(t2 - t1).count();
  }
  benchmark::DoNotOptimize(sum);
  const double iterations = static_cast<double>(state.iterations());
  state.counters["private_to_shared"] = shared_seconds > 0.0 ? private_seconds / shared_seconds : 0.0;
  state.counters["ns_per_shared_read"] = shared_seconds / (iterations * kReads) * 1e9;
  state.counters["ns_per_private_read"] = private_seconds / (iterations * kReads) * 1e9;
  state.counters["allocs_per_private_read"] = static_cast<double>(private_allocations) / (iterations * kReads);
  state.counters["allocs_per_idle_frame"] = static_cast<double>(idle_allocations) / (iterations * 100);
  LocalPref::SetAccountHook(nullptr);
}

}  // namespace

BENCHMARK(BM_LocalPref)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(20));
