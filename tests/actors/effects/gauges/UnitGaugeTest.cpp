// What stands under units and at the gather point on the revealed field: the
// deploy-delay gauge (its fill, end and return, hidden with an unseen enemy,
// and taken down with a unit that goes before its deploy ends), the gather
// and return arrows (turned toward the walk, drained over the order, kept
// for the next order, returned at its end) and the local player's flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/BattleServices.h"
#include "actors/CombatFixture.h"
#include "actors/effects/gauges/Effect_GatherDirection.h"
#include "actors/effects/gauges/Effect_GatherFlag.h"
#include "actors/effects/gauges/Effect_UnitDelay.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "match/fog/MatchFog.h"

namespace combat_test {
namespace {

constexpr int32_t kEnd = engine::NameHash("end");

class UnitGaugeTest : public CombatTest {
 protected:
  UnitGaugeTest() {
    screen.deploy = DeployTemplate();
    screen.gather = ArrowTemplate("Effect/test_gather_arrow");
    screen.ret = ArrowTemplate("Effect/test_return_arrow");
    screen.flag = FlagTemplate();
    BattleServices::Install(&screen);
    SpawnHall(P(0, -250), 0, 100);
    SpawnHall(P(0, 250), 1, 101);
  }
  ~UnitGaugeTest() override {
    BattleServices::Install(nullptr);
    field->purgeField();
    // Pools outlive the engine: clones of this test's templates must not
    // serve the next test's.
    GameObjectCache::purgeCacheByType(3);
  }

  struct Screen : BattleServices {
    ActorData* deploy = nullptr;
    ActorData* gather = nullptr;
    ActorData* ret = nullptr;
    ActorData* flag = nullptr;
    ActorData* effect_unit_delay() override { return deploy; }
    ActorData* effect_gather_unit() override { return gather; }
    ActorData* effect_return_unit() override { return ret; }
    ActorData* effect_gather_position() override { return flag; }
  } screen;

  ActorData* Effect(const char* name, const char* cls) {
    ActorData* d = engine.templates().Create(name)->AddComponent<ActorData>();
    d->set_actor_class(cls);
    d->animator = d->gameObject()->AddComponent<engine::Animator>();
    return d;
  }
  engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    return engine.CreateGameObject(name, parent);
  }

  ActorData* DeployTemplate() {
    ActorData* d = Effect("Effect/test_deploy_gauge", "Effect_UnitDelay");
    engine::GameObject* root = d->gameObject();
    engine::GameObject* pivot = Child(root, "pivot");
    engine::GameObject* bar = Child(pivot, "gauge");
    bar->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* blue = Child(root, "blue");
    blue->AddComponent<engine::SpriteRenderer>()->set_sprite("bar_blue");
    engine::GameObject* red = Child(root, "red");
    red->AddComponent<engine::SpriteRenderer>()->set_sprite("bar_red");
    d->link_datas = {{"pivot", pivot, nullptr, nullptr},
                     {"gauge", bar, nullptr, nullptr},
                     {"gauge_blue", blue, nullptr, nullptr},
                     {"gauge_red", red, nullptr, nullptr}};
    return d;
  }
  ActorData* ArrowTemplate(const char* name) {
    ActorData* d = Effect(name, "Effect_GatherDirection");
    engine::GameObject* pivot = Child(d->gameObject(), "pivot");
    engine::GameObject* turn = Child(pivot, "rotate_target");
    engine::GameObject* bar = Child(turn, "gauge");
    bar->AddComponent<engine::Image>();
    d->link_datas = {{"pivot", pivot, nullptr, nullptr},
                     {"rotate_target", turn, nullptr, nullptr},
                     {"gauge", bar, nullptr, nullptr}};
    return d;
  }
  ActorData* FlagTemplate() {
    ActorData* d = Effect("Effect/test_gather_flag", "Effect_GatherFlag");
    engine::GameObject* bar = Child(d->gameObject(), "gauge");
    bar->AddComponent<engine::Image>();
    d->link_datas = {{"gauge", bar, nullptr, nullptr}};
    return d;
  }

