// Drawing the main job's replay at the window's size (540 x 960), frame by
// frame round the replay's actor peak, with 13 interface text lines whose
// texts change every frame; the argument is the map: the main job's 1v1
// (map 1) and a team match of six members (map 300).
//
// BM_DrawFrame: counter "ratio" = one frame's draw over the least a frame
// costs, one full-screen alpha-blended copy of a texture of that size, the
// two alternating within each frame (target: at most 10); "step_ratio" =
// the frame's draw over the replay's `Step` of that frame; "allocs_per_frame"
// = heap allocations per drawn frame once warm (after a first replay drawn
// with the same drawer), ours (operator new) and SDL's (its memory
// functions) together (target: 0).
//
// BM_FirstFrameWithPictures: the peak frame of the 1v1 drawn once with boxes
// (the glyphs and lists warm), then again the frame the sprites' pictures
// arrive in (a bundle opened: every picture decoded and made a texture), a
// fresh cache each iteration. Counter "first_ratio" = that frame's draw over
// one full-screen alpha-blended copy, ten copies alternating with it (target:
// at most 10); "pictures" = the pictures drawn; "decodes_per_picture" after
// five more frames (target: 1, the cache keeps each decoded once). The
// pictures are the build's art/ (the sample's) where it has any, else one
// 64 x 64 picture for each sprite the frame draws.

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <fmt/format.h>
#include <memory>
#include <set>
#include <vector>

#include "CountingAllocator.h"
#include "ThreadCpuClock.h"
#include "actors/BaseActor.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessReplay.h"
#include "app/headless/HostOptions.h"
#include "ui/battle/views/BattleView.h"
#include "ui/battle/views/BattleViews.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/draw/PictureCache.h"
#include "engine/draw/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "field/Field.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogRecorder.h"

namespace {

using Clock = ThreadCpuClock;
// Frames drawn on each side of the peak; the first ones warm the caches.
constexpr int32_t kHalfWindow = 120;
constexpr int32_t kWarmFrames = 40;
constexpr int kTextLines = 13;

// SDL's allocations, counted with ours while g_counting is set. Installed
// before SDL allocates anything.
void* SdlMalloc(size_t n) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n);
}
void* SdlCalloc(size_t n, size_t size) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::calloc(n, size);
}
void* SdlRealloc(void* p, size_t n) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::realloc(p, n);
}
void SdlFree(void* p) { std::free(p); }
const bool g_sdl_counted = SDL_SetMemoryFunctions(&SdlMalloc, &SdlCalloc, &SdlRealloc, &SdlFree) == 0;

// The matches are shown with the local player's views, as the host shows them.
[[maybe_unused]] const bool g_views_made = (BattleViews::InstallForHeadlessRuns(), true);

struct QuietLog {
  QuietLog() { engine::SetLogHandler([](engine::LogLevel, std::string_view) {}); }
  ~QuietLog() { engine::SetLogHandler({}); }
};

HeadlessMatchOptions MainJobOptions(int32_t map_id) {
  HostOptions host;
  host.map_id = map_id;
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.map_id = host.map_id;
  o.seed = host.seed;
  return o;
}

std::shared_ptr<MatchLog> MainJobLog(int32_t map_id) {
  HostOptions host;
  host.data_folder = PROJECT_DATA_DIR;
  host.map_id = map_id;
  const MatchScript script = LoadMatchScript(host.ScriptPath().string());
  MatchLogRecorder* recorder = MatchLogRecorder::Install();
  std::shared_ptr<MatchLog> log;
  {
    HeadlessMatch match(MainJobOptions(map_id), script);
    match.Run([](const HeadlessMatch&) {});
    log = recorder->match_log_shared();
    if (log->elapsed_frame == 0) log->elapsed_frame = match.frame();
  }
  MatchLogRecorder::Uninstall();
  return log;
}

HeadlessReplayOptions ReplayOptions() {
  HeadlessReplayOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  return o;
}

// The frame with the most actors on the field.
int32_t PeakFrame(const std::shared_ptr<MatchLog>& log) {
  HeadlessReplay replay(ReplayOptions(), log);
  int32_t peak = 1;
  size_t most = 0;
  replay.Run([&](const HeadlessReplay& r) {
    if (Field::instance()->actors().size() > most) {
      most = Field::instance()->actors().size();
      peak = r.frame();
    }
  });
  return peak;
}

