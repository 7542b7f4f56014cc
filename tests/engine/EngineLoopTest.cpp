// The frame loop: phase order, fixed steps under the time scale, times.

#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestSupport.h"
#include "engine/log/Log.h"

namespace engine_test {
namespace {

// Notes nothing before its first wait, so both journal lines come from resumptions inside a tick.
// It holds the probe by reference, so the probe must still be alive at the end of the frame.
engine::Routine NextFrameThenEndOfFrame(Probe& probe) {
  co_await engine::NextFrame();
  probe.Note("routine after next frame");
  co_await engine::EndOfFrame();
  probe.Note("routine at end of frame");
}

TEST_F(EngineTest, OneFrameRunsItsPhasesInOrder) {
  engine::GameObject* object = Make("a");
  Probe* probe = object->AddComponent<Probe>(&journal, "a");
  probe->StartCoroutine(NextFrameThenEndOfFrame(*probe));
  // Queued before the frame starts, yet the object still gets the whole frame. OnDisable and
  // OnDestroy come after even the end-of-frame routine, which still uses the probe.
  engine.Destroy(object);
  int input_steps = 0;
  engine.AddInputStep([&] {
    ++input_steps;
    probe->Note("input");
  });

  // 0.02 s equals the default fixed step, so exactly one FixedUpdate is expected.
  engine.Tick(0.02);

  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:input", "a:Start", "a:FixedUpdate",
                              "a:Update", "a:routine after next frame", "a:LateUpdate",
                              "a:routine at end of frame", "a:OnDisable", "a:OnDestroy"}));
  EXPECT_EQ(input_steps, 1);
}

// The late component is made inside an Update pass. Awake and OnEnable come at once, then Start
// and LateUpdate in the same frame, but its first Update waits for the next one. The two 0.01 s
// frames together fill one 0.02 s step, hence a single FixedUpdate in the second.
TEST_F(EngineTest, StartRunsOnceBeforeTheFirstUpdateOfEachComponent) {
  struct Spawner : Probe {
    using Probe::Probe;
    void Update() override {
      Probe::Update();
      if (!spawned) {
        spawned = true;
        gameObject()->engine().CreateGameObject("late")->AddComponent<Probe>(journal, "late");
      }
    }
    // Probe keeps its own pointer private, so the spawner needs this second one to hand to the
    // late probe. It must be set before the first tick, as Update passes it on.
    Journal* journal = nullptr;
    // Without this guard the second tick would make another "late" object, whose lines would mix
    // with those of the first.
    bool spawned = false;
  };
  auto* spawner = Make("s")->AddComponent<Spawner>(&journal, "s");
  spawner->journal = &journal;

  engine.Tick(0.01);  // no fixed step yet
  engine.Tick(0.01);

  EXPECT_EQ(Only("late:"), (Journal{"late:Awake", "late:OnEnable", "late:Start", "late:LateUpdate",
                                    "late:FixedUpdate", "late:Update", "late:LateUpdate"}));
  EXPECT_EQ(Only("s:Start").size(), 1u);
}

// Components whose classes have only some of the frame callbacks.
class Noter : public engine::Component {
 public:
  Noter(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void Note(const char* what) { journal_->push_back(label_ + ":" + what); }

 private:
  // Borrowed, not owned: the journal has to outlive the component.
  Journal* journal_;
  std::string label_;
};
struct UpdateOnly : Noter {
  using Noter::Noter;
  void Update() override { Note("Update"); }
};
struct LateOnlyHidden : Noter {
  using Noter::Noter;