  // A unit with a deploy of one second (10 frames).
  Unit* Deploying(Vector2 at, int team, int id) {
    RefActor* row = UnitRow(900 + id);
    row->deploy_time = 1.0f;
    return SpawnUnit(row, at, team, id);
  }
  // A unit past its deploy, ready for orders.
  Unit* Ready(Vector2 at, int team, int id) {
    Unit* u = SpawnUnit(UnitRow(900 + id), at, team, id);
    Step(3);
    return u;
  }

  template <class T>
  std::vector<T*> Under(BaseActor* actor) const {
    return actor->gameObject()->GetComponentsInChildren<T>();
  }
  template <class T>
  std::vector<T*> OnBoard() const {
    return field->gameObject()->GetComponentsInChildren<T>();
  }
  static bool Ended(const Effect_Single& e) {
    const auto* a = e.gameObject()->GetComponent<engine::Animator>();
    if (a == nullptr) return false;
    return std::any_of(a->calls().begin(), a->calls().end(), [](const engine::Animator::Call& c) {
      return c.kind == engine::Animator::CallKind::SetTrigger && c.id == kEnd;
    });
  }
  void Tick(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10.0 + 0.5); ++i) engine.Tick(0.1);
  }
  // Every cell of both sides' fog hidden, or all revealed again; then a
  // frame drawn after the actors' view of it (held a moment) ran out.
  void HideAll(bool hidden) {
    MatchFog& fog = match->match_fog();
    for (auto* data : {&fog.player_data.fog_data, &fog.opponent_data.fog_data}) {
      data->assign(data->size(), hidden ? MatchFog::ALL : 0);
    }
    ++fog.revision;
    engine.Tick(0.2);
  }
};

// One second of deploy: the fill runs from the minimum toward full in real
// time, the closing animation starts when it is up, and half a second later
// the gauge is back in its pool with its owner forgotten.
TEST_F(UnitGaugeTest, DeployGaugeFillsOverTheDeployEndsAndGoesBack) {
  Unit* u = Deploying(P(0, 0), 0, 1);
  ASSERT_EQ(Under<Effect_UnitDelay>(u).size(), 1u);
  Effect_UnitDelay* g = Under<Effect_UnitDelay>(u)[0];
  EXPECT_EQ(g->owner(), u);
  EXPECT_FLOAT_EQ(g->duration(), 1.0f);
  EXPECT_EQ(g->gauge_sprite(), "bar_blue");
  EXPECT_TRUE(g->pivot_shown());
  // At the base point in the unit's space, drawn the same size under every unit.
  const Vector2f base = u->base_position_local();
  EXPECT_FLOAT_EQ(g->transform().localPosition().x, base.x);
  EXPECT_FLOAT_EQ(g->transform().localPosition().y, base.y);
  const float scale = (u->actor_data()->base_radius / 7.89f) / (u->transform().localScale().x / 43.0f);
  EXPECT_FLOAT_EQ(g->transform().localScale().x, scale);

  Tick(0.5);
  EXPECT_NEAR(g->shown_fill(), Effect_UnitDelay::gauge_min + Effect_UnitDelay::gauge_length * 0.5f, 1e-4);
  EXPECT_FALSE(g->ended());
  Tick(0.4);
  EXPECT_FALSE(Ended(*g)) << "0.1 s left";
  Tick(0.2);
  EXPECT_TRUE(Ended(*g));
  EXPECT_NEAR(g->shown_fill(), Effect_UnitDelay::gauge_min + Effect_UnitDelay::gauge_length, 1e-4);
  EXPECT_EQ(g->owner(), u) << "plays its close first";
  Tick(0.6);
  EXPECT_EQ(g->owner(), nullptr) << "back in its pool";
  EXPECT_TRUE(Under<Effect_UnitDelay>(u).empty());
}

