// The battlefield's area queries: which actors a circle or a rectangle picks
// and in which order, and what share of an area hit each victim takes.

#include <fstream>
#include <sstream>

#include "field/FieldFixture.h"
#include "actors/buildings/Building.h"
#include "match/session/MatchManager.h"
#include "refdata/challenge/RefChallengeRangeHit.h"
#include "refdata/RefTablesFixture.h"

namespace field_test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// The rings the hits below use: type 1 three bounded rings, type 3 one
// bounded ring and an open one, type 100 one row per victim; the challenge
// copy of type 100 differs in its second row.
const RefDataTableText kRings = {"RefRangeHit", R"({"c":["type","sub_index","range_ratio","damage_ratio"],"r":[
  [1,2,0.66,0.6],[1,1,0.33,1.0],[1,3,1.0,0.3],[2,1,0.5,1.0],[2,2,1.0,0.5],
  [3,1,0.5,1.0],[3,2,-1,0.4],[100,1,0,1.0],[100,2,0,0.6]]})"};
const RefDataTableText kChallengeRings = {"RefChallengeRangeHit",
    R"({"c":["type","sub_index","range_ratio","damage_ratio"],"r":[[100,1,0,1.0],[100,2,0,0.8]]})"};

// Makes itself the current match and fixes the challenge flag, which decides whether a query reads
// the normal rings or the challenge copy. The tests destroy it after each case so that the flag
// does not reach the next one.
class ChallengeSwitch : public MatchManager {
 public:
  explicit ChallengeSwitch(bool challenge) {
    SetInstance(this);
    _is_challenge_mode = challenge;
  }
};

// Fog whose line of sight is open or closed on demand.
class SightFog : public MatchFog {
 public:
  bool checkVisible(int32_t, Vector2, Vector2) const override { return clear; }
  bool clear = false;
};

// Hands its fog to the base class, which owns it, and keeps a plain pointer so that a test can
// open or close the sight later. The pointer is taken before the move, after which the local is
// empty, and it must not be used once the match has let the fog go.
class FoggedMatch : public MatchManager {
 public:
  FoggedMatch() {
    SetInstance(this);
    auto fog = std::make_unique<SightFog>();
    sight = fog.get();
    _match_fog = std::move(fog);
  }
  SightFog* sight = nullptr;
};

using TestBuilding = Scripted<Building>;

class FieldAreaQueryTest : public FieldTest {
 protected:
  // The ring tables are loaded before the field is prepared. The challenge data is cleared here
  // and in TearDown, so that no rows pass from one test to another.
  void SetUp() override {
    RefChallengeRangeHit::ClearMakeData();
    reftest::LoadFresh({kRings, kChallengeRings});
    Prepare();
  }
  void TearDown() override { RefChallengeRangeHit::ClearMakeData(); }

  // Ids count up from 1 in spawn order, so expected lists can name actors by number. Each actor
  // also gets a template row of its own, 100 + id, which lets mass and radius differ from one to
  // the next.
  Unit* Spawn(Vector2 pos, int team, int mass = 1, double radius = 0.2) {
    const int id = next_id++;
    return SpawnUnit(UnitTemplate(Row(100 + id, 2, mass, radius)), pos, team, id);
  }

  std::vector<int> Ids(const std::vector<PickActorData*>& picks) {
    std::vector<int> ids;
    for (const PickActorData* p : picks) ids.push_back(p->actor->id());
    return ids;
  }

  // Keeps the order of the hits and converts the ratios to double, so that they compare with plain
  // literals in the tables.
  std::vector<std::pair<int, double>> Hits(const std::vector<RangeHitData>& hits) {
    std::vector<std::pair<int, double>> out;
    for (const RangeHitData& h : hits) out.emplace_back(h.actor->id(), static_cast<double>(h.damage_ratio));
    return out;
  }

  int next_id = 1;
  // Queries add to this list, so a test calls Reset before it reuses the list for another query.
  PickActorDataList picks;
};