 protected:
  void LateUpdate() override { Note("LateUpdate"); }
};
// Declares FixedUpdate alone but inherits Update from UpdateOnly, so its callback mask must hold
// both bits.
struct UpdateAndFixed : UpdateOnly {
  using UpdateOnly::UpdateOnly;
  void FixedUpdate() override { Note("FixedUpdate"); }
};

TEST_F(EngineTest, EachCallbackRunsOverTheComponentsThatHaveItInTheOrderAdded) {
  using engine::Component;
  // Inheriting the empty callbacks of Component does not count as having them; a class must
  // override one or get it from a base that does.
  static_assert(Component::CallbacksOf<Noter>() == 0);
  static_assert(Component::CallbacksOf<UpdateOnly>() == Component::kUpdate);
  static_assert(Component::CallbacksOf<UpdateAndFixed>() == (Component::kUpdate | Component::kFixedUpdate));
  // Out of reach, so it counts as there.
  static_assert((Component::CallbacksOf<LateOnlyHidden>() & Component::kLateUpdate) != 0);
  engine::GameObject* object = Make("o");
  object->AddComponent<UpdateOnly>(&journal, "u1");
  object->AddComponent<Noter>(&journal, "none");
  object->AddComponent<LateOnlyHidden>(&journal, "l");
  auto* both = object->AddComponent<UpdateAndFixed>(&journal, "uf");
  object->AddComponent<UpdateOnly>(&journal, "u2");
  // The copy carries the same journal pointer and labels, so its lines read like the original's.
  // In each pass the original's components come first, then the copy's: u1, uf, u2, u1, uf, u2.
  engine::GameObject* copy = engine.Instantiate(*object);
  engine.Tick(0.02);
  EXPECT_EQ(journal, (Journal{"uf:FixedUpdate", "uf:FixedUpdate", "u1:Update", "uf:Update", "u2:Update",
                              "u1:Update", "uf:Update", "u2:Update", "l:LateUpdate", "l:LateUpdate"}));
  // A destroyed one leaves every list it was on; the others keep their order.
  engine.Destroy(both);
  engine.Destroy(copy);
  // Carries out the queued destructions without adding time. The doomed components may still write
  // during this frame, so the journal is cleared after it.
  engine.Tick(0.0);
  journal.clear();
  engine.Tick(0.02);
  EXPECT_EQ(journal, (Journal{"u1:Update", "u2:Update", "l:LateUpdate"}));
}

// What an Update does to later components shows in the same pass: one
// switched off or queued for destruction is skipped, one that has started
// and is switched on again runs. After the destroyed one leaves the lists,
// each component keeps its own running state.
TEST_F(EngineTest, ChangesMadeDuringAPassAndDestructionsKeepEachComponentsOwnState) {
  struct Switcher : UpdateOnly {
    using UpdateOnly::UpdateOnly;
    void Update() override {
      UpdateOnly::Update();
      // Toggles on each Update while off is set: the first tick after setting it switches b off,
      // the next switches it back on.
      if (off != nullptr) off->SetActive(!off->activeSelf());
      if (doomed != nullptr) gameObject()->engine().Destroy(doomed);
      // The component is gone after this frame, so keeping the pointer would have the next Update
      // destroy a dangling one.
      doomed = nullptr;
    }
    engine::GameObject* off = nullptr;
    engine::Component* doomed = nullptr;
  };
  auto* first = Make("a")->AddComponent<Switcher>(&journal, "a");
  engine::GameObject* b = Make("b");
  b->AddComponent<UpdateOnly>(&journal, "b");
  auto* c = Make("c")->AddComponent<UpdateOnly>(&journal, "c");
  engine::GameObject* d = Make("d");
  d->AddComponent<UpdateOnly>(&journal, "d");
  // Gets Start behind every component, so that the later ticks test switching and removal rather
  // than first runs.
  engine.Tick(0.01);
  journal.clear();

  first->off = b;
  first->doomed = c;
  engine.Tick(0.01);  // b switched off and c destroyed before their turn
  EXPECT_EQ(journal, (Journal{"a:Update", "d:Update"}));
  journal.clear();
  engine.Tick(0.01);  // b back on: started before, so it runs in this pass
  EXPECT_EQ(journal, (Journal{"a:Update", "b:Update", "d:Update"}));
  journal.clear();
  first->off = nullptr;
  d->SetActive(false);
  engine.Tick(0.01);
  EXPECT_EQ(journal, (Journal{"a:Update", "b:Update"}));
  journal.clear();
  // Swaps which of b and d is active. As c has left the list between them, a state kept by old
  // position would run the wrong one.
  d->SetActive(true);
  b->SetActive(false);
  engine.Tick(0.01);
  EXPECT_EQ(journal, (Journal{"a:Update", "d:Update"}));
}

struct StepCase {
  float time_scale;
  double frame_delta;
  int frames;
  long long steps;
};

class FixedStepCount : public EngineTest, public ::testing::WithParamInterface<StepCase> {};

// The expected count is the scaled time, capped per frame, divided by the default step of 0.02 s
// and rounded down.
TEST_P(FixedStepCount, FollowsScaledTime) {
  const StepCase& c = GetParam();
  engine.time().setTimeScale(c.time_scale);
  for (int i = 0; i < c.frames; ++i) engine.Tick(c.frame_delta);
  EXPECT_EQ(engine.fixedStepCount(), c.steps);
}

// At scale 1, 60 frames of 1/60 s make 1 s, or 50 steps. Four frames of 0.005 s make 0.02 s, or
// one step. The cap applies after scaling: 4 x 0.1 s is 0.4 s, cut to 1/3 s, which holds 16 whole
// steps.
INSTANTIATE_TEST_SUITE_P(
    Engine, FixedStepCount,
    ::testing::Values(StepCase{1.0f, 1.0 / 60, 60, 50},   // exact despite 1/60 not being
                      StepCase{4.0f, 1.0 / 60, 60, 200},  // catch-up speed: four times the steps
                      StepCase{0.5f, 1.0 / 60, 60, 25}, StepCase{0.0f, 1.0 / 60, 60, 0},
                      StepCase{1.0f, 0.005, 4, 1},          // steps gather over short frames
                      StepCase{1.0f, 2.0, 1, 16},           // a hitch is capped at 1/3 s
                      StepCase{4.0f, 0.1, 1, 16}));         // so is a scaled frame

// With a 0.1 s step, the 0.25 s frame runs steps at 0.1 and 0.2 and keeps 0.05 s. The next 0.05 s
// completes the third step at 0.3. Inside a step, time() reads the step's own time, not the
// frame's 0.25.
TEST_F(EngineTest, FixedStepsSeeTheFixedClockAndKeepTheRemainder) {
  struct Reader : engine::Component {
    void FixedUpdate() override {
      deltas.push_back(engine().time().deltaTime());
      times.push_back(engine().time().time());
    }
    std::vector<float> deltas, times;
  };
  engine.time().setFixedDeltaTime(0.1f);
  auto* reader = Make("r")->AddComponent<Reader>();

  engine.Tick(0.25);
  engine.Tick(0.05);

  EXPECT_EQ(reader->deltas, (std::vector<float>{0.1f, 0.1f, 0.1f}));
  EXPECT_EQ(reader->times, (std::vector<float>{0.1f, 0.2f, 0.3f}));
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.05f);  // outside the step: the frame's
}

