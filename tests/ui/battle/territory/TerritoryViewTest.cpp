// The territory view: the band builds of an area (circles, the battlefield
// cut, the spell rectangle, dropped outlines, the aspect taken at the
// start), the renderer's fades, blinks and polls, and the view's choice of
// area and its mine slots.

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/buildings/Mine.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "ui/battle/territory/DominationMinePosition.h"
#include "ui/battle/territory/DominationRenderer.h"
#include "ui/battle/territory/FieldDomination.h"
#include "ui/battle/fog/FogViewFixture.h"
#include "field/navigation/crowd/NavMesh2D_Agent.h"
#include "match/territory/DominationCell.h"
#include "match/territory/DominationData.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/MatchFixture.h"
#include "refdata/constants/Const.h"
#include "refdata/match/RefMatchMap.h"
#include "support/BlockingJob.h"
#include "support/EngineJobsFixture.h"

namespace {

using fog_test::ViewMatch;

// ---- the band build ----

struct Band {
  explicit Band(int render_type) {
    data.Init({}, render_type, [] {});
    data.set_field_corners({Vector3f{-300, -300, 0}, Vector3f{-300, 300, 0}, Vector3f{300, 300, 0},
                            Vector3f{300, -300, 0}});
  }
  void Build(std::vector<CircleData> circles) { data.BuildFrom(circles); }
  // Bands drawn: each closes with a triangle (b + 1, b, u), u past b.
  int Outlines() const {
    const auto& t = data.indices();
    int n = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) n += t[i] == t[i + 1] + 1 && t[i + 2] > t[i + 1] ? 1 : 0;
    return n;
  }
  // The outline point of each vertex pair: the middle of its two vertices.
  float MaxOutlineX() const {
    float m = -1e9f;
    for (size_t i = 0; i + 1 < data.verts().size(); i += 2) {
      m = std::max(m, (data.verts()[i].x + data.verts()[i + 1].x) / 2);
    }
    return m;
  }
  DominationRendererData data;
};

TEST(TerritoryBand, Circles) {
  Band none(0);
  none.Build({});
  EXPECT_FALSE(none.data.isValid());  // no buildings: nothing to draw

  Band zero(0);
  zero.Build({{{0, 0}, 0.0f}});
  EXPECT_FALSE(zero.data.isValid());  // range 0 adds nothing to the union

  Band two(0);
  two.Build({{{-50, 0}, 80.0f}, {{50, 0}, 80.0f}});
  EXPECT_EQ(two.Outlines(), 1);
  Band apart(0);
  apart.Build({{{-150, 0}, 80.0f}, {{150, 0}, 80.0f}, {{0, 0}, 0.0f}});
  EXPECT_EQ(apart.Outlines(), 2);

  // Points within 10 units merge into their midpoint, so a small circle
  // ends with 7 points or fewer: dropped.
  Band small(1);
  small.Build({{{0, 0}, 10.0f}});
  EXPECT_FALSE(small.data.isValid());
}

TEST(TerritoryBand, TheBattlefieldCutsTheOutlineWhichGrowsByFive) {
  Band cut(0);
  cut.Build({{{250, 0}, 120.0f}});  // would reach 370
  EXPECT_EQ(cut.Outlines(), 1);
  // The cut edge at x = 300, grown to 305, keeps its two ends (each merged
  // with its arc neighbour) more than 180 units apart.
  EXPECT_GT(cut.MaxOutlineX(), 300.0f);
  EXPECT_LE(cut.MaxOutlineX(), 305.0f);
  float low = 1e9f, high = -1e9f;
  const auto& v = cut.data.verts();
  for (size_t i = 0; i + 1 < v.size(); i += 2) {
    if ((v[i].x + v[i + 1].x) / 2 <= 300.0f) continue;
    low = std::min(low, (v[i].y + v[i + 1].y) / 2);
    high = std::max(high, (v[i].y + v[i + 1].y) / 2);
  }
  EXPECT_GT(high - low, 180.0f);
  const auto& uv = cut.data.uvs();
  ASSERT_EQ(uv.size(), cut.data.verts().size());
  EXPECT_EQ(uv[0], (Vector2f{0, 0}));
  EXPECT_EQ(uv[1], (Vector2f{0, 1}));
}

