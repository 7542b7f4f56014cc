#pragma once
// An engine on a manual clock with the job service running, and a way to run
// frames until something has happened (bounded in real time, so that a
// fault fails the test instead of hanging it).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/scene/Component.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/jobs/AsyncJobManager.h"

namespace testing_support {

class RoutineHost : public engine::Component {};

class EngineJobsFixture : public ::testing::Test {
 protected:
  EngineJobsFixture() : engine_(Options()) { AsyncJobManager::InitSingleton(); }
  ~EngineJobsFixture() override { AsyncJobManager::DestroySingleton(); }

  engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.clock = &clock_;
    return options;
  }

  // Frames of 1/60 s until `done` holds; false after `limit` of real time.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine_.Tick(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  RoutineHost* Host() {
    if (host_ == nullptr) host_ = engine_.CreateGameObject("host")->AddComponent<RoutineHost>();
    return host_;
  }

  engine::ManualClock clock_;
  engine::Engine engine_;
  RoutineHost* host_ = nullptr;
};

}  // namespace testing_support
