// The battle's actors in the castle's own world: they walk on the castle's
// mesh around its walls, carry out their in-castle commands, leave through
// the castle, and take nothing from the pools, sources and values that a
// match's actors use.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "actors/BaseActor.h"
#include "actors/Command.h"
#include "actors/templates/ActorData.h"
#include "actors/templates/ActorTemplateLoader.h"
#include "actors/units/Character.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "field/CastleData.h"
#include "field/castle/CastleActors.h"
#include "field/castle/CastleNavigation.h"
#include "field/navigation/rvo/CountingAllocator.h"
#include "foundation/FrameTime.h"
#include "foundation/random/PresentationRandom.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "refdata/actors/RefActor.h"

namespace {

// Builds a whole castle world from the project's reference data and templates, steps real actors
// through it and checks where they stand and which command they hold. CastleWorld holds the
// engine, the wall, the navigation and the cast. Its Spawn, Walk and Ticks each open a
// CastleActors::Scope for the call, so a test that calls an actor's command directly opens one
// itself. Positions and commands are read between ticks. The last test marks the statics that a
// match also uses and checks that the marks survive a castle's whole life.
constexpr int kHero = 1000;    // walks
constexpr int kFlier = 311;    // flies
constexpr int kBarracks = 2;   // no character

// The tables are static, so they are filled once per process and each later castle finds them
// ready. The flag is set last and doesn't notice a later RefDataManager::Clear.
void LoadSampleData() {
  static bool loaded = false;
  if (loaded) return;
  engine::LogCapture quiet;
  RefDataManager::Clear();
  RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(std::string(PROJECT_DATA_DIR) + "/refdata")));
  loaded = true;
}

// A 720 x 720 castle with a wall across its middle, open at both ends.
struct CastleWorld {
  // Declaration order matters here: members are destroyed from the last to the first, so the cast
  // goes before the navigation it steps, and the navigation before the walls it was prepared with.
  engine::Engine engine;
  CastleData walls;
  CastleNavigation navigation;
  std::unique_ptr<CastleActors> cast;
  engine::GameObject* root = nullptr;
  // The castle's own frame number. Ticks raises it before each step, so the first step is frame 1,
  // while Spawn and Walk reuse the current number.
  int frame = 0;

  explicit CastleWorld(bool clockwise = true) {
    LoadSampleData();
    {
      engine::LogCapture quiet;
      // Templates belong to the engine, so each castle loads them again, unlike the reference
      // tables above.
      ActorTemplateLoader::LoadDirectory(PROJECT_DATA_DIR "/templates", engine.templates());
    }
    if (clockwise) {
      // A wall 500 wide and 40 deep, which leaves 720 - 500 = 220 of the width for the two open
      // ends. The other branch gives the same four corners in the opposite order.
      walls.AddObstacle({{{-250, -20}, {-250, 20}, {250, 20}, {250, -20}}});
    } else {
      walls.AddObstacle({{{-250, -20}, {250, -20}, {250, 20}, {-250, 20}}});
    }
    navigation.Prepare({720, 720}, &walls);
    cast = std::make_unique<CastleActors>(navigation, 5);
    root = engine.CreateGameObject("Castle");
  }
  // The destructor's body runs before any member is destroyed, so the cast is cleared while the
  // engine and navigation still exist.
  ~CastleWorld() { cast->Clear(); }