// An enemy's gauge shows only where the local player sees the unit; the
// local side's always shows.
TEST_F(UnitGaugeTest, AnUnseenEnemysDeployGaugeIsHidden) {
  Unit* own = Deploying(P(-40, 0), 0, 1);
  Unit* enemy = Deploying(P(40, 0), 1, 2);
  Effect_UnitDelay* mine = Under<Effect_UnitDelay>(own)[0];
  Effect_UnitDelay* theirs = Under<Effect_UnitDelay>(enemy)[0];
  EXPECT_EQ(theirs->gauge_sprite(), "bar_red");
  HideAll(true);
  EXPECT_FALSE(theirs->pivot_shown());
  EXPECT_TRUE(mine->pivot_shown());
  HideAll(false);
  EXPECT_TRUE(theirs->pivot_shown());
}

// A unit that leaves before its deploy ends takes its gauge down with it
// (the gauge would wait, stopped, under the pooled unit and show again on
// its next use), and a gauge given no time ends in its first frame.
TEST_F(UnitGaugeTest, ADeployGaugeGoesBackWithItsUnitOrAtOnceWithoutTime) {
  Unit* u = Deploying(P(0, 0), 0, 1);
  Effect_UnitDelay* g = Under<Effect_UnitDelay>(u)[0];
  Tick(0.3);
  field->RemoveActorNow(u);
  EXPECT_EQ(g->owner(), nullptr);
  EXPECT_NE(g->transform().parent(), &u->transform());

  Unit* v = Ready(P(0, 0), 0, 2);
  Effect_UnitDelay* none = Effect_UnitDelay::SpawnFor(screen.deploy, v, 0);
  ASSERT_NE(none, nullptr);
  engine.Tick(0.1);
  EXPECT_TRUE(Ended(*none));
  Tick(0.6);
  EXPECT_EQ(none->owner(), nullptr);
}

// The gather arrow turns toward where the unit walks, drains over the
// order's time to its closing animation, serves a second order as the same
// arrow, and goes back when the gather ends; a return order brings its own.
TEST_F(UnitGaugeTest, GatherArrowTurnsDrainsAndGoesBackWithTheOrder) {
  Unit* u = Ready(P(0, 0), 0, 1);
  u->StartCommand_Gather(P(0, 100), 30);
  ASSERT_EQ(Under<Effect_GatherDirection>(u).size(), 1u);
  Effect_GatherDirection* arrow = Under<Effect_GatherDirection>(u)[0];
  EXPECT_EQ(arrow->owner(), u);
  EXPECT_FLOAT_EQ(arrow->duration(), 3.0f);
  Tick(1.0);
  // The destination lies straight up the board: +90 degrees from the x axis.
  EXPECT_NEAR(arrow->rotation(), 180.0f, 1.0f);
  EXPECT_NEAR(arrow->shown_fill(), 2.0f / 3.0f * 0.5f, 1e-4);

  u->StartCommand_Gather(P(50, 100), 30);
  EXPECT_EQ(Under<Effect_GatherDirection>(u).size(), 1u);
  EXPECT_EQ(u->gather_effect.get(), arrow) << "kept for the next order";
  EXPECT_FLOAT_EQ(arrow->remain_time(), 3.0f);
  Tick(3.1);
  EXPECT_TRUE(Ended(*arrow));
  EXPECT_FLOAT_EQ(arrow->shown_fill(), 0.0f);
  EXPECT_EQ(arrow->owner(), u) << "its user gives it back, not the time";

  Step(31);
  EXPECT_NE(u->cur_command()->type, Const::CommandType::Gather);
  EXPECT_EQ(arrow->owner(), nullptr);
  EXPECT_TRUE(Under<Effect_GatherDirection>(u).empty());

  u->StartCommand_Gather(P(0, 100), 30);
  Effect_GatherDirection* gather = u->gather_effect.get();
  ASSERT_NE(gather, nullptr);
  u->StartCommand_Return(50);
  EXPECT_EQ(gather->owner(), nullptr) << "the gather arrow goes when the return starts";
  ASSERT_EQ(Under<Effect_GatherDirection>(u).size(), 1u);
  EXPECT_EQ(Under<Effect_GatherDirection>(u)[0], u->return_effect.get());
  EXPECT_FLOAT_EQ(u->return_effect->duration(), 5.0f);
  field->RemoveActorNow(u);
  EXPECT_EQ(u->return_effect.get(), nullptr);
}

