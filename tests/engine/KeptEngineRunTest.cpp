// What one engine needs to carry successive matches: every clone handed out
// goes back to its pool at once, and a new run starts its times, counts and
// routines as a new engine would, with the scene and its pools kept.

#include <gtest/gtest.h>

#include <string>

#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Routine.h"

namespace {

using engine::GameObject;
using engine::Transform;

class Ticker : public engine::Component {
 public:
  int resumed = 0;
};

// Never finishes by itself, so it runs until the engine drops it. It refers to the ticker, which
// must outlive it.
engine::Routine EverySecond(Ticker& t) {
  while (true) {
    co_await engine::WaitForSeconds(1.0f);
    ++t.resumed;
  }
}

class KeptEngineRunTest : public ::testing::Test {
 protected:
  // Makes the source object that the pools clone. It is switched off so that the source itself
  // takes no part in the scene.
  GameObject* Template(const std::string& name) {
    GameObject* object = engine_.CreateGameObject(name);
    object->SetActive(false);
    return object;
  }
  // Pools are found by the source's instance id. A source with no pool yet counts as 0, the same
  // as an empty pool.
  static size_t FreeOf(const GameObject* source) {
    const GameObjectCache::Cache* cache = GameObjectCache::instance().FindCache(source->GetInstanceID());
    return cache != nullptr ? cache->free_list.size() : 0;
  }

  // Declared before the engine, which keeps a pointer to it, so it is built first and destroyed
  // last.
  engine::ManualClock clock_;
  engine::Engine engine_{engine::EngineOptions{&clock_, {}, {}}};
};

// Four clones are in use: loose, placed, on_unit and hidden. The spark pool ends with three, since
// free_one was already back. Releasing placed before on_unit would take the spark along into the
// unit's pool.
TEST_F(KeptEngineRunTest, EveryCloneInUseGoesBackToItsOwnPoolDeepestFirst) {
  GameObject* unit = Template("unit");
  GameObject* spark = Template("spark");
  GameObject* board = engine_.CreateGameObject("board");
  Transform* loose = GameObjectCache::Make(unit->transform(), 1);  // a root of its own
  Transform* placed = GameObjectCache::Make(unit->transform(), 1);
  placed->SetParent(&board->transform(), false);
  // A spark on the placed unit, and one under a plain child of the board.
  Transform* on_unit = GameObjectCache::Make(spark->transform(), 2);
  on_unit->SetParent(placed, false);
  GameObject* layer = engine_.CreateGameObject("layer", board);
  Transform* hidden = GameObjectCache::Make(spark->transform(), 2);
  hidden->SetParent(&layer->transform(), false);
  hidden->gameObject()->SetActive(false);  // handed out, though not shown
  Transform* free_one = GameObjectCache::Make(spark->transform(), 2);
  GameObjectCache::Delete(free_one);

  EXPECT_EQ(GameObjectCache::instance().ReleaseAllInUse(), 4);
  EXPECT_EQ(FreeOf(unit), 2u);
  EXPECT_EQ(FreeOf(spark), 3u) << "the released free one is not counted twice";
  EXPECT_EQ(placed->childCount(), 0) << "the spark went to its own pool, not into the unit's";
  for (Transform* t : {loose, placed, on_unit, hidden}) EXPECT_FALSE(t->gameObject()->activeInHierarchy());
  EXPECT_EQ(layer->transform().childCount(), 0);
  EXPECT_EQ(GameObjectCache::instance().ReleaseAllInUse(), 0);
  // And the pools hand them out again.
  EXPECT_EQ(GameObjectCache::Make(unit->transform(), 1), loose);
}

TEST_F(KeptEngineRunTest, ARestartedRunReadsTheTimesOfANewEngineAndDropsRoutinesAndInputSteps) {
  // Both settings are moved off their defaults so that a restart which forgot them would show.
  engine_.time().setFixedDeltaTime(0.1f);
  engine_.time().setTimeScale(2.0f);
  Ticker* ticker = engine_.CreateGameObject("ticker")->AddComponent<Ticker>();
  ticker->StartCoroutine(EverySecond(*ticker));
  int steps = 0;
  engine_.AddInputStep([&steps] { ++steps; });
  // 7 x 0.13 s at scale 2 is 1.82 s: past the routine's 1 s wait, which follows scaled time. It
  // also leaves 0.02 s over after 18 fixed steps of 0.1 s.
  for (int i = 0; i < 7; ++i) engine_.Tick(0.13);
  ASSERT_GT(ticker->resumed, 0);
  ASSERT_EQ(steps, 7);

  engine_.RestartRun();
  engine::ManualClock fresh_clock;
  // The newest engine is the current one, so from here to the end of the test engine_ is addressed
  // directly.
  engine::Engine fresh(engine::EngineOptions{&fresh_clock, {}, {}});
  const engine::Time& a = engine_.time();
  const engine::Time& b = fresh.time();
  EXPECT_EQ(a.frameCount(), b.frameCount());
  EXPECT_EQ(a.timeNs(), b.timeNs());
  EXPECT_EQ(a.timeScale(), b.timeScale());
  EXPECT_EQ(a.fixedDeltaTime(), b.fixedDeltaTime());
  EXPECT_EQ(a.unscaledTime(), b.unscaledTime());
  EXPECT_EQ(a.fixedTime(), b.fixedTime());
  EXPECT_EQ(a.realtimeSinceStartup(), 0.0);
  EXPECT_EQ(engine_.fixedStepCount(), 0);
  EXPECT_EQ(engine_.routines().runningCount(), 0);

  const int resumed = ticker->resumed;
  // 2 s in all, long enough for a surviving routine to resume. At 0.02 s a step that is 100 steps;
  // the 0.02 s left from the earlier run would make it 101.
  for (int i = 0; i < 20; ++i) engine_.Tick(0.1);
  EXPECT_EQ(ticker->resumed, resumed) << "a routine of the run before resumed";
  EXPECT_EQ(steps, 7) << "an input step of the run before ran";
  EXPECT_EQ(engine_.fixedStepCount(), 100) << "the default fixed step of 0.02 s, no step left over";
}

// Destroy alone leaves the root count as it was; DestroyQueuedNow empties the queue without a
// tick.
TEST_F(KeptEngineRunTest, QueuedDestructionsHappenAtOnceWhenAsked) {
  GameObject* doomed = engine_.CreateGameObject("doomed");
  const int roots = engine_.rootCount();
  engine_.Destroy(doomed);
  EXPECT_EQ(engine_.rootCount(), roots);
  engine_.DestroyQueuedNow();
  EXPECT_EQ(engine_.rootCount(), roots - 1);
}

}  // namespace
