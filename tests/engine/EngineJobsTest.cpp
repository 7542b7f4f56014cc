#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "foundation/jobs/AsyncJobManager.h"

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

}  // namespace
