// What stands over buildings on the revealed 1v1 field: the progress gauge
// (its end on a fall, a sub town hall's excepted, and its colour through a
// change of sides), the construction site, the town hall's fire by its hit
// points, and the relic an enemy building leaves where it fell unseen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/BattleServices.h"
#include "actors/BuildingFixture.h"
#include "actors/effects/Effect_ConstructBuilding.h"
#include "actors/effects/Effect_Relics.h"
#include "actors/effects/Effect_TownHallBurning.h"
#include "actors/effects/gauges/Effect_UnitDelay_Building.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/SpriteRenderer.h"

namespace buildings_test {
namespace {

// A building that takes the side that captured it and its owner, as the
// team match's capturable buildings do.
class Capturable : public Rowed<Building> {
 public:
  void changeTeamType(int team) override {
    _team_type = team;
    for (MatchBrain* brain : MatchManager::instance()->brains()) {
      if (brain->team_type() == team) _owner_brain = brain;
    }
  }
};

class GaugeServices : public BattleServices {
 public:
  ActorData* building_gauge = nullptr;
  ActorData* effect_unit_delay_building() override { return building_gauge; }
  ActorData* effect_unit_delay_townhall_sub() override { return building_gauge; }
};

class GaugeTest : public BuildingTest {
 protected:
  GaugeTest() {
    gauge = GaugeTemplate();
    MakeTemplate("Actor/test_capturable", "Barracks");
    BattleServices::Install(&services);
    services.building_gauge = gauge;
  }
  ~GaugeTest() override { BattleServices::Install(nullptr); }

  engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* c = engine.CreateGameObject(name);
    c->SetParent(parent, false);
    return c;
  }
  engine::GameObject* SpriteChild(engine::GameObject* parent, const char* name, const char* sprite) {
    engine::GameObject* c = Child(parent, name);
    c->AddComponent<engine::SpriteRenderer>()->set_sprite(sprite);
    return c;
  }

  // A pivot holding the bar, and the two bar sprites by side.
  ActorData* GaugeTemplate() {
    ActorData* d = MakeTemplate("Effect/test_gauge", "Effect_UnitDelay_Building");
    engine::GameObject* root = d->gameObject();
    engine::GameObject* pivot = Child(root, "pivot");
    engine::GameObject* bar = SpriteChild(pivot, "gauge", "");
    d->animator = root->AddComponent<engine::Animator>();
    d->link_datas = {{"pivot", pivot, nullptr, nullptr},
                     {"gauge", bar, nullptr, nullptr},
                     {"gauge_blue", SpriteChild(root, "blue", "bar_blue"), nullptr, nullptr},
                     {"gauge_red", SpriteChild(root, "red", "bar_red"), nullptr, nullptr}};
    return d;
  }

  // A building template linking an effect template under `link`.
  ActorData* BuildingWith(const char* name, const char* cls, const char* link, ActorData* effect) {
    ActorData* d = MakeTemplate(name, cls);
    d->link_datas.push_back(LinkData{link, effect->gameObject(), nullptr, nullptr});
    return d;
  }

  // The fog changed, and a frame drawn after the actors' view of it (held a
  // moment) has run out.
  void Hide(bool hidden) {
    match->HideAll(hidden);
    engine.Tick(0.2);
  }

  std::vector<Effect_UnitDelay_Building*> Gauges() const {
    return field->gameObject()->GetComponentsInChildren<Effect_UnitDelay_Building>();
  }
  template <class T>
  std::vector<T*> OnBoard() const {
    return field->gameObject()->GetComponentsInChildren<T>();
  }