  // Goes from the reference row to the template named "Actor/" plus the row's actor_data. It gives
  // null when the row or the template is missing.
  ActorData* Template(int ref_id) {
    const RefActor* row = RefActor::GetActor(ref_id, false);
    engine::GameObject* t = row != nullptr ? engine.templates().Find("Actor/" + row->actor_data) : nullptr;
    return t != nullptr ? t->GetComponent<ActorData>() : nullptr;
  }
  // The row is dereferenced, so ref_id must exist in the sample data; a missing template is passed
  // on as null.
  Character* Spawn(int ref_id, RVO::Vector2 at, int id) {
    CastleActors::Scope scope(*cast, frame);
    return cast->Spawn(Template(ref_id), *RefActor::GetActor(ref_id, false), 1, at, id, &root->transform());
  }
  void Walk(Character* actor, RVO::Vector2 to) {
    CastleActors::Scope scope(*cast, frame);
    actor->StartCommand_InCastle_ForceMove(to);
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) {
      // A new scope for each step: the castle's statics are in place only inside the loop's body,
      // and a test sees the outer values between ticks.
      CastleActors::Scope scope(*cast, ++frame);
      // Actors step first, so a command's move is set before the navigation step of the same
      // frame.
      cast->StepActors();
      cast->StepNavigation();
    }
  }
};

Vector2f At(const BaseActor* a) { return {static_cast<float>(a->Position().x), static_cast<float>(a->Position().y)}; }
float Distance(Vector2f a, Vector2f b) { return std::hypot(a.x - b.x, a.y - b.y); }
// BuildActor stands for "no command". No test here expects it, so an actor without a command fails
// the comparison instead of crashing the test.
Const::CommandType CommandOf(const BaseActor* a) {
  return a->cur_command() != nullptr ? a->cur_command()->type : Const::CommandType::BuildActor;
}

TEST(CastleActorsTest, AHeroWalksAroundTheWallToItsPointAndAFlierFliesOverIt) {
  // Both windings must give the same result, so the route may not depend on how the wall's corners
  // are ordered.
  for (const bool clockwise : {true, false}) {
    SCOPED_TRACE(clockwise ? "clockwise wall" : "counter-clockwise wall");
    CastleWorld castle(clockwise);
    Character* hero = castle.Spawn(kHero, RVO::Vector2(0, 200), 1);
    Character* flier = castle.Spawn(kFlier, RVO::Vector2(100, 200), 2);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(flier, nullptr);
    EXPECT_TRUE(hero->is_in_castle()) << "in the castle's world, whatever field is shown";
    castle.Walk(hero, RVO::Vector2(0, -200));
    castle.Walk(flier, RVO::Vector2(100, -200));
    EXPECT_EQ(CommandOf(hero), Const::CommandType::InCastle_ForceMove);
    float ground_max_x = 0, air_max_x = 0;
    for (int i = 0; i < 300; ++i) {
      // One tick at a time, because the detour shows only in the positions on the way, not in the
      // final one.
      castle.Ticks(1);
      // Samples count only while the actor is level with the wall (y between -20 and 20). There
      // the hero must have reached x = 250 or -250 at least, since anything less would be inside
      // the wall; the flier is measured by its drift from its own line, x = 100.
      if (std::abs(At(hero).y) < 20) ground_max_x = std::max(ground_max_x, std::abs(At(hero).x));
      if (std::abs(At(flier).y) < 20) air_max_x = std::max(air_max_x, std::abs(At(flier).x - 100));
    }
    EXPECT_LT(Distance(At(hero), {0, -200}), 25.0f) << At(hero).x << "," << At(hero).y;
    EXPECT_LT(Distance(At(flier), {100, -200}), 25.0f) << At(flier).x << "," << At(flier).y;
    EXPECT_GE(ground_max_x, 250.0f) << "on the ground it passes the wall's end";
    EXPECT_LT(air_max_x, 5.0f) << "a flier flies straight over";
    EXPECT_EQ(CommandOf(hero), Const::CommandType::InCastle_IdleMove) << "arrived, it idles at its point";
  }
}