TEST_F(FieldAreaQueryTest, OpponentsAreVisitedFirstThenTheNeutralListInListOrder) {
  Spawn(CellsUp(1), 2);   // 1
  Spawn(CellsUp(2), 0);   // 2
  Spawn(CellsUp(3), 1);   // 3
  Spawn(CellsUp(-1), 5);  // 4
  Spawn(CellsUp(-2), 0);  // 5
  const IntFloat wide(20);
  struct Case {
    int picker;
    std::vector<int> expected;
  };
  // Picker 0 gets team 1 first, actor 3, and then the neutral list, 1 and 4. Every other picker
  // here gets team 0 first, actors 2 and 5. The neutral list holds teams 2 and 5 together and is
  // not filtered by the picker's team: picker 2 is given actor 1, which is on team 2.
  for (const Case& c : {Case{1, {2, 5, 1, 4}}, Case{2, {2, 5, 1, 4}}, Case{6, {2, 5, 1, 4}}, Case{0, {3, 1, 4}}}) {
    picks.Reset();
    field->PickEnemyActors(Vector2::zero, wide, c.picker, false, true, true, picks);
    EXPECT_EQ(Ids(picks.actor_list), c.expected) << "picker team " << c.picker;
  }
}

TEST_F(FieldAreaQueryTest, ActorRadiusDecidesAnEdgeInsideTheCircleAndTheDistanceIsTheCentres) {
  Unit* edge = Spawn(CellsUp(3), 1, 1, 0.5);
  IntFloat centre_distance;
  ASSERT_TRUE(edge->InCircle(Vector2::zero, IntFloat(100), centre_distance));
  // The circle ends 0.25 short of the actor's centre, which is less than the actor's radius of
  // 0.5, so the edge is inside while the centre is outside.
  const IntFloat radius = centre_distance - IntFloat(0.25);

  // The flag after the team decides whether the actor's radius counts. With false only the centre
  // is tested and nothing is found; with true the same circle picks the actor.
  field->PickEnemyActors(Vector2::zero, radius, 0, false, true, true, picks);
  EXPECT_TRUE(picks.actor_list.empty());
  field->PickEnemyActors(Vector2::zero, radius, 0, true, true, true, picks);
  ASSERT_EQ(picks.actor_list.size(), 1u);
  // The radius helps to decide the hit but is not subtracted from the reported distance.
  EXPECT_EQ(picks.actor_list[0]->distance, centre_distance);
  // The centre exactly on the circle is inside.
  picks.Reset();
  field->PickEnemyActors(Vector2::zero, centre_distance, 0, false, true, true, picks);
  EXPECT_EQ(picks.actor_list.size(), 1u);
}

TEST_F(FieldAreaQueryTest, TheFirstOfEqualDistancesStaysNearestAndHitsAreSorted) {
  Unit* left = Spawn(P(-30, 0), 1);
  Unit* right = Spawn(P(30, 0), 1);
  Unit* far = Spawn(P(0, 60), 1);
  Unit* flyer = Spawn(P(0, 40), 1);
  flyer->set_air(true);
  auto* building = static_cast<TestBuilding*>(field->SpawnActor(
      Template<TestBuilding>("Barracks", Row(90, 1)), nullptr, P(0, -50), {}, 1, 50));
  // The class table entry holds until the end of this scope. The same spawn gave null without it,
  // and the test relies on the building from the second attempt.
  ActorClassTable::Override buildings{ActorClassEntry::Of<TestBuilding>("Barracks")};
  ASSERT_EQ(building, nullptr);  // not in the table before the override
  building = static_cast<TestBuilding*>(field->SpawnActor(Template<TestBuilding>("Barracks", Row(90, 1)), nullptr,
                                                          P(0, -50), {}, 1, 50));
  ASSERT_NE(building, nullptr);

  field->PickEnemyActors(Vector2::zero, IntFloat(20), 0, false, true, true, picks);
  // The list keeps the order of the candidates and is not sorted by distance: far, at 60, stands
  // before the flyer at 40.
  EXPECT_EQ(Ids(picks.actor_list), (std::vector<int>{left->id(), right->id(), far->id(), flyer->id(), 50}));
  // left and right are both 30 away. A later actor replaces the nearest one only if it is strictly
  // closer, so the first one spawned stays.
  EXPECT_EQ(picks.min_actor->actor, left);
  EXPECT_EQ(picks.min_character->actor, left);
  EXPECT_EQ(picks.max_character->actor, far);
  EXPECT_EQ(picks.min_air_unit->actor, flyer);
  EXPECT_EQ(picks.min_building->actor, building);
  EXPECT_EQ(Ids(picks.building_list), std::vector<int>{50});
  // A flyer counts as a character too, so the four are left, right, far and the flyer; the
  // building has its own list.
  EXPECT_EQ(picks.character_list.size(), 4u);
}

