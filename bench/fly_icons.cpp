// A frame of 500 reward icons in flight against a plain loop writing the
// same positions, scales and sizes to the same kind of transforms, in the
// same run, timed in alternation ("vs_plain_loop", target <= 1.3). Both are
// whole engine frames: the baseline's one component walks its 500 icons and
// moves each along the same curve with the same blends.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "ThreadCpuClock.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/log/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"

namespace {

constexpr int kIcons = 500;
// Slow enough that no icon arrives while timed.
constexpr float kSpeed = 1e-4f;

Vector3f Lerp(Vector3f a, Vector3f b, float t) { return a + (b - a) * t; }
Vector2f Lerp(Vector2f a, Vector2f b, float t) { return a + (b - a) * t; }
Vector3f Curve(Vector3f p0, Vector3f p1, Vector3f p2, float t) { return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t); }

// The plain loop: each icon's start, lever, destination, scales and sizes
// kept in arrays, written to its transform every frame.
class PlainFlights : public engine::Component {
 public:
  struct Icon {
    engine::RectTransform* rect;
    Vector3f start, force, dest;
    Vector3f scale0, scale1, scale2;
    Vector2f size0, size1;
    float ratio = 0;
  };
  std::vector<Icon> icons;

  void Update() override {
    const float dt = engine().time().deltaTime();
    for (Icon& icon : icons) {
      icon.ratio += dt;
      const float t = std::clamp(std::pow(icon.ratio * kSpeed, 1.5f), 0.0f, 1.0f);
      icon.rect->transform().SetLocalPosition(Curve(icon.start, icon.force, icon.dest, t));
      icon.rect->transform().SetLocalScale(Curve(icon.scale0, icon.scale1, icon.scale2, t));
      icon.rect->SetSize(Lerp(icon.size0, icon.size1, t));
    }
  }
};

struct Scene {
  explicit Scene(bool flights) {
    GameObjectCache::Install(nullptr);  // each scene pools in its own engine
    engine::EngineOptions options;
    options.clock = &clock;
    engine = std::make_unique<engine::Engine>(options);
    engine->screen() = {1080, 1920};
    engine::GameObject* canvas = engine->CreateGameObject("Canvas");
    engine::GameObject* dest = engine->CreateGameObject("Counter", canvas);
    dest->AddComponent<engine::RectTransform>()->SetSize({40, 40});
    dest->transform().SetLocalPosition({400, 800, 0});
    engine::GameObject* base = engine->CreateGameObject("Gold", canvas);
    base->AddComponent<engine::RectTransform>()->SetSize({80, 80});
    UIMoveToObj::MovetoParam param;
    param.obj_base = base->AddComponent<engine::Image>();
    param.dest_tr = &dest->transform();
    param.speed = kSpeed;
    param.gravity_x = 0.3f;
    param.gravity_y = 0.2f;
    auto* plain = flights ? nullptr : engine->CreateGameObject("Plain")->AddComponent<PlainFlights>();
    for (int i = 0; i < kIcons; ++i) {
      const float x = static_cast<float>(i % 25) * 20 - 250, y = static_cast<float>(i / 25) * 20 - 600;
      base->transform().SetLocalPosition({x, y, 0});
      UIMoveToObj* m = param.CreateMoveFader();
      m->StartMove();
      if (plain == nullptr) continue;
      // The same values, then the flight itself switched off.
      m->set_enabled(false);
      auto* rect = m->GetComponent<engine::RectTransform>();
      const Vector3f s = m->transform().localScale();
      plain->icons.push_back({rect, m->start_pos, m->force, dest->transform().localPosition(), s, s * m->scale_pivot,
                              dest->transform().localScale(), rect->size(), {40, 40}});
    }
    base->SetActive(false);
    for (int i = 0; i < 5; ++i) engine->Tick(0.02);
  }
  void Frame() { engine->Tick(0.02); }

  engine::ManualClock clock;
  std::unique_ptr<engine::Engine> engine;
};

// Alternating repetitions: each round times the flights, then the plain
// loop, in the thread's CPU time; the best round of each.
void BM_FlightFrame(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  Scene flights(true);
  Scene plain(false);
  for (auto _ : state) flights.Frame();
  const int64_t reps = std::max<int64_t>(1, static_cast<int64_t>(state.iterations()) / 4);
  double best_flights = 1e300, best_plain = 1e300;
  for (int round = 0; round < 5; ++round) {
    auto time = [reps](Scene& scene) {
      const auto start = ThreadCpuClock::now();
      for (int64_t r = 0; r < reps; ++r) scene.Frame();
      return std::chrono::duration<double>(ThreadCpuClock::now() - start).count();
    };
    best_flights = std::min(best_flights, time(flights));
    best_plain = std::min(best_plain, time(plain));
  }
  state.counters["vs_plain_loop"] = best_flights / best_plain;
  GameObjectCache::Install(nullptr);
}
BENCHMARK(BM_FlightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
