// Routines: their waits, nesting, and how they stop.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/EngineTestSupport.h"
#include "engine/log/Log.h"

namespace engine_test {
namespace {

// Notes its own end, so a test sees that a stopped routine's frame was
// destroyed.
struct Guard {
  // Borrowed, so the journal has to outlive each frame that holds a guard.
  Journal* journal;
  std::string what;
  // The entry carries no frame number, unlike those of Note. It is written whichever way the frame
  // goes: at the end of the body, or when a suspended routine is stopped.
  ~Guard() { journal->push_back(what + " released"); }
};

class Routines : public EngineTest {
 protected:
  void SetUp() override {
    host_object = Make("host");
    host = host_object->AddComponent<engine::Component>();
  }

  // Notes what happened with the frame number it happened in.
  void Note(const std::string& what) {
    // What runs before the first tick notes frame 0; the first tick is frame 1.
    journal.push_back(what + "@" + std::to_string(engine.time().frameCount()));
  }
  void Run(int frames, double delta = 0.1) {
    for (int i = 0; i < frames; ++i) engine.Tick(delta);
  }

  engine::GameObject* host_object = nullptr;
  engine::Component* host = nullptr;
};

TEST_F(Routines, FrameWaitsResumeInTheirPhaseOfALaterFrame) {
  // A lambda coroutine reads its captures through the lambda object, and its frame does not copy
  // them. So the lambda is a named local, which has to exist as long as its routine can still be
  // resumed.
  auto routine = [this]() -> engine::Routine {
    Note("begin");
    co_await engine::NextFrame();
    Note("next");
    co_await engine::NextFrame();
    Note("next again");
    co_await engine::EndOfFrame();
    Note("end of frame");
    co_await engine::EndOfFrame();  // already there: the next frame's end
    Note("end of next frame");
  };
  host->StartCoroutine(routine());
  // The first part runs inside StartCoroutine, hence frame 0. Tick 2 resumes the routine twice,
  // once in the ordinary phase and once at the end of the frame; the fourth tick adds nothing
  // more.
  Run(4);
  EXPECT_EQ(journal, (Journal{"begin@0", "next@1", "next again@2", "end of frame@2",
                              "end of next frame@3"}));
}

TEST_F(Routines, ScaledSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  engine.time().setTimeScale(2.0f);
  auto scaled = [this]() -> engine::Routine {
    co_await engine::WaitForSeconds(1.0f);
    Note("scaled");
  };
  auto real = [this]() -> engine::Routine {
    co_await engine::WaitForSecondsRealtime(1.0f);
    Note("real");
  };
  auto zero = [this]() -> engine::Routine {
    co_await engine::WaitForSeconds(0.0f);  // still a frame later
    Note("zero");
  };
  host->StartCoroutine(scaled());
  host->StartCoroutine(real());
  host->StartCoroutine(zero());
  // Each tick is 0.1 real seconds and, at scale 2, 0.2 scaled ones. The scaled wait of 1.0 is over
  // after 5 ticks, the real one after 10, and the wait of zero still takes one.
  Run(10);
  EXPECT_EQ(journal, (Journal{"zero@1", "scaled@5", "real@10"}));
}

TEST_F(Routines, RealSecondsPassWhileTheGameIsStopped) {
  engine.time().setTimeScale(0.0f);
  auto real = [this]() -> engine::Routine {
    co_await engine::WaitForSecondsRealtime(0.5f);
    Note("real");
  };
  host->StartCoroutine(real());
  Run(2);
  // Two ticks bring only 0.2 of the 0.5 seconds. The jump of the clock by 1.0 carries the wait
  // past its end, so the third tick resumes it although scaled time stands still.
  clock.Advance(1.0);
  Run(1);
  EXPECT_EQ(journal, (Journal{"real@3"}));
}

TEST_F(Routines, ConditionsAreCheckedOncePerFrame) {
  int value = 0;
  int checks = 0;
  auto until = [&]() -> engine::Routine {
    co_await engine::WaitUntil{[] { return true; }};  // holds: no wait
    Note("until at once");
    // The value is 0, 1 and 2 at the three checks, so the third lets the routine go on in frame 2.
    // The check made at the await itself brings the count to 3 instead of 2.
    co_await engine::WaitUntil{[&] {
      ++checks;
      return value >= 2;
    }};
    Note("until");
    co_await engine::WaitWhile{[&] { return value < 4; }};
    Note("while");
  };
  host->StartCoroutine(until());
  for (int i = 0; i < 5; ++i) {
    ++value;
    engine.Tick(0.1);
  }
  EXPECT_EQ(journal, (Journal{"until at once@0", "until@2", "while@4"}));
  EXPECT_EQ(checks, 3);  // once when awaited, then frames 1 and 2
}

TEST_F(Routines, AwaitingARoutineGoesOnWhenItEnds) {
  auto child = [this]() -> engine::Routine {
    Note("child begins");
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    Note("child ends");
  };
  auto instant = [this]() -> engine::Routine {
    Note("instant");
    co_return;
  };
  auto parent = [&]() -> engine::Routine {
    // A child that ends without suspending costs its parent no frame, so the next child also
    // begins in frame 0. That one takes two frames, and the parent resumes in the frame in which
    // it ends.
    co_await instant();
    co_await child();
    Note("parent goes on");
  };
  host->StartCoroutine(parent());
  Run(3);
  EXPECT_EQ(journal, (Journal{"instant@0", "child begins@0", "child ends@2", "parent goes on@2"}));
}

TEST_F(Routines, AwaitingAHandleOfAnotherHost) {
  auto* other = Make("other")->AddComponent<engine::Component>();
  auto slow = [this]() -> engine::Routine {
    // With ticks of 0.1 the elapsed time is 0.1, 0.2, 0.3, so 0.25 is first reached in frame 3.
    co_await engine::WaitForSeconds(0.25f);
    Note("slow");
  };
  engine::RoutineHandle slow_handle = other->StartCoroutine(slow());
  auto waiter = [&]() -> engine::Routine {
    co_await slow_handle;
    Note("waiter");
    co_await slow_handle;  // already ended: no wait
    Note("waiter again");
  };
  host->StartCoroutine(waiter());
  Run(4);
  EXPECT_EQ(journal, (Journal{"slow@3", "waiter@3", "waiter again@3"}));
}

TEST_F(Routines, AParentGoesOnWhenAChildOfAnotherHostIsStopped) {
  engine::GameObject* other_object = Make("other");
  auto* other = other_object->AddComponent<engine::Component>();
  auto forever = []() -> engine::Routine {
    while (true) co_await engine::NextFrame();
  };
  engine::RoutineHandle child = other->StartCoroutine(forever());
  auto waiter = [&]() -> engine::Routine {
    co_await child;
    Note("waiter");
  };
  host->StartCoroutine(waiter());
  Run(1);
  // Stopping the child resumes its waiter inside this call: the entry is there before another tick
  // and bears the number of the last frame. The waiter then runs to its end, which leaves no
  // routine on either host.
  other_object->SetActive(false);
  EXPECT_EQ(journal, (Journal{"waiter@1"}));
  EXPECT_EQ(engine.routines().runningCount(), 0);
}

TEST_F(Routines, StopEndsARoutineAndReleasesItsLocals) {
  // The name is taken by value because a coroutine keeps its parameters in its frame, where they
  // last across suspensions; a reference to the caller's temporary would dangle after the first
  // wait.
  auto looping = [this](std::string name) -> engine::Routine {
    Guard guard{&journal, name};
    while (true) {
      co_await engine::NextFrame();
      Note(name);
    }
  };
  engine::RoutineHandle first = host->StartCoroutine(looping("first"));
  host->StartCoroutine(looping("second"));
  Run(1);
  // The stop itself destroys the frame, not the next tick, so the release stands between the notes
  // of frames 1 and 2.
  host->StopCoroutine(first);
  EXPECT_FALSE(engine.routines().IsRunning(first));
  Run(1);
  host->StopAllCoroutines();
  Run(1);
  EXPECT_EQ(journal, (Journal{"first@1", "second@1", "first released", "second@2",
                              "second released"}));
}

TEST_F(Routines, DeactivatingOrDestroyingTheHostStopsItsRoutinesForGood) {
  engine::GameObject* child_object = Make("child", host_object);
  auto* child_host = child_object->AddComponent<engine::Component>();
  auto looping = [this](std::string name) -> engine::Routine {
    Guard guard{&journal, name};
    while (true) co_await engine::NextFrame();
  };
  child_host->StartCoroutine(looping("child routine"));
  host->StartCoroutine(looping("host routine"));

  host_object->SetActive(false);  // the parent: the child's routines stop too
  // The releases follow the walk from parent to child, not the order of starting, which was the
  // reverse.
  EXPECT_EQ(journal, (Journal{"host routine released", "child routine released"}));
  host_object->SetActive(true);
  Run(1);
  EXPECT_EQ(engine.routines().runningCount(), 0);

  host->StartCoroutine(looping("again"));
  engine.Destroy(host_object);
  // Destroy only queues the object, and the tick carries it out. Both host pointers dangle from
  // here on, so only the journal is read.
  Run(1);
  EXPECT_EQ(journal.back(), "again released");
}

// A host keeps count of its live routines, so that deactivating a host
// without any looks through nothing: the count must follow every way a
// routine ends, or a live routine would outlast its host's deactivation.
TEST_F(Routines, DeactivationStopsWhatIsLeftHoweverTheOthersEnded) {
  auto once = []() -> engine::Routine { co_await engine::NextFrame(); };
  auto looping = [this](std::string name) -> engine::Routine {
    Guard guard{&journal, name};
    while (true) co_await engine::NextFrame();
  };
  auto nesting = [&]() -> engine::Routine {
    Guard guard{&journal, "parent"};
    co_await looping("nested");
  };
  host->StartCoroutine(once());
  engine::RoutineHandle stopped = host->StartCoroutine(looping("stopped"));
  host->StartCoroutine(looping("kept"));
  host->StartCoroutine(nesting());
  Run(2);  // `once` has ended
  host->StopCoroutine(stopped);
  host->StopCoroutine(stopped);  // twice: no second end
  ASSERT_EQ(journal, (Journal{"stopped released"}));

  host_object->SetActive(false);
  EXPECT_EQ(engine.routines().runningCount(), 0);
  // One entry from the stop above and three from the deactivation make 4; the finished routine has
  // no guard.
  EXPECT_EQ(journal.size(), 4u);  // kept, nested and parent released too

  // Started again, the host counts afresh.
  host_object->SetActive(true);
  host->StartCoroutine(looping("again"));
  host_object->SetActive(false);
  EXPECT_EQ(journal.back(), "again released");
}

TEST_F(Routines, ARoutineThatDestroysItsOwnHostEndsCleanly) {
  engine::GameObject* other_object = Make("other");
  auto* other = other_object->AddComponent<engine::Component>();
  auto self_destroying = [this]() -> engine::Routine {
    Guard guard{&journal, "self"};
    co_await engine::NextFrame();
    engine.Destroy(host_object);
    // The host is destroyed while its routine is still on the call stack. The frame cannot be
    // freed under running code, so the body goes on to its end and the guard is released after the
    // last note. The lambda captured the fixture, not the host, so Note still works.
    engine.DestroyQueuedNow();
    Note("after destroy");
  };
  host->StartCoroutine(self_destroying());
  Run(2);
  EXPECT_EQ(journal, (Journal{"after destroy@1", "self released"}));
  // The runner goes on with other hosts.
  auto looping = [this]() -> engine::Routine {
    Guard guard{&journal, "other"};
    while (true) co_await engine::NextFrame();
  };
  other->StartCoroutine(looping());
  Run(1);
  other_object->SetActive(false);
  EXPECT_EQ(journal.back(), "other released");
}

TEST_F(Routines, AnInactiveHostStartsNothing) {
  host_object->SetActive(false);
  engine::LogCapture log;
  auto routine = [this]() -> engine::Routine {
    Guard guard{&journal, "unstarted"};
    Note("ran");
    co_return;
  };
  // Calling the lambda only builds the frame; the body waits for StartCoroutine to run it. A
  // refused routine is therefore dropped before its guard exists, and no release is noted.
  engine::RoutineHandle handle = host->StartCoroutine(routine());
  EXPECT_FALSE(handle);
  EXPECT_EQ(journal, (Journal{}));  // never ran, so no locals either
  EXPECT_TRUE(log.Contains(LogLevel::kError, "routine not started"));
}

// Starts a routine on another component when it is disabled.
struct StartsWhenDisabled : engine::Component {
  engine::Component* other = nullptr;
  std::function<engine::Routine()> make;
  engine::RoutineHandle started;
  void OnDisable() override { started = other->StartCoroutine(make()); }
};

// While a deactivation walks down, the components below the one it is at
// are still marked enabled: a routine started on one of them from an
// OnDisable is refused, as for any host on an inactive object.
TEST_F(Routines, AHostGoingInactiveWithItsParentStartsNothing) {
  engine::GameObject* child = Make("child", host_object);
  auto* below = child->AddComponent<engine::Component>();
  auto* starter = host_object->AddComponent<StartsWhenDisabled>();
  starter->other = below;
  starter->make = [this]() -> engine::Routine {
    Note("ran");
    co_return;
  };
  engine::LogCapture log;
  host_object->SetActive(false);
  EXPECT_FALSE(starter->started);
  EXPECT_EQ(journal, (Journal{}));
  EXPECT_TRUE(log.Contains(LogLevel::kError, "routine not started"));
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEnds) {
  engine::LogCapture log;
  auto failing = []() -> engine::Routine {
    co_await engine::NextFrame();
    throw std::runtime_error("bad step");
  };
  auto parent = [&]() -> engine::Routine {
    // The exception ends the child only. It is logged and not rethrown from the await, so the
    // parent goes on in the same frame as if the child had ended normally.
    co_await failing();
    Note("parent goes on");
  };
  host->StartCoroutine(parent());
  Run(2);
  EXPECT_TRUE(log.Contains(LogLevel::kError, "bad step"));
  EXPECT_EQ(journal, (Journal{"parent goes on@1"}));
  EXPECT_EQ(engine.routines().runningCount(), 0);
}

}  // namespace
}  // namespace engine_test