// The pool may take an arrow back while its unit still holds it (a purge);
// the clone may then serve another unit, and the first unit's order ending
// must not take it from that one.
TEST_F(UnitGaugeTest, AnArrowThePoolTookBackIsNoLongerItsOldUnits) {
  Unit* u = Ready(P(-40, 0), 0, 1);
  Unit* v = Ready(P(40, 0), 0, 2);
  u->StartCommand_Gather(P(-40, 100), 5);
  Effect_GatherDirection* arrow = u->gather_effect.get();
  ASSERT_NE(arrow, nullptr);
  arrow->Return();
  EXPECT_EQ(arrow->owner(), nullptr);
  v->StartCommand_Gather(P(40, 100), 50);
  ASSERT_EQ(v->gather_effect.get(), arrow) << "the pool hands the same clone out again";
  Step(6);
  EXPECT_NE(u->cur_command()->type, Const::CommandType::Gather);
  EXPECT_EQ(arrow->owner(), v);
  EXPECT_EQ(Under<Effect_GatherDirection>(v).size(), 1u);
}

TEST_F(UnitGaugeTest, AnUnseenEnemysArrowIsHidden) {
  Unit* own = Ready(P(-40, 0), 0, 1);
  Unit* enemy = Ready(P(40, 0), 1, 2);
  own->StartCommand_Gather(P(-40, 100), 50);
  enemy->StartCommand_Gather(P(40, -100), 50);
  HideAll(true);
  EXPECT_TRUE(own->gather_effect->pivot_shown());
  EXPECT_FALSE(enemy->gather_effect->pivot_shown());
  HideAll(false);
  EXPECT_TRUE(enemy->gather_effect->pivot_shown());
}

// The local player's gather order puts a flag at the point for the order's
// time; it drains, closes and is back in its pool 0.4 s after. The other
// side's order shows no flag here.
TEST_F(UnitGaugeTest, TheLocalPlayersGatherPointShowsAFlagForTheOrdersTime) {
  Ready(P(0, 0), 0, 1);
  Ready(P(40, 0), 1, 2);
  brains[1].UseHeroSkill_Gather(P(40, 100), 20);
  EXPECT_TRUE(OnBoard<Effect_GatherFlag>().empty());
  brains[0].UseHeroSkill_Gather(P(10, 100), 20);
  ASSERT_EQ(OnBoard<Effect_GatherFlag>().size(), 1u);
  Effect_GatherFlag* flag = OnBoard<Effect_GatherFlag>()[0];
  EXPECT_FLOAT_EQ(flag->transform().localPosition().x, 10.0f);
  EXPECT_FLOAT_EQ(flag->transform().localPosition().y, 100.0f);
  EXPECT_FLOAT_EQ(flag->duration(), 2.0f);
  Tick(1.0);
  EXPECT_NEAR(flag->shown_fill(), 0.25f, 1e-4);
  EXPECT_FALSE(Ended(*flag));
  Tick(1.1);
  EXPECT_TRUE(Ended(*flag));
  EXPECT_TRUE(flag->gameObject()->activeInHierarchy()) << "closing";
  Tick(0.4);
  EXPECT_TRUE(OnBoard<Effect_GatherFlag>().empty());
}

}  // namespace
}  // namespace combat_test