TEST(TerritoryBand, TheSpellAreaIsTheBattlefieldGrownByFive) {
  Band spell(2);
  spell.Build({{{0, 0}, 40.0f}});  // circles play no part
  EXPECT_EQ(spell.Outlines(), 1);
  EXPECT_EQ(spell.data.verts().size(), 8u);  // four corners drawn, however few
  EXPECT_NEAR(spell.MaxOutlineX(), 305.0f, 0.01f);
}

// ---- the renderer ----

class TerritoryRendererTest : public testing_support::EngineJobsFixture {
 protected:
  DominationRenderer* MakeRenderer(int type) {
    auto* r = engine_.CreateGameObject("area")->AddComponent<DominationRenderer>();
    r->render_type = type;
    r->Reset();
    return r;
  }
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) engine_.Tick(dt);
  }
  ViewMatch match;
};

TEST_F(TerritoryRendererTest, AlphaZeroDisablesTheMesh) {
  DominationRenderer* r = MakeRenderer(0);
  auto* mr = r->GetComponent<engine::MeshRenderer>();
  EXPECT_FALSE(mr->enabled());
  r->Show();
  Frames(2);
  EXPECT_TRUE(mr->enabled());
  r->Hide();
  Frames(1, 0.5);  // a factor of 3 x 0.5 clamps to 1: exactly hidden
  EXPECT_EQ(r->cur_color().a, 0.0f);
  EXPECT_FALSE(mr->enabled());
}

TEST_F(TerritoryRendererTest, ABlinkEndsInTheShowColourUnlessTheTargetChanged) {
  DominationRenderer* a = MakeRenderer(0);
  DominationRenderer* b = MakeRenderer(1);
  a->BlinkArea(Host());
  b->BlinkArea(Host());
  EXPECT_EQ(a->target_color(), DominationRenderer::kColorBlink);
  b->Hide();
  Frames(7);
  EXPECT_EQ(a->target_color(), DominationRenderer::kColorShow);
  EXPECT_EQ(b->target_color(), DominationRenderer::kColorHide);

  DominationRenderer* gone = MakeRenderer(1);
  gone->BlinkArea(Host());
  engine_.Destroy(gone->gameObject());
  Frames(7);  // the routine finds the renderer gone and leaves it
}

TEST_F(TerritoryRendererTest, APollDuringABuildStartsNothing) {
  DominationRenderer* r = MakeRenderer(0);
  r->TryToUpdate(3);
  ASSERT_TRUE(r->updating());
  r->TryToUpdate(5);
  EXPECT_EQ(r->revision(), 3);
  ASSERT_TRUE(RunUntil([r] { return !r->updating(); }));
}

TEST_F(TerritoryRendererTest, TheBuildKeepsTheAspectItStartedWith) {
  Pathfind::NavMesh2D_Agent::_axis_aspect = IntFloat(2);
  DominationRenderer* r = MakeRenderer(0);
  r->TryToUpdate(1);
  Pathfind::NavMesh2D_Agent::_axis_aspect = IntFloat::one;  // the lobby castle republishes it
  ASSERT_TRUE(RunUntil([r] { return !r->updating(); }));
  EXPECT_EQ(r->data().axis_aspect(), 2.0f);
}

// A reset while a build is posted changes what the next build uses, never
// the one already posted.
TEST_F(TerritoryRendererTest, AResetDuringABuildLeavesThatBuildAlone) {
  DominationRenderer* r = MakeRenderer(2);
  ASSERT_TRUE(RunUntil([r] { return !r->updating(); }));
  testing_support::BlockingJob blocker;
  AsyncJobManager::instance()->DoAsyncJob2(&blocker);
  r->data().set_field_corners({Vector3f{-300, -300, 0}, Vector3f{-300, 300, 0}, Vector3f{300, 300, 0},
                               Vector3f{300, -300, 0}});
  r->TryToUpdate(0);  // the spell rectangle, queued behind the blocker
  ASSERT_TRUE(r->updating());
  r->render_type = 0;
  r->Reset();  // a building area from now on, with no buildings
  r->data().set_field_corners({Vector3f{0, 0, 0}, Vector3f{0, 10, 0}, Vector3f{10, 10, 0}, Vector3f{10, 0, 0}});
  blocker.Release();
  ASSERT_TRUE(RunUntil([&] { return blocker.completed() && !r->updating(); }));
  ASSERT_TRUE(r->data().isValid());
  float max_x = -1e9f;
  for (const Vector3f& v : r->data().verts()) max_x = std::max(max_x, v.x);
  EXPECT_GT(max_x, 300.0f);  // the rectangle the build started with, grown
}

