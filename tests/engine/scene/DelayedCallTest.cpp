// Delayed calls by name: when they run, what cancels them, and that they are
// timers rather than routines (a disabled component or an inactive object
// still gets its call; a destroyed one does not).

#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/log/Log.h"
#include "engine/scene/Messages.h"

namespace engine_test {
namespace {

class Caller : public engine::Component {
 public:
  explicit Caller(Journal* journal) : journal_(journal) {}
  void Ping() { Note("Ping"); }
  void Pong() { Note("Pong"); }
  // Asks for itself again from inside its own call.
  void Again() {
    Note("Again");
    Invoke("Again", 0.07f);
  }
  static void Register() {
    auto& registry = engine::MessageRegistry::Instance();
    registry.Register<Caller>("Ping", &Caller::Ping);
    registry.Register<Caller>("Pong", &Caller::Pong);
    registry.Register<Caller>("Again", &Caller::Again);
  }

 private:
  void Note(const std::string& what) {
    journal_->push_back(what + "@" + std::to_string(engine().time().frameCount()));
  }
  Journal* journal_;
};

class DelayedCallTest : public EngineTest {
 protected:
  void SetUp() override {
    Caller::Register();
    object = Make("caller");
    caller = object->AddComponent<Caller>(&journal);
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Tick(0.05);
  }
  engine::GameObject* object = nullptr;
  Caller* caller = nullptr;
};

TEST_F(DelayedCallTest, RunByNameInTheFirstFrameTheirTimeHasPassed) {
  caller->Invoke("Ping", 0.07f);
  caller->Invoke("Pong", 0.0f);
  caller->Invoke("Ping", -3.0f);  // taken as no wait
  EXPECT_TRUE(caller->IsInvoking("Ping"));
  Run(1);  // 0.05 s
  EXPECT_EQ(journal, (Journal{"Pong@1", "Ping@1"}));
  EXPECT_TRUE(caller->IsInvoking("Ping"));
  Run(1);  // 0.10 s
  EXPECT_EQ(journal, (Journal{"Pong@1", "Ping@1", "Ping@2"}));
  EXPECT_FALSE(caller->IsInvoking("Ping"));

  // A call asked for inside a call waits for a later frame, never the same.
  journal.clear();
  caller->Invoke("Again", 0.0f);
  Run(4);
  EXPECT_EQ(journal, (Journal{"Again@3", "Again@5"}));
}

TEST_F(DelayedCallTest, CancelledByNameAndEndedWithTheirComponent) {
  caller->Invoke("Ping", 0.07f);
  caller->Invoke("Ping", 0.2f);
  caller->Invoke("Pong", 0.07f);
  caller->CancelInvoke("Ping");
  EXPECT_FALSE(caller->IsInvoking("Ping"));
  Run(5);
  EXPECT_EQ(journal, (Journal{"Pong@2"}));

  // Disabled or inactive, the call still comes; destroyed, it does not.
  journal.clear();
  caller->Invoke("Ping", 0.07f);
  caller->set_enabled(false);
  object->SetActive(false);
  Run(2);
  EXPECT_EQ(journal, (Journal{"Ping@7"}));
  caller->Invoke("Ping", 0.07f);
  engine.Destroy(object);
  Run(3);
  EXPECT_EQ(journal, (Journal{"Ping@7"}));
  EXPECT_EQ(engine.delayedCalls().pendingCount(), 0);
}

TEST_F(DelayedCallTest, ANameWithoutAHandlerIsLoggedAndANewRunDropsEveryCall) {
  engine::LogCapture log;
  caller->Invoke("NoSuchCall", 0.0f);
  Run(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "NoSuchCall"));
  EXPECT_EQ(engine.delayedCalls().pendingCount(), 0);

  caller->Invoke("Ping", 0.0f);
  engine.RestartRun();
  Run(2);
  EXPECT_EQ(journal, (Journal{}));
}

}  // namespace
}  // namespace engine_test
