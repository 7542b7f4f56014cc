// Icons by name once warm: `IconData::GetSprite` of 1,000 names asked
// before (half found in their packs, half remembered misses), against a
// plain ordered-map find of the same names handing back the same sprite
// handles ("vs_ordered_map", target <= 1.2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ResourcesCache.h"
#include "ui/framework/widgets/icons/IconSpriteLookup.h"
#include "ui/framework/widgets/icons/SpritePack.h"

namespace {

// Keep this a multiple of 20: the setup divides it into ten packs of kNames / 20 icons and asks
// for kNames / 2 of them, so 1000 gives 50 per pack and 500 hits.
constexpr int kNames = 1000;

// Returns the total time of `reps` runs, not the time of one. Taking the shortest of three rounds
// drops rounds that other work on the machine slowed down.
template <class F>
double Seconds(F kernel, int64_t reps) {
  double best = 1e300;
  for (int round = 0; round < 3; ++round) {
    auto start = std::chrono::steady_clock::now();
    for (int64_t r = 0; r < reps; ++r) kernel();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

// The library may call this several times while it settles the iteration count, so each call
// clears the shared state and builds its packs again.
void BM_GetSpriteWarm(benchmark::State& state) {
  engine::LogCapture quiet;  // the misses report themselves once, here
  engine::Resources::Clear();
  ResourcesCache::Clear();
  IconSpriteLookup::Reset();
  std::string list = "{";
  for (int pack = 0; pack < 10; ++pack) {
    list += fmt::format("{}\"pack_{}\": [", pack == 0 ? "" : ",", pack);
    for (int i = 0; i < kNames / 20; ++i) list += fmt::format("{}\"icon_item_{}_{}\"", i == 0 ? "" : ",", pack, i);
    list += "]";
  }
  list += "}";
  SpritePacks::AddBuiltIn(list);
  IconSpriteLookup::Install();

  std::vector<std::string> names;
  // Spreads the hits over the packs in turn: i = 123 gives icon_item_3_12, entry 12 of pack_3.
  for (int i = 0; i < kNames / 2; ++i) names.push_back(fmt::format("icon_item_{}_{}", i % 10, i / 10));
  for (int i = 0; i < kNames / 2; ++i) names.push_back(fmt::format("icon_gone_{}", i));
  // The transparent comparator lets find take a string_view without building a std::string.
  std::map<std::string, std::shared_ptr<const IconSprite>, std::less<>> plain;
  for (const auto& name : names) plain.emplace(name, IconData::GetSprite(name));  // warms ours too

  auto ours = [&] {
    for (const auto& name : names) benchmark::DoNotOptimize(IconData::GetSprite(name));
  };
  auto baseline = [&] {
    for (const auto& name : names) {
      auto it = plain.find(std::string_view(name));
      // The conditional yields a copy of the shared_ptr, so the baseline also pays for the
      // reference count of a found sprite.
      benchmark::DoNotOptimize(it != plain.end() ? it->second : nullptr);
    }
  };
  for (auto _ : state) ours();
  // A quarter of the measured iterations, at least one: 1000 iterations give 250 runs per round
  // for either kernel.
  const int64_t reps = std::max<int64_t>(1, static_cast<int64_t>(state.iterations()) / 4);
  state.counters["vs_ordered_map"] = Seconds(ours, reps) / Seconds(baseline, reps);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kNames);
  IconData::Install(nullptr);
  IconSpriteLookup::Reset();
}
BENCHMARK(BM_GetSpriteWarm)->Unit(benchmark::kMicrosecond);

}  // namespace