TEST(CastleActorsTest, ATappedHeroShowsItsAttackThenIdlesAndALeavingActorGoesThroughTheCastle) {
  CastleWorld castle;
  Character* hero = castle.Spawn(kHero, RVO::Vector2(0, 200), 1);
  ASSERT_NE(hero, nullptr);
  {
    CastleActors::Scope scope(*castle.cast, castle.frame);
    hero->StartCommand_InCastle_ShowAttackAnimation();
  }
  EXPECT_EQ(CommandOf(hero), Const::CommandType::InCastle_ShowAttackAnimation);
  castle.Walk(hero, RVO::Vector2(0, 300));
  EXPECT_EQ(CommandOf(hero), Const::CommandType::InCastle_ShowAttackAnimation) << "a walk waits for the show";
  // Long enough for the attack show to end by itself; nothing else ends it here.
  castle.Ticks(40);
  EXPECT_EQ(CommandOf(hero), Const::CommandType::InCastle_IdleMove);
  EXPECT_EQ(castle.cast->FindActor(0, 1), hero);
  // The id alone is not the key: id 1 is found under 0 but not under 1.
  EXPECT_EQ(castle.cast->FindActor(1, 1), nullptr);

  // Its own disappearance asks the castle, which lets it go after the step.
  BaseActor* left = nullptr;
  castle.cast->on_leave = [&](BaseActor* a) { left = a; };
  // With a handler set, RemoveActor only tells it and drops nothing, so the hero is still in the
  // cast for the second removal below.
  castle.cast->RemoveActor(hero);
  EXPECT_EQ(left, hero);
  // Clears the handler, which also holds a reference to the local variable, to reach the path
  // where the cast itself queues the removal.
  castle.cast->on_leave = nullptr;
  castle.cast->RemoveActor(hero);
  EXPECT_TRUE(castle.cast->Contains(hero)) << "without a handler, it stays until the step ends";
  castle.Ticks(1);
  EXPECT_FALSE(castle.cast->Contains(hero));
  castle.cast->RemoveNow(hero);  // a second removal does nothing
  EXPECT_TRUE(castle.cast->actors().empty());
  EXPECT_GT(castle.cast->free_commands(), 0u) << "its command came back to the castle's pool";

  // The clone is the castle's again: the next actor of that template takes it.
  const size_t clones = castle.cast->clone_count();
  ASSERT_NE(castle.Spawn(kHero, RVO::Vector2(0, 200), 2), nullptr);
  // An equal count means that the spawn reused the returned clone; a new one would have raised it.
  EXPECT_EQ(castle.cast->clone_count(), clones);
}

TEST(CastleActorsTest, TwoSentToOnePointStandApartAndARemovedOneLeavesTheCrowd) {
  CastleWorld castle;
  Character* a = castle.Spawn(kHero, RVO::Vector2(-40, 200), 1);
  Character* b = castle.Spawn(kHero, RVO::Vector2(40, 200), 2);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  castle.Walk(a, RVO::Vector2(0, 150));
  castle.Walk(b, RVO::Vector2(0, 150));
  castle.Ticks(100);
  EXPECT_GT(Distance(At(a), At(b)), 20.0f) << "the crowd keeps them apart";
  EXPECT_EQ(castle.navigation.simulator().agents().size(), 2u);
  // RemoveNow takes the agent out of the simulator at once: the count falls from 2 to 1 with no
  // tick between.
  castle.cast->RemoveNow(a);
  EXPECT_EQ(castle.navigation.simulator().agents().size(), 1u);
  castle.Walk(b, RVO::Vector2(0, 250));
  castle.Ticks(100);
  EXPECT_LT(Distance(At(b), {0, 250}), 25.0f) << "sent on, it walks there";
}

// Actors idling at their points, and one walking on, tick without an
// allocation once warm.
TEST(CastleActorsTest, WarmTicksAllocateNothing) {
  CastleWorld castle;
  Character* a = castle.Spawn(kHero, RVO::Vector2(0, 200), 1);
  Character* b = castle.Spawn(kHero, RVO::Vector2(-100, 200), 2);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  castle.Walk(a, RVO::Vector2(0, 150));
  castle.Walk(b, RVO::Vector2(-200, -200));
  // The warm-up lets pools and buffers grow to their working size, so the count must be read after
  // it.
  castle.Ticks(20);
  const int64_t before = rvo_test::AllocationCount();
  castle.Ticks(40);
  EXPECT_EQ(rvo_test::AllocationCount(), before);
}