// Interface lines on an overlay canvas, kept short so that setting them
// fits the strings' own storage.
std::vector<engine::Text*> TextLines(engine::Engine& engine) {
  engine::GameObject* canvas = engine.CreateGameObject("bench canvas");
  canvas->AddComponent<engine::Canvas>();
  std::vector<engine::Text*> lines;
  for (int i = 0; i < kTextLines; ++i) {
    engine::GameObject* line = engine.CreateGameObject(fmt::format("line {}", i), canvas);
    auto* rect = line->AddComponent<engine::RectTransform>();
    rect->SetSize({600.0f, 48.0f});
    rect->SetAnchoredPosition({340.0f, 1800.0f - 60.0f * static_cast<float>(i)});
    auto* text = line->AddComponent<engine::Text>();
    text->set_fontSize(36);
    lines.push_back(text);
  }
  return lines;
}

// The least a frame costs: one alpha-blended copy of a full-screen texture
// onto a surface like the drawer's, with the same software renderer.
struct Baseline {
  Baseline(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0x80406080u);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  ~Baseline() {
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void Frame() {
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_DrawFrame(benchmark::State& state) {
  QuietLog quiet;
  if (!g_sdl_counted) state.SkipWithError("SDL's memory functions could not be counted");
  const std::shared_ptr<MatchLog> log = MainJobLog(static_cast<int32_t>(state.range(0)));
  const int32_t peak = PeakFrame(log);
  double draw = 0.0, copy = 0.0, step = 0.0;
  long allocations = 0, counted_frames = 0;
  // One drawer for every iteration: the first replay warms its caches
  // (sprites, glyphs, lists), the later ones are counted.
  engine::DrawOptions options;
  options.scale = 0.5f;
  options.sizes_file = PROJECT_DATA_DIR "/art/placeholders.json";
  options.team_color_property = BattleView::TeamColorProperty();
  std::string error;
  const engine::Engine sizing;  // the default screen, as the replay's
  auto shot = engine::Screenshot::Create(sizing, options, error);
  if (shot == nullptr) {
    state.SkipWithError(error.c_str());
    return;
  }
  Baseline baseline(shot->surface()->w, shot->surface()->h);
  int iteration = 0;
  for (auto _ : state) {
    const bool counted_run = iteration++ > 0;
    HeadlessReplay replay(ReplayOptions(), log);
    engine::Engine& engine = replay.engine();
    BattleView::Attach(engine, *Field::instance());
    std::vector<engine::Text*> lines = TextLines(engine);
    const int32_t first = std::max(1, peak - kHalfWindow);
    while (replay.frame() < first - 1 && !replay.finished()) replay.Step();
    for (int32_t frame = first; frame <= peak + kHalfWindow && !replay.finished(); ++frame) {
      auto t0 = Clock::now();
      replay.Step();
      auto t1 = Clock::now();
      for (size_t i = 0; i < lines.size(); ++i) {
        lines[i]->set_text(fmt::format("f{} line {}", replay.frame() % 1000, i));
      }
      const bool warm = counted_run && frame - first >= kWarmFrames;
      const long before = g_allocations.load(std::memory_order_relaxed);
      g_counting.store(warm, std::memory_order_relaxed);
      auto t2 = Clock::now();
      shot->Capture(engine);
      auto t3 = Clock::now();
      g_counting.store(false, std::memory_order_relaxed);
      baseline.Frame();
      auto t4 = Clock::now();
      if (!warm) continue;
      copy += Seconds(t4 - t3);
      allocations += g_allocations.load(std::memory_order_relaxed) - before;
      ++counted_frames;
      step += Seconds(t1 - t0);
      draw += Seconds(t3 - t2);
    }
  }
  state.counters["ratio"] = copy > 0.0 ? draw / copy : 0.0;
  state.counters["draw_ms"] = counted_frames > 0 ? draw * 1000.0 / counted_frames : 0.0;
  state.counters["allocs_per_frame"] =
      counted_frames > 0 ? static_cast<double>(allocations) / static_cast<double>(counted_frames) : 0.0;
  state.counters["step_ratio"] = step > 0.0 ? draw / step : 0.0;
  state.counters["peak_frame"] = peak;
}
BENCHMARK(BM_DrawFrame)->Arg(1)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(3));

using Pictures = std::map<std::string, std::shared_ptr<const std::string>, std::less<>>;

// A 64 x 64 picture for each plain sprite name: a disc of a colour of its
// own on a clear ground, as a sprite's picture is.
Pictures MadePictures(const std::set<std::string, std::less<>>& names) {
  Pictures pictures;
  for (const std::string& name : names) {
    if (name.find('/') != std::string::npos) continue;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    const auto hash = static_cast<uint32_t>(std::hash<std::string>{}(name));
    auto* pixels = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const int dx = x - 32, dy = y - 32;
        pixels[y * (s->pitch / 4) + x] = dx * dx + dy * dy < 900 ? (hash | 0xFF000000u) ^ static_cast<uint32_t>(x * 3) : 0u;
      }
    }
    std::string bytes, error;
    if (engine::EncodePng(s, bytes, error)) pictures.emplace(name, std::make_shared<const std::string>(std::move(bytes)));
    SDL_FreeSurface(s);
  }
  return pictures;
}