TEST_F(FieldAreaQueryTest, FiltersSkipTheUnpickableAndTheExcludedKind) {
  Unit* ground = Spawn(CellsUp(1), 1);
  Unit* flyer = Spawn(CellsUp(2), 1);
  flyer->set_air(true);
  Spawn(CellsUp(3), 1)->set_invisible(true);
  Unit* dead = Spawn(CellsUp(4), 1);
  dead->Despawn();  // hit points 0
  struct Case {
    bool air, ground;
    std::vector<int> expected;
  };
  // The two flags admit flyers and ground actors separately, and with both off nothing is left.
  // The invisible and the dead actor are in range as well but appear in no case.
  for (const Case& c : {Case{true, true, {ground->id(), flyer->id()}}, Case{true, false, {flyer->id()}},
                        Case{false, true, {ground->id()}}, Case{false, false, {}}}) {
    picks.Reset();
    field->PickEnemyActors(Vector2::zero, IntFloat(10), 0, true, c.air, c.ground, picks);
    EXPECT_EQ(Ids(picks.actor_list), c.expected) << c.air << c.ground;
  }
}

TEST_F(FieldAreaQueryTest, BoxRunsFromStartToEndAndIsThicknessCellsWide) {
  const IntFloat gx = kGridSize.x;
  Unit* inside = Spawn(CellsUp(2), 1, 1, 0.1);
  Unit* beside = Spawn(Vector2(gx * IntFloat(2), kGridSize.y * IntFloat(2)), 1, 1, 0.1);
  Unit* beyond = Spawn(CellsUp(7), 1, 1, 0.1);
  // At 0.7 cells to the side the centre lies outside the strip, which reaches half a cell each
  // way; the radius of 0.3 carries the actor over the edge. A box always counts the radius and has
  // no flag for it.
  Unit* touching = Spawn(Vector2(gx * IntFloat(0.7), kGridSize.y * IntFloat(4)), 1, 1, 0.3);
  field->PickEnemyActors_Box(Vector2::zero, CellsUp(5), IntFloat(1), 0, true, true, picks);
  EXPECT_EQ(Ids(picks.actor_list), (std::vector<int>{inside->id(), touching->id()}));
  // Distance is measured from the middle of the box, not from its start: the middle is 2.5 cells
  // up, so an actor at 2 cells is half a cell away.
  EXPECT_EQ(picks.actor_list[0]->distance, BaseActor::CellDistance(CellsUp(2) - CellsUp(5) * IntFloat::half));
  (void)beside;
  (void)beyond;

  // Turned a quarter: along x.
  picks.Reset();
  // The actors spawned earlier are still on the field, but all of them lie at least two cells off
  // the x axis, so the turned box finds the new one alone.
  Unit* on_x = Spawn(Vector2(gx * IntFloat(3), IntFloat::zero), 1, 1, 0.1);
  field->PickEnemyActors_Box(Vector2::zero, Vector2(gx * IntFloat(5), IntFloat::zero), IntFloat(1), 0, true, true,
                             picks);
  EXPECT_EQ(Ids(picks.actor_list), std::vector<int>{on_x->id()});
}

// Victims of team 1 on the y axis at the given cells, with their masses.
struct Victim {
  int cells;
  int mass;
};
struct HitCase {
  const char* name;
  int type;
  int budget;
  bool challenge;
  double radius;
  std::vector<Victim> victims;
  std::vector<std::pair<int, double>> expected;  // (victim number from 1, damage ratio), nearest first
};