// ---- the view ----

class Territory : public ViewMatch {
 public:
  explicit Territory(int team) {
    _player = &brain;
    brain.Reset(team);
    _mirror = team != 0;
  }
  void SetCampMode(bool on) { _config_camp_domination_mode = on ? 1 : 0; }
  void SetMap(const RefMatchMap* map) { _ref_map = map; }
  ~Territory() override { _player = nullptr; }
  MatchBrain brain;
};

class SlotMine : public Mine {
 public:
  void Place(IntVector2 cell, MatchBrain* owner, bool revealed, int activating_frames) {
    _cell_position = cell;
    _owner_brain = owner;
    _is_revealed = revealed;
    _remain_activate_frame = activating_frames;
  }
};

class TerritoryViewTest : public ::testing::Test {
 protected:
  explicit TerritoryViewTest(int team = 0) : match(team) {
    match_test::LoadSampleData();
    for (auto [x, y, type] : {std::tuple{3, 3, 1}, std::tuple{8, 3, 2}, std::tuple{5, 8, 1}}) {
      auto m = std::make_shared<RefMatchMine>();
      m->x = x, m->y = y, m->type = type;
      map.mines.push_back(m);
    }
    match.SetMap(&map);
    match.domination().Setup(10, 10, RVO::Vector2(IntFloat(100), IntFloat(100)));
    match.match_fog().Init(match.domination(), team);
    view = engine.CreateGameObject("Territory")->AddComponent<FieldDomination>();
    for (int type = 0; type < FieldDomination::kRenderTypes; ++type) {
      auto* r = engine.CreateGameObject("area", view->gameObject())->AddComponent<DominationRenderer>();
      r->render_type = type;
      view->renderers[static_cast<size_t>(type)] = r;
    }
    view->Reset();
    view->OnMatchFogUpdated();  // the notice that ends the match start
  }
  engine::Color Target(int type) const { return view->renderers[static_cast<size_t>(type)]->target_color(); }
  // A mine field of index `index` under the 3 x 3 footprint at (x, y),
  // revealed for building to the local team, with cells of `team`.
  void MineField(int x, int y, int index, int team = -1) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (!match.domination().IsInside(x + dx, y + dy)) continue;
        DominationCell* c = match.domination().GetCell(x + dx, y + dy);
        c->mine_field_index = index;
        c->can_construct = true;
        c->team_type = team;
        match.match_fog().player_data.fog_data_for_building[static_cast<size_t>(x + dx + 10 * (y + dy))] = 0;
      }
    }
  }
  DominationMinePosition& Slot(int i) { return *view->mine_list()[static_cast<size_t>(i)]; }

  engine::Engine engine;
  Territory match;
  RefMatchMap map;
  FieldDomination* view = nullptr;
};

TEST_F(TerritoryViewTest, TheAreaFollowsTheCardBeingDragged) {
  EXPECT_EQ(view->cur_render_type(), 0);
  struct Step {
    int card;
    bool camp_mode;
    int area;
  };
  for (const Step& s : {Step{100, false, 1}, Step{1000, false, 1}, Step{1, false, 0}, Step{5, false, 0},
                        Step{5, true, 3}, Step{400, false, 2}, Step{600, false, 2}}) {
    const int before = view->cur_render_type();
    match.SetCampMode(s.camp_mode);
    MatchCard card(nullptr, 0, s.card);
    view->ShowArea(card);
    EXPECT_EQ(view->cur_render_type(), s.area) << "card " << s.card;
    if (before != s.area) {
      EXPECT_EQ(Target(before), DominationRenderer::kColorHide) << "card " << s.card;
    }
    EXPECT_EQ(Target(s.area), DominationRenderer::kColorShow) << "card " << s.card;
  }
  view->HideArea();
  EXPECT_EQ(view->cur_render_type(), -1);
  EXPECT_EQ(Target(2), DominationRenderer::kColorHide);
  view->BlinkArea();  // no area: nothing
}

