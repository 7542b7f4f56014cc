#include <gtest/gtest.h>
#include <memory>
#include "engine/EngineTestSupport.h"
namespace engine_test {
namespace {
class RoutineCapture : public EngineTest {};
// A named wait keeps a closure that owns a shared_ptr alive until the
// condition holds, and releases it once.
TEST_F(RoutineCapture, NamedWaitOwnsItsCondition) {
  auto* host = Make("host")->AddComponent<engine::Component>();
  auto flag = std::make_shared<bool>(false);
  bool done = false;
  auto routine = [&flag, &done]() -> engine::Routine {
    engine::WaitUntil ready([owned = flag] { return *owned; });
    co_await ready;
    done = true;
  };
  host->StartCoroutine(routine());
  engine.Tick(0.1);
  *flag = true;
  engine.Tick(0.1);
  EXPECT_TRUE(done);
  EXPECT_EQ(flag.use_count(), 1);
}
}  // namespace
}  // namespace engine_test
