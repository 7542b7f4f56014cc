#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/jobs/AsyncJob_Bare.h"

namespace {

// Work handed over from a worker thread completes on the main thread inside
// the engine's frame tick, not on the worker and not before a tick.
TEST(EngineJobs, WorkerCallbacksCompleteInsideTheFrameTick) {
  engine::ManualClock clock;
  engine::EngineOptions options;
  options.clock = &clock;
  engine::Engine engine(options);
  AsyncJobManager::InitSingleton();

  std::thread::id main_thread = std::this_thread::get_id();
  std::atomic<bool> queued{false};
  bool ran = false;
  std::thread::id ran_on;
  std::thread worker([&] {
    AsyncJobManager::instance()->callOnMainThread([&] {
      ran = true;
      ran_on = std::this_thread::get_id();
    });
    queued = true;
  });
  worker.join();
  ASSERT_TRUE(queued);
  EXPECT_FALSE(ran);

  engine.Tick(1.0 / 60.0);
  EXPECT_TRUE(ran);
  EXPECT_EQ(ran_on, main_thread);
  AsyncJobManager::DestroySingleton();
}

// The lobby's engine queues a call, then a battle's engine is made and only
// it ticks (the client plays the battle in an engine of its own): the call's
// answer waits for a frame of the lobby, whose scene it belongs to, however
// long the battle lasts; once the battle's engine is gone, the lobby's frame
// completes it with the lobby current again.
TEST(EngineJobs, AJobCompletesInAFrameOfTheEngineThatQueuedItNotOfANewerOne) {
  engine::ManualClock clock;
  engine::EngineOptions options;
  options.clock = &clock;
  AsyncJobManager::InitSingleton();
  {
    engine::Engine lobby(options);
    std::atomic<bool> worked{false};
    engine::Engine* completed_in = nullptr;
    AsyncJob_Bare* lobby_call = AsyncJob_Bare::StartJob([&](AsyncJob_Bare&) { worked = true; },
                                                        [&](AsyncJob_Bare&) { completed_in = engine::Engine::Current(); });
    {
      engine::Engine battle(options);
      bool battle_completed = false;
      AsyncJob_Bare* battle_call = AsyncJob_Bare::StartJob([](AsyncJob_Bare&) {},
                                                           [&](AsyncJob_Bare&) { battle_completed = true; });
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!(worked && battle_completed) && std::chrono::steady_clock::now() < until) {
        battle.Tick(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      ASSERT_TRUE(worked && battle_completed);
      for (int i = 0; i < 5; ++i) battle.Tick(1.0 / 60.0);
      EXPECT_EQ(completed_in, nullptr) << "the lobby's answer completed in the battle's frame";
      battle_call->Delete();
    }
    lobby.Tick(1.0 / 60.0);
    EXPECT_EQ(completed_in, &lobby);
    if (completed_in != nullptr) lobby_call->Delete();
  }
  AsyncJobManager::DestroySingleton();
}

}  // namespace