bool HasPictures(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return false;
  for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
    if (item.path().extension() == ".png") return true;
  }
  return false;
}

void BM_FirstFrameWithPictures(benchmark::State& state) {
  QuietLog quiet;
  const std::shared_ptr<MatchLog> log = MainJobLog(1);
  const int32_t peak = PeakFrame(log);
  HeadlessReplay replay(ReplayOptions(), log);
  engine::Engine& engine = replay.engine();
  BattleView::Attach(engine, *Field::instance());
  while (replay.frame() < peak && !replay.finished()) replay.Step();
  engine::DrawOptions options;
  options.scale = 0.5f;
  options.sizes_file = PROJECT_DATA_DIR "/art/placeholders.json";
  options.team_color_property = BattleView::TeamColorProperty();
  const std::filesystem::path art = SAMPLE_ART_DIR;
  const bool built_art = HasPictures(art);
  Pictures made;
  std::string error;
  const engine::Engine sizing;
  if (!built_art) {
    options.pictures = std::make_shared<engine::PictureCache>();
    auto shot = engine::Screenshot::Create(sizing, options, error);
    if (shot == nullptr) {
      state.SkipWithError(error.c_str());
      return;
    }
    shot->Capture(engine);
    made = MadePictures(options.pictures->fell_back());
  }
  uint64_t revision = 0;
  double first = 0.0, copy = 0.0, decodes = 0.0, pictures = 0.0;
  for (auto _ : state) {
    auto cache = std::make_shared<engine::PictureCache>();
    revision = 0;
    // The pictures come with the bundle opened between the two frames.
    cache->set_source({[&revision] { return revision; },
                       [&](std::string_view name) -> std::shared_ptr<const std::string> {
                         if (revision == 0) return nullptr;
                         auto it = made.find(name);
                         return it != made.end() ? it->second : nullptr;
                       }});
    options.pictures = cache;
    auto shot = engine::Screenshot::Create(sizing, options, error);
    if (shot == nullptr) {
      state.SkipWithError(error.c_str());
      return;
    }
    shot->Capture(engine);
    revision = 1;
    if (built_art) cache->set_art_folder(art);
    Baseline baseline(shot->surface()->w, shot->surface()->h);
    baseline.Frame();
    auto t0 = Clock::now();
    shot->Capture(engine);
    auto t1 = Clock::now();
    for (int i = 0; i < 10; ++i) baseline.Frame();
    auto t2 = Clock::now();
    first += Seconds(t1 - t0);
    copy += Seconds(t2 - t1) / 10.0;
    const int64_t decoded = cache->decoded();
    for (int i = 0; i < 5; ++i) shot->Capture(engine);
    pictures = static_cast<double>(decoded);
    decodes = decoded > 0 ? static_cast<double>(cache->decoded()) / static_cast<double>(decoded) : 0.0;
  }
  state.counters["first_ratio"] = copy > 0.0 ? first / copy : 0.0;
  state.counters["first_ms"] = first * 1000.0 / static_cast<double>(state.iterations());
  state.counters["pictures"] = pictures;
  state.counters["decodes_per_picture"] = decodes;
  state.counters["built_art"] = built_art ? 1.0 : 0.0;
}
BENCHMARK(BM_FirstFrameWithPictures)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(10));

}  // namespace
