#pragma once
// A bare engine on a manual clock, stepped in fixed frames, for widgets that
// need nothing but objects, routines and tweens.

#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace uitest {

class EngineFrameTest : public ::testing::Test {
 protected:
  EngineFrameTest() : engine(Options()) {}
  engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.clock = &clock;
    return o;
  }
  void Frames(int n, double dt = 0.02) {
    for (int i = 0; i < n; ++i) engine.Tick(dt);
  }

  engine::ManualClock clock;
  engine::Engine engine;
};

}  // namespace uitest