  GaugeServices services;
  ActorData* gauge = nullptr;
  ActorClassTable::Override capturable_class = RowedClass<Capturable>("Barracks");
};

// A fallen building's gauge ends in the next frame; a sub town hall's runs
// on to its end frame (the hall counts as fallen while it changes hands).
TEST_F(GaugeTest, EndsWhenItsBuildingFallsExceptASubTownHalls) {
  struct Case {
    const char* what;
    bool sub_hall;
  };
  for (Case c : {Case{"building", false}, Case{"sub town hall", true}}) {
    TestHall* hall = c.sub_hall ? SpawnHall(BuildingRow(702), P(0, 0), 1, 1) : nullptr;
    TestBuilding* plain =
        c.sub_hall ? nullptr : SpawnRowed<TestBuilding>("Actor/test_plain", BuildingRow(50), P(0, 0), 1, 1);
    Building* owner = c.sub_hall ? static_cast<Building*>(hall) : plain;
    ASSERT_NE(owner, nullptr) << c.what;
    // The sub hall's own occupation gauge; a plain building has none.
    if (c.sub_hall) owner->spawnOccupyGauge(20);
    ASSERT_EQ(Gauges().size(), c.sub_hall ? 1u : 0u) << c.what;
    auto* g = c.sub_hall ? Gauges()[0] : Effect_UnitDelay_Building::SpawnFor(gauge, owner, FrameTime::frame + 20);
    ASSERT_NE(g, nullptr) << c.what;
    StepAndShow(5);
    EXPECT_TRUE(g->running()) << c.what;
    EXPECT_GT(g->shown_fill(), 0.0f) << c.what;
    if (hall != nullptr) hall->SetHp(IntFloat::zero);
    if (plain != nullptr) plain->SetHp(IntFloat::zero);
    ASSERT_TRUE(owner->is_dead());
    StepAndShow(1);
    EXPECT_EQ(g->running(), c.sub_hall) << c.what;
    if (c.sub_hall) {
      StepAndShow(13);
      EXPECT_TRUE(g->running()) << "frame before the end";
      StepAndShow(1);
      EXPECT_FALSE(g->running()) << "the end frame";
    }
    for (int i = 0; i < 6; ++i) engine.Tick(0.1);
    EXPECT_EQ(g->owner(), nullptr) << c.what << ": back in its pool, the owner forgotten";
    field->purgeField();
  }
}

TEST_F(GaugeTest, ColourFollowsAChangeOfSides) {
  auto* owner = SpawnRowed<Capturable>("Actor/test_capturable", BuildingRow(51), P(0, 0), 1, 1);
  ASSERT_NE(owner, nullptr);
  auto* g = Effect_UnitDelay_Building::SpawnFor(gauge, owner, FrameTime::frame + 50);
  ASSERT_NE(g, nullptr);
  StepAndShow(2);
  EXPECT_EQ(g->gauge_sprite(), "bar_red");
  field->changeActorTeamType(owner, 0);
  StepAndShow(1);
  ASSERT_EQ(owner->team_type(), 0);
  EXPECT_EQ(g->gauge_sprite(), "bar_blue");
  EXPECT_TRUE(g->running());
}

// A later end frame measures anew: the target drops to the minimum and the
// shown fill eases down at half the bar per second.
TEST_F(GaugeTest, ALaterEndStartsAgainAndTheFillEasesDown) {
  auto* owner = SpawnRowed<TestBuilding>("Actor/test_plain", BuildingRow(50), P(0, 0), 0, 1);
  auto* g = Effect_UnitDelay_Building::SpawnFor(gauge, owner, FrameTime::frame + 10);
  ASSERT_NE(g, nullptr);
  for (int i = 0; i < 8; ++i) {
    Step();
    for (int k = 0; k < 5; ++k) engine.Tick(0.1);
  }
  const float before = g->cur_gauge();
  EXPECT_NEAR(before, 0.8f * Effect_UnitDelay_Building::gauge_length + Effect_UnitDelay_Building::gauge_min, 1e-4);
  g->UpdateEndTime(FrameTime::frame + 100);
  StepAndShow(1);
  EXPECT_NEAR(g->target_gauge(), 0.01f * Effect_UnitDelay_Building::gauge_length + Effect_UnitDelay_Building::gauge_min,
              1e-4);
  EXPECT_NEAR(g->cur_gauge(), before - 0.05f, 1e-3);
  EXPECT_TRUE(g->running());
}

// The site over a building in construction ends with the activation, the
// gauge with it; a building that falls while raised ends its site at once.
TEST_F(GaugeTest, ConstructionSiteAndGaugeEndWithTheActivationOrTheFall) {
  ActorData* site = MakeTemplate("Effect/test_site", "Effect_ConstructBuilding");
  site->gameObject()->AddComponent<engine::ParticleSystem>();
  BuildingWith("Actor/test_site_building", "Camp", "construct_effect", site);
  struct Case {
    const char* what;
    bool falls;
  };
  for (Case c : {Case{"activated", false}, Case{"fallen", true}}) {
    RefActor* row = BuildingRow(c.falls ? 53 : 52);
    row->training_time = IntFloat(1);
    auto* b = SpawnRowed<TestBuilding>("Actor/test_site_building", row, P(0, 0), 0, 1);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->is_activating());
    ASSERT_EQ(OnBoard<Effect_ConstructBuilding>().size(), 1u) << c.what;
    ASSERT_EQ(Gauges().size(), 1u) << c.what;
    Effect_ConstructBuilding* s = OnBoard<Effect_ConstructBuilding>()[0];
    Effect_UnitDelay_Building* g = Gauges()[0];
    engine::ParticleSystem* dust = s->gameObject()->GetComponent<engine::ParticleSystem>();
    StepAndShow(3);
    EXPECT_FALSE(s->ended()) << c.what;
    if (c.falls) {
      b->AddDamage(b, b->hp(), Const::DamageType_Melee, false);
      engine.Tick(0.1);
    } else {
      StepAndShow(7);
      EXPECT_FALSE(b->is_activating());
    }
    EXPECT_TRUE(s->ended()) << c.what;
    EXPECT_EQ(dust->isPlaying(), c.falls) << c.what << ": dust stops with the work, not with a fall";
    if (c.falls) StepAndShow(1);
    EXPECT_FALSE(g->running()) << c.what;
    field->purgeField();
    EXPECT_TRUE(OnBoard<Effect_ConstructBuilding>().empty());
  }
}

