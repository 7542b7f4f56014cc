// The interface at rest and its text lookups, each against a plain baseline
// doing the same work in the same run:
// - an idle frame of the popup root, the sound player, the back-button
//   manager and 5,000 localized texts, against the same frame with 5,000
//   plain texts ("vs_plain_text", target <= 1.2);
// - `FindUIString` by code name against a plain hash map from the names to
//   the texts ("vs_hash_map", target <= 1.5).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/Util.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/back/BackButtonManager.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/text/QText.h"

namespace {

constexpr int kTexts = 5000;
// Fewer than kTexts, so labels share codes through i % kCodes: codes 0 to 999 land on three
// labels, 1000 to 1999 on two.
constexpr int kCodes = 2000;

// Zero-padded to four digits, so code 7 is BENCH_TEXT_0007 and every name built here has the same
// length.
std::string Code(int i) { return fmt::format("BENCH_TEXT_{:04}", i); }

// Both benchmarks call this first. The static initializer runs its body once, so whichever runs
// first pays for building the table, outside its timed loop.
void LoadTexts() {
  static const bool loaded = [] {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    std::string table = R"({"c":["id","en","ko"],"r":[)";
    for (int i = 0; i < kCodes; ++i) {
      // A row's id is the hash of its code, the same value the localized labels take as str_id.
      // The comma goes before every row but the first, and the closing brackets are added when the
      // table is packed.
      table += fmt::format(R"({}[{},"Text number {}",""])", i > 0 ? "," : "", Util::MakeHashCode(Code(i)), i);
    }
    RefDataManager::UnpackRefData(PackRefDataBundle({{"RefUIString", table + "]}"}}));
    StringManager::set_cur_language_type(StringManager::EN);
    return true;
  }();
  (void)loaded;
}

// One interface, with localized or plain texts.
struct Interface {
  explicit Interface(bool localized) {
    engine::EngineOptions options;
    options.clock = &clock;
    engine = std::make_unique<engine::Engine>(options);
    engine::EventSystem::Ensure();
    engine::GameObject* ui = PopupSamples::BuildUIRoot(1080, 1920);
    PopupSamples::BuildPopupRoot(*ui);
    UISingletonBase::InitSingletons(*ui);
    BackButtonManager::InitSingleton(*engine->CreateGameObject("Back"));
    engine::GameObject* s = engine->CreateGameObject("Sound");
    auto* sound = s->AddComponent<SoundControl>();
    sound->bgm_source = engine->CreateGameObject("bgm", s)->AddComponent<engine::AudioSource>();
    sound->InitSingleton();
    engine::GameObject* texts = engine->CreateGameObject("texts", ui);
    for (int i = 0; i < kTexts; ++i) {
      engine::GameObject* o = engine->CreateGameObject("t", texts);
      if (localized) {
        auto* text = o->AddComponent<QText>();
        text->str_type = QText::kUIStringType;
        text->str_id = Util::MakeHashCode(Code(i % kCodes));
      } else {
        // The same words as the table's English text for that code, so both kinds of interface
        // hold equal strings.
        o->AddComponent<engine::Text>()->set_text(fmt::format("Text number {}", i % kCodes));
      }
    }
    for (int i = 0; i < 10; ++i) engine->Tick(0.02);  // warm: the texts have loaded
  }
  void Frame() { engine->Tick(0.02); }

  // Declared before the engine, which is given its address: members are destroyed in reverse
  // order, so the clock outlives the engine.
  engine::ManualClock clock;
  std::unique_ptr<engine::Engine> engine;
};

// Seconds for `reps` runs of the kernel; the best of three rounds.
template <class F>
double Seconds(F kernel, int64_t reps) {
  double best = 1e300;
  for (int round = 0; round < 3; ++round) {
    auto start = std::chrono::steady_clock::now();
    for (int64_t r = 0; r < reps; ++r) kernel();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // The shortest round is kept because interruptions by other work can only lengthen a round.
    best = std::min(best, took.count());
  }
  return best;
}

void BM_IdleFrame(benchmark::State& state) {
  LoadTexts();
  Interface plain(false);
  Interface localized(true);
  for (auto _ : state) localized.Frame();
  // A quarter of the measured iterations per round, but at least one: 1000 gives 250, 3 gives 1.
  // Both sides use the same count, so it cancels out of the ratio.
  const int64_t reps = std::max<int64_t>(1, static_cast<int64_t>(state.iterations()) / 4);
  state.counters["vs_plain_text"] =
      Seconds([&] { localized.Frame(); }, reps) / Seconds([&] { plain.Frame(); }, reps);
  // Runs while both interfaces are still alive; they are destroyed only when the function returns.
  UISingletonFactory::Clear();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_FindUIStringByName(benchmark::State& state) {
  LoadTexts();
  std::vector<std::string> names;
  std::unordered_map<std::string, std::string> plain;
  for (int i = 0; i < kCodes; ++i) {
    // 7919 shares no factor with 2000, so the names come out of table order with each code exactly
    // once: 0, 1919, 1838 and so on.
    names.push_back(Code((i * 7919) % kCodes));
    plain.emplace(Code(i), fmt::format("Text number {}", i));
  }
  auto ours = [&] {
    for (const auto& name : names) benchmark::DoNotOptimize(StringManager::FindUIString(name));
  };
  auto baseline = [&] {
    for (const auto& name : names) {
      auto it = plain.find(name);
      // The conditional yields a string by value, so a hit copies the stored text and the
      // baseline's cost includes that copy.
      benchmark::DoNotOptimize(it != plain.end() ? it->second : std::string());
    }
  };
  for (auto _ : state) ours();
  const int64_t reps = std::max<int64_t>(1, static_cast<int64_t>(state.iterations()) / 4);
  state.counters["vs_hash_map"] = Seconds(ours, reps) / Seconds(baseline, reps);
  // One iteration looks up every name, so it counts as kCodes items.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCodes);
}
BENCHMARK(BM_FindUIStringByName)->Unit(benchmark::kMicrosecond);

}  // namespace