TEST(CastleActorsTest, AnActorThatIsNoCharacterIsNotKept) {
  CastleWorld castle;
  EXPECT_EQ(castle.Spawn(kBarracks, RVO::Vector2(0, 200), 1), nullptr);
  EXPECT_TRUE(castle.cast->actors().empty());
  // Calls the cast directly with a valid hero row, so that the null template alone is the reason
  // for the refusal.
  EXPECT_EQ(castle.cast->Spawn(nullptr, *RefActor::GetActor(kHero, false), 1, RVO::Vector2(0, 200), 2,
                               &castle.root->transform()),
            nullptr);
}

// What a match's actors share: the scene-object pool, the command pool, the
// presentation source, the clock and the field geometry.
TEST(CastleActorsTest, TheCastlesActorsTouchNothingAMatchsActorsShare) {
  CastleWorld castle;
  const size_t shared_clones = GameObjectCache::CloneCount();
  // Creating and releasing one command leaves it next in line in the shared pool. Getting the same
  // pointer at the end shows that the castle did not disturb that place.
  Command* top = Command::Create(Const::CommandType::AttackMove, 0);
  Command::Release(top);
  // Seeding, drawing once and seeding again with 11 tells in advance what the next draw gives, as
  // long as nobody draws in between.
  PresentationRandom::Seed(11);
  const float next_presentation = PresentationRandom::Value();
  PresentationRandom::Seed(11);
  // Marks that differ from the castle's own values, so that a scope which fails to put one back is
  // seen at the end.
  FrameTime::frame = 1234;
  FrameTime::interval = 0.25f;
  BaseActor::_grid_size = RVO::Vector2(IntFloat(3), IntFloat(4));
  Pathfind::NavMesh2D_Agent::_axis_aspect = IntFloat(2);
  Pathfind::NavMesh2D_Agent::_mirror = true;

  Character* a = castle.Spawn(kHero, RVO::Vector2(0, 200), 1);
  Character* b = castle.Spawn(kFlier, RVO::Vector2(40, 200), 2);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  castle.Walk(a, RVO::Vector2(-200, -200));
  castle.Walk(b, RVO::Vector2(200, -200));
  castle.Ticks(20);
  {
    CastleActors::Scope scope(*castle.cast, castle.frame);
    a->StartCommand_InCastle_ShowAttackAnimation();
    EXPECT_EQ(BaseActor::_grid_size, castle.navigation.grid_size()) << "the castle's cells while it steps";
  }
  castle.Ticks(20);
  // Cleared before the checks, so that they also cover the return of clones and commands.
  castle.cast->Clear();

  EXPECT_EQ(GameObjectCache::CloneCount(), shared_clones) << "no clone of the shared pool";
  Command* again = Command::Create(Const::CommandType::AttackMove, 0);
  EXPECT_EQ(again, top) << "the shared command pool is as it was";
  Command::Release(again);
  EXPECT_EQ(PresentationRandom::Value(), next_presentation) << "no draw from the shared presentation source";
  EXPECT_EQ(FrameTime::frame, 1234);
  EXPECT_EQ(FrameTime::interval, 0.25f);
  EXPECT_EQ(BaseActor::_grid_size, RVO::Vector2(IntFloat(3), IntFloat(4)));
  EXPECT_EQ(Pathfind::NavMesh2D_Agent::_axis_aspect, IntFloat(2));
  EXPECT_TRUE(Pathfind::NavMesh2D_Agent::_mirror);
  // These statics outlive the test, so the marks are taken off before another test in the process
  // reads them.
  Pathfind::NavMesh2D_Agent::_mirror = false;
  Pathfind::NavMesh2D_Agent::_axis_aspect = IntFloat::one;
  BaseActor::_grid_size = RVO::Vector2(1, 1);
  FrameTime::interval = 0.1f;
}

}  // namespace