// Two frames of 0.1 s at scale 2 give 0.4 s scaled and 0.2 s unscaled. Real time also takes in the
// 5 s between them: 0.1 + 5 + 0.1 = 5.2.
TEST_F(EngineTest, TimesSeparateScaledUnscaledAndReal) {
  engine.time().setTimeScale(2.0f);
  engine.Tick(0.1);
  clock.Advance(5.0);  // real time passing inside a frame (a long load)
  engine.Tick(0.1);

  EXPECT_EQ(engine.time().frameCount(), 2);
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(engine.time().time(), 0.4f);
  EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(engine.time().unscaledTime(), 0.2f);
  EXPECT_DOUBLE_EQ(engine.time().realtimeSinceStartup(), 5.2);
}

// Each of the five refused settings logs one error and leaves the default in place. The negative
// tick adds no error and no time, so the count stays at five.
TEST_F(EngineTest, RefusesBadTimeSettings) {
  engine::LogCapture log;
  engine.time().setTimeScale(-1.0f);
  engine.time().setTimeScale(std::nanf(""));
  engine.time().setTimeScale(INFINITY);
  engine.time().setFixedDeltaTime(0.0f);
  engine.time().setFixedDeltaTime(1e-7f);  // below a microsecond
  engine.Tick(-3.0);  // a clock that went back counts as no time

  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_EQ(engine.time().fixedDeltaTime(), 0.02f);
  EXPECT_EQ(engine.time().time(), 0.0f);
  EXPECT_EQ(log.texts(LogLevel::kError).size(), 5u);
}

TEST_F(EngineTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
  // Added before the good probe, so it throws earlier in the same Update pass; the probe's line
  // shows that the pass went on.
  struct Thrower : engine::Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  engine::LogCapture log;
  Make("bad")->AddComponent<Thrower>();
  Make("good")->AddComponent<Probe>(&journal, "good");

  engine.Tick(0.01);

  EXPECT_TRUE(log.Contains(LogLevel::kError, "boom"));
  EXPECT_EQ(Only("good:Update").size(), 1u);
}

// No tick runs, so no Start appears. The host's calls reach active objects: the one switched off
// gets OnDisable and then neither pause nor quit.
TEST_F(EngineTest, HostDrivesPauseAndQuit) {
  struct Lifecycle : Probe {
    using Probe::Probe;
    void OnApplicationPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnApplicationQuit() override { Note("quit"); }
  };
  Make("on")->AddComponent<Lifecycle>(&journal, "on");
  engine::GameObject* off = Make("off");
  off->AddComponent<Lifecycle>(&journal, "off");
  off->SetActive(false);

  engine.ApplicationPause(true);
  engine.ApplicationPause(false);
  engine.ApplicationQuit();

  EXPECT_EQ(Only("on:"), (Journal{"on:Awake", "on:OnEnable", "on:paused", "on:resumed", "on:quit"}));
  EXPECT_EQ(Only("off:"), (Journal{"off:Awake", "off:OnEnable", "off:OnDisable"}));
}

// A plain TEST, since the fixture would already hold an engine and Current() could not be null.
// Engines nest: when the inner one ends, the outer is current again. With none alive, Current()
// gives null while Instance() throws.
TEST(EngineCurrent, TheLastEngineMadeIsCurrentUntilItEnds) {
  EXPECT_EQ(engine::Engine::Current(), nullptr);
  EXPECT_THROW(engine::Engine::Instance(), std::logic_error);
  {
    engine::Engine outer;
    {
      engine::Engine inner;
      EXPECT_EQ(&engine::Engine::Instance(), &inner);
      EXPECT_EQ(&engine::GameObject::Create("x")->engine(), &inner);
    }
    EXPECT_EQ(engine::Engine::Current(), &outer);
  }
  EXPECT_EQ(engine::Engine::Current(), nullptr);
}

}  // namespace
}  // namespace engine_test