class FireTest : public GaugeTest {
 protected:
  FireTest() {
    ActorData* fire = MakeTemplate("Effect/test_fire", "Effect_TownHallBurning");
    Child(fire->gameObject(), "flames")->AddComponent<engine::ParticleSystem>();
    BuildingWith("Actor/test_fire_hall", "TownHall", "burning_effect", fire);
    hall = SpawnRowed<TestHall>("Actor/test_fire_hall", BuildingRow(60), P(0, 0), 1, 1);
    attacker = SpawnUnit(UnitRow(600), P(40, 0), 0, 10);
    if (hall != nullptr) hall->set_projectile_template(arrow);
  }
  // Hit points brought down to `ratio` of the maximum, then a frame drawn.
  void DownTo(double ratio) {
    const IntFloat goal = hall->hp_max() * IntFloat(ratio);
    hall->AddDamage(attacker, hall->hp() - goal, Const::DamageType_Melee, false);
    engine.Tick(0.1);
  }
  engine::ParticleSystem* flames() const { return hall->burning_effect()->particle_system(); }

  TestHall* hall = nullptr;
  TestUnit* attacker = nullptr;
};

// Thresholds 0.3, 0.6, 0.8: 0 flames above 0.8, then 3, 6 and 10.
TEST_F(FireTest, FlamesGrowAsTheHallLosesHitPointsAndNoneInSuddenDeath) {
  ASSERT_NE(hall, nullptr);
  ASSERT_NE(hall->burning_effect(), nullptr);
  engine.Tick(0.1);
  EXPECT_EQ(flames()->maxParticles(), 0);
  EXPECT_FALSE(flames()->isPlaying());
  struct Case {
    double ratio;
    int flames;
  };
  for (Case c : {Case{0.85, 0}, Case{0.75, 3}, Case{0.55, 6}, Case{0.25, 10}}) {
    DownTo(c.ratio);
    EXPECT_EQ(flames()->maxParticles(), c.flames) << c.ratio;
    EXPECT_EQ(flames()->isPlaying(), c.flames > 0) << c.ratio;
  }
  match->SetSuddenDeath(true);
  DownTo(0.2);
  EXPECT_EQ(flames()->maxParticles(), 0) << "sudden death has its own look";
  EXPECT_FALSE(flames()->isPlaying());
}

TEST_F(FireTest, AHiddenHallKeepsItsLastFire) {
  ASSERT_NE(hall, nullptr);
  DownTo(0.75);
  ASSERT_EQ(flames()->maxParticles(), 3);
  Hide(true);
  DownTo(0.25);
  EXPECT_EQ(flames()->maxParticles(), 3);
  Hide(false);
  EXPECT_EQ(flames()->maxParticles(), 10);
}

// An enemy building seen once and destroyed out of sight leaves a display
// copy (no id, in no list) that goes in the first fixed step its cell is
// revealed in.
TEST_F(GaugeTest, RelicGoesInTheFirstRevealedStep) {
  ActorData* tmpl = Template("Actor/test_plain");
  brains[1].relic_source = tmpl;
  auto* b = SpawnRowed<TestBuilding>("Actor/test_plain", BuildingRow(54), P(0, 0), 1, 5);
  ASSERT_NE(b, nullptr);
  b->OnBuildingRevealed();
  Hide(true);
  b->AddDamage(b, IntFloat(100000), Const::DamageType_Melee, false);
  ASSERT_TRUE(b->is_dead());
  std::vector<Effect_Relics*> relics = OnBoard<Effect_Relics>();
  ASSERT_EQ(relics.size(), 1u);
  Effect_Relics* relic = relics[0];
  BaseActor* copy = relic->actor();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->id(), 0);
  EXPECT_EQ(relic->cell_position(), b->CellPosition());
  StepAndShow(5);
  for (BaseActor* a : field->actors()) EXPECT_NE(a, copy) << "never part of the field";
  EXPECT_EQ(relic->actor(), copy) << "still hidden";
  match->HideAll(false);
  engine.Tick(0.05);
  EXPECT_EQ(relic->actor(), nullptr);
  EXPECT_FALSE(relic->gameObject()->activeInHierarchy());
  EXPECT_FALSE(copy->gameObject()->activeInHierarchy());
}

TEST_F(GaugeTest, OwnAndNeverSeenBuildingsLeaveNoRelic) {
  brains[0].relic_source = brains[1].relic_source = Template("Actor/test_plain");
  auto* own = SpawnRowed<TestBuilding>("Actor/test_plain", BuildingRow(55), P(0, 0), 0, 5);
  auto* unseen = SpawnRowed<TestBuilding>("Actor/test_plain", BuildingRow(56), P(40, 0), 1, 6);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(unseen, nullptr);
  own->OnBuildingRevealed();
  Hide(true);
  for (Building* b : {static_cast<Building*>(own), static_cast<Building*>(unseen)}) {
    b->AddDamage(b, IntFloat(100000), Const::DamageType_Melee, false);
  }
  EXPECT_TRUE(OnBoard<Effect_Relics>().empty());
}

}  // namespace
}  // namespace buildings_test