TEST_F(TerritoryViewTest, MineSlotsFollowMinesAndShowTheEnchantedMarker) {
  ASSERT_EQ(view->mine_list().size(), 3u);
  MatchBrain enemy;
  enemy.Reset(1);
  SlotMine off_slot, plain, enchanted;
  {
    engine::LogCapture log;
    off_slot.Place({0, 0}, nullptr, true, 0);
    view->OnOccupied(&off_slot);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "can't find mine position : (0,0)");
  }
  plain.Place({3, 3}, &enemy, false, 0);
  enchanted.Place({8, 3}, &enemy, false, 5);
  view->OnOccupied(&plain);
  view->OnOccupied(&enchanted);
  std::vector<DominationMinePosition*> free;
  view->GetNoneOccupiedMineList(free);
  EXPECT_EQ(free, std::vector<DominationMinePosition*>{&Slot(2)});

  engine::GameObject* marker = Slot(1).enchanced_effect;
  EXPECT_TRUE(marker->activeSelf());
  struct Case {
    bool revealed;
    int activating;
    bool shown;
  };
  for (const Case& c : {Case{false, 0, true}, Case{true, 5, true}, Case{true, 0, false}}) {
    enchanted.Place({8, 3}, &enemy, c.revealed, c.activating);
    view->doStep();
    EXPECT_EQ(marker->activeSelf(), c.shown) << c.revealed << " " << c.activating;
  }
  view->OnUnoccupied(&enchanted);
  EXPECT_TRUE(marker->activeSelf());
  view->OnUnoccupied(&plain);
  EXPECT_FALSE(Slot(0).enchanced_effect->activeSelf());
}

TEST_F(TerritoryViewTest, AMineFootprintMustLieInsideInOneMineField) {
  MineField(3, 3, 1);
  MineField(8, 3, 2);
  MineField(5, 8, 1);
  match.domination().GetCell(6, 9)->mine_field_index = 2;  // a cell of another field
  EXPECT_TRUE(Slot(0).CanBuild());
  EXPECT_FALSE(Slot(2).CanBuild());
  DominationMinePosition& edge = Slot(1);
  edge.Setup({9, 3}, false);  // the footprint's right column lies outside
  MineField(9, 3, 2);
  EXPECT_FALSE(edge.CanBuild());
}

TEST_F(TerritoryViewTest, PlacementEffectsGoOffEverywhere) {
  MineField(3, 3, 1);
  view->ShowEnableEffect(true, 0);
  Slot(2).SetEnabledByCamp(true);
  engine.Tick(0.1);
  EXPECT_TRUE(Slot(0).enable_effect_in_mine[0]->activeSelf());
  EXPECT_TRUE(Slot(2).enable_effect_in_mine[0]->activeSelf());
  view->ShowEnableEffect(false, -1);
  engine.Tick(0.1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Slot(i).enabled_by_camp());
    for (auto* o : Slot(i).enable_effect_in_mine) EXPECT_FALSE(o->activeSelf());
    for (auto* o : Slot(i).enable_effect_in_camp) EXPECT_FALSE(o->activeSelf());
  }
}

class TeamOneTerritoryTest : public TerritoryViewTest {
 protected:
  TeamOneTerritoryTest() : TerritoryViewTest(1) {}
};

TEST_F(TeamOneTerritoryTest, CellsAreCheckedAgainstTeamOne) {
  MineField(3, 3, 1, 1);
  MineField(5, 8, 1, 0);
  EXPECT_TRUE(Slot(0).CanBuild());
  EXPECT_FALSE(Slot(2).CanBuild());
  // Mirrored: the slot stands at the negated field position.
  RVO::Vector2 pos = match.domination().MakeCellPos(IntVector2(3, 3));
  match.domination().Snap(Const::DominationType_Mine, pos);
  EXPECT_FLOAT_EQ(Slot(0).transform().localPosition().x, -static_cast<float>(pos.x));
}

}  // namespace