// In the first case cells 3, 1 and 2 over a radius of 4 give ratios 0.75, 0.25 and 0.5, which fall
// into the rings worth 0.3, 1.0 and 0.6. Per-victim rows are handed out before the sort by
// distance: the first actor spawned takes row one even when it stands third, and those beyond the
// last row share that row.
TEST_F(FieldAreaQueryTest, AreaHitsByRingsRowsAndMassBudget) {
  const std::vector<HitCase> cases = {
      {"three rings", 1, 100, false, 4, {{3, 1}, {1, 1}, {2, 1}}, {{2, 1.0}, {3, 0.6}, {1, 0.3}}},
      {"the open ring takes the rest", 3, 100, false, 4, {{1, 1}, {3, 1}}, {{1, 1.0}, {2, 0.4}}},
      {"a budget of 0 hits nobody", 1, 0, false, 4, {{1, 1}, {2, 1}}, {}},
      {"the mass that uses up the budget takes a share", 2, 10, false, 8, {{1, 6}, {2, 6}, {3, 6}},
       {{1, 1.0}, {2, 0.6667}}},
      {"heavy actors do not use the budget", 2, 6, false, 8, {{1, 20000}, {2, 6}, {3, 1}},
       {{1, 1.0}, {2, 1.0}}},
      {"equal distances keep candidate order", 2, 10, false, 8, {{2, 6}, {2, 6}}, {{1, 1.0}, {2, 0.6667}}},
      {"per-victim rows follow candidate order", 100, 100, false, 8, {{3, 1}, {1, 1}, {2, 1}, {4, 1}},
       {{2, 0.6}, {3, 0.6}, {1, 1.0}, {4, 0.6}}},
      {"challenge copy in challenge mode", 100, 100, true, 8, {{3, 1}, {1, 1}}, {{2, 0.8}, {1, 1.0}}},
      {"a type without rows hits nobody", 50, 100, false, 8, {{1, 1}}, {}},
  };
  for (const HitCase& c : cases) {
    // Clearing the field and restarting the ids makes victim number and actor id the same in every
    // case.
    field->purgeField();
    next_id = 1;
    engine::GameObject* match_object = engine.CreateGameObject("Match");
    match_object->AddComponent<ChallengeSwitch>(c.challenge);
    for (const Victim& v : c.victims) Spawn(CellsUp(v.cells), 1, v.mass);
    std::vector<RangeHitData> hits;
    // The budget is spent on the nearest first. With 10 and three masses of 6, the first takes 6
    // and is hit in full, the second finds 4 left and takes 4 / 6 = 0.6667 of its damage, and the
    // third gets nothing. The actor of mass 20000 is hit in full and leaves the budget untouched.
    field->PickRangeHitActors(Vector2::zero, IntFloat(c.radius), c.type, c.budget, 0, true, true, hits);
    std::vector<std::pair<int, double>> got = Hits(hits);
    EXPECT_EQ(got, c.expected) << c.name;
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance_ratio, hits[i].distance_ratio) << c.name;
    engine::GameObject::Destroy(match_object);
    // An empty tick follows the removal, so the old match is gone before the next case installs
    // its own.
    engine.Tick(0.0f);
  }
}

TEST_F(FieldAreaQueryTest, ARatioOnARingBoundFallsIntoTheNextRing) {
  Unit* victim = Spawn(CellsUp(2), 1);
  IntFloat dist;
  ASSERT_TRUE(victim->OverlapCircle(Vector2::zero, IntFloat(100), dist));
  std::vector<RangeHitData> hits;
  // Twice the actor's distance as the radius puts the ratio at exactly 0.5, the bound of the first
  // ring in type 3. A bound belongs to the ring after it, so the damage is 0.4 and not 1.0.
  field->PickRangeHitActors(Vector2::zero, dist * IntFloat::two, 3, 100, 0, true, true, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].distance_ratio, IntFloat(0.5));
  EXPECT_EQ(hits[0].damage_ratio, IntFloat(0.4));
}

TEST_F(FieldAreaQueryTest, RectangleHitsUseTheRadiusOnlyForTheRatio) {
  Spawn(CellsUp(2), 1);
  Spawn(CellsUp(9), 1);
  std::vector<RangeHitData> hits;
  // The second actor stands at 9 cells, past the rectangle's end at 4, so only the first can be
  // hit.
  field->PickRangeHitActors_Box(Vector2::zero, CellsUp(4), IntFloat(4), IntFloat(1), 1, 100, 0, true, true, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].actor->id(), 1);
  // Two cells from the rectangle's centre over a radius of 4: the first ring.
  EXPECT_EQ(hits[0].damage_ratio, IntFloat(1.0));
}

