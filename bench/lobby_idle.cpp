// Idle frames of the lobby, its menu, account bar, side menu and badges
// shown, its once-a-second pass running with nothing due, against the same
// tree whose lobby components are switched off, so that only the tree
// itself is walked ("vs_steps_emptied", target <= 2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/input/EventSystem.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/LobbySamples.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "userdata/UserDataManager.h"

namespace {

// The lobby with nothing due: every season and the schedule a day away.
struct Lobby {
  explicit Lobby(bool steps) {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    engine::EngineOptions options;
    options.clock = &clock;
    engine = std::make_unique<engine::Engine>(options);
    engine::EventSystem::Ensure();
    engine::GameObject* ui = PopupSamples::BuildUIRoot(1080, 1920);
    screens = LobbySamples::BuildLobbyScreens(*ui);
    UISingletonBase::InitSingletons(*ui);
    UserDataManager& data = UserDataManager::instance();
    for (auto kind : {UserDataManager::kLeague, UserDataManager::kChallenge, UserDataManager::kShop,
                      UserDataManager::kSkin}) {
      data.SetRemainTick(kind, 86400000);
      data.NextSeasonTimeRenew(kind);
    }
    data.SetMatchScheduleRemainTick(86400000);
    data.RenewMatchSchedule();
    screens.main->InitUserData();
    screens.menu->InitUserData();
    screens.main->Show();
    screens.main->_next_update_private_notify = 0.0f;
    screens.main->_next_update_private_support = 0.0f;
    for (int i = 0; i < 10; ++i) engine->Tick(0.02);
    if (!steps) {
      for (engine::Component* c : screens.main->gameObject()->GetComponentsInChildren<engine::Component>(true)) {
        if (dynamic_cast<UISingletonBase*>(c) != nullptr) c->set_enabled(false);
      }
    }
  }
  ~Lobby() { UISingletonFactory::Clear(); }
  void Frame() { engine->Tick(0.02); }

  engine::ManualClock clock;
  std::unique_ptr<engine::Engine> engine;
  LobbySamples::Screens screens;
};

// Seconds for `reps` runs of the kernel; the best of three rounds.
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

void BM_LobbyIdleFrame(benchmark::State& state) {
  Lobby emptied(false);
  Lobby lobby(true);
  for (auto _ : state) lobby.Frame();
  const int64_t reps = std::max<int64_t>(1, static_cast<int64_t>(state.iterations()) / 4);
  state.counters["vs_steps_emptied"] = Seconds([&] { lobby.Frame(); }, reps) / Seconds([&] { emptied.Frame(); }, reps);
  LobbyHooks::Clear();
  UserDataManager::DestroyInstance();
}
BENCHMARK(BM_LobbyIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