// Reads a whole table from the project's data directory and pairs it with its name, the form that
// LoadFresh takes.
RefDataTableText SampleTable(const std::string& name) {
  std::ifstream in(std::string(PROJECT_DATA_DIR) + "/refdata/" + name + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return {name, text.str()};
}

// The sample rings that a match plays with: set 3 ends in an open ring, set
// 100 gives each victim its row, and challenge mode has its own copy of 100.
TEST_F(FieldAreaQueryTest, SampleRingsCoverTheOpenRingPerVictimRowsAndTheChallengeCopy) {
  // Replaces the small tables that SetUp loaded, so the ratios below come from the sample data.
  RefChallengeRangeHit::ClearMakeData();
  reftest::LoadFresh({SampleTable("RefRangeHit"), SampleTable("RefChallengeRangeHit")});
  Spawn(CellsUp(1), 1);
  // Over the radius of 8 used below the two actors have ratios of 0.125 and 0.875: one near the
  // centre and one far enough out for the open ring of set 3.
  Spawn(CellsUp(7), 1);
  struct Case {
    int type;
    bool challenge;
    std::vector<std::pair<int, double>> expected;
  };
  for (const Case& c : {Case{3, false, {{1, 1.0}, {2, 0.4}}}, Case{100, false, {{1, 1.0}, {2, 0.6}}},
                        Case{100, true, {{1, 1.0}, {2, 0.8}}}}) {
    engine::GameObject* match_object = engine.CreateGameObject("Match");
    match_object->AddComponent<ChallengeSwitch>(c.challenge);
    std::vector<RangeHitData> hits;
    field->PickRangeHitActors(Vector2::zero, IntFloat(8), c.type, 100, 0, true, true, hits);
    EXPECT_EQ(Hits(hits), c.expected) << c.type << " " << c.challenge;
    engine::GameObject::Destroy(match_object);
    engine.Tick(0.0f);
  }
}

TEST_F(FieldAreaQueryTest, VisibilityByLineOfSightOrALowerTerrainLayer) {
  auto* match = engine.CreateGameObject("Match")->AddComponent<FoggedMatch>();
  // SetUp prepared the field before this match existed, so it has to be prepared again to pick up
  // the fog.
  Prepare();  // takes the match's fog and territory
  Unit* target = Spawn(CellsUp(3), 1);
  // No territory cells yet: every position is on layer 0.
  EXPECT_FALSE(field->checkVisible(0, Vector2::zero, 0, target, 0));
  // From layer 1 a target on layer 0 is seen although the line of sight is still closed; from the
  // same layer it takes a clear line.
  EXPECT_TRUE(field->checkVisible(0, Vector2::zero, 1, target, 0));
  match->sight->clear = true;
  EXPECT_TRUE(field->checkVisible(0, Vector2::zero, 0, target, 0));
  // Without a target the answer is no, even with a clear line of sight and from a higher layer.
  EXPECT_FALSE(field->checkVisible(0, Vector2::zero, 1, nullptr, 2));
}

TEST_F(FieldAreaQueryTest, ReachabilityOnTheOpenField) {
  Unit* walker = Spawn(CellsUp(-10), 0);
  Unit* target = Spawn(CellsUp(10), 1);
  Unit* flyer = Spawn(CellsUp(0), 0);
  flyer->set_air(true);
  ActorClassTable::Override buildings{ActorClassEntry::Of<TestBuilding>("Barracks")};
  BaseActor* building =
      field->SpawnActor(Template<TestBuilding>("Barracks", Row(90, 1)), nullptr, CellsUp(5), {}, 1, 50);
  field->doStep(1);
  EXPECT_TRUE(field->canFindPath(walker, target));
  // A null target is a valid question here and simply has no path.
  EXPECT_FALSE(field->canFindPath(walker, nullptr));
  EXPECT_TRUE(field->canFindPath(flyer, target));
  EXPECT_FALSE(field->canFindPath(walker, building));  // no stepable cells
}

}  // namespace
}  // namespace field_test
