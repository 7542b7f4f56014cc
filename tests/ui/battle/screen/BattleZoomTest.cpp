// The battle camera: the button steps, the narrow screen's rest zoom and
// offsets, the scroll ranges of large maps and replays, the pinch that
// keeps its point, the follow that ends when its actor dies, and the fog
// refresh at most once a frame; the intro's slide, the town hall's
// destruction zoom and the developer's zoom onto the hero.

#include <cmath>

#include "engine/Engine.h"
#include "engine/rendering/ScreenEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

// ---- on a rectangle of its own, at a chosen screen ----

struct BareZoom {
  explicit BareZoom(int width, int height, bool large_map = false) {
    engine.screen() = {width, height};
    auto* parent = engine::GameObject::Create("ZoomParent")->AddComponent<engine::RectTransform>();
    parent->SetSize({1000, 2000});
    auto* root_object = engine::GameObject::Create("Field", parent->gameObject());
    root = root_object->AddComponent<engine::RectTransform>();
    root->SetAnchorMin({0, 0});
    root->SetAnchorMax({1, 1});
    root->SetSizeDelta({0, 0});
    zoom = engine::GameObject::Create("BattleZoom")->AddComponent<UIZoom>();
    zoom->zoom_root = root;
    zoom->large_map = large_map;
    zoom->InitSingleton();
    zoom->PrepareBattle();
  }
  ~BareZoom() { UISingletonFactory::Clear(); }
  engine::Engine engine;
  engine::RectTransform* root = nullptr;
  UIZoom* zoom = nullptr;
};

TEST(BattleZoom, ANarrowScreenRestsAtPointEightOnAnEnlargedRoot) {
  BareZoom narrow(1080, 2160);  // 9:18
  EXPECT_FLOAT_EQ(narrow.zoom->zoom_default, 0.8f);
  EXPECT_EQ(narrow.root->offsetMin(), (Vector2f{-37, -100}));
  EXPECT_EQ(narrow.root->offsetMax(), (Vector2f{37, 100}));
  BareZoom usual(1080, 1920);  // 9:16
  EXPECT_FLOAT_EQ(usual.zoom->zoom_default, 1.0f);
  EXPECT_EQ(usual.root->offsetMin(), (Vector2f{0, 0}));
  EXPECT_EQ(usual.root->offsetMax(), (Vector2f{0, 0}));
}

TEST(BattleZoom, LargeMapRangesWidenOnNarrowScreensAndVanishAtRestOnWideOnes) {
  BareZoom narrow(1080, 2160, true);  // aspect 0.5: root 1074 x 2200 at scale 1
  narrow.zoom->ChangeZoom({540, 1080}, 1.0f);
  const Vector4f r = narrow.zoom->scroll_range();
  EXPECT_NEAR(r.x, 0.72f * (1000 + 140 - 1074) / 2, 1e-3);
  EXPECT_NEAR(r.z, -0.72f * (1000 + 140 - 1074) / 2, 1e-3);
  EXPECT_NEAR(r.y, 0.72f * (2000 - 2200) / 2, 1e-3);

  BareZoom wide(1500, 2000, true);  // aspect 0.75
  wide.zoom->ChangeZoom({750, 1000}, 1.5f);
  EXPECT_NEAR(wide.zoom->scroll_range().x, (1140 - 1500) / 2.0f, 1e-3);  // zoomed: u = 1
  wide.zoom->ChangeZoom({750, 1000}, 1.0f);
  EXPECT_EQ(wide.zoom->scroll_range(), (Vector4f{0, 0, 0, 0}));  // at rest: no scroll
}

TEST(BattleZoom, AReplayLowersBothVerticalBounds) {
  BareZoom match(1080, 1920);
  match.zoom->ChangeZoom({540, 960}, 2.0f);
  BareZoom replay(1080, 1920);
  replay.zoom->set_is_replay(true);
  replay.zoom->ChangeZoom({540, 960}, 2.0f);
  EXPECT_FLOAT_EQ(replay.zoom->scroll_range().y, match.zoom->scroll_range().y - 53);
  EXPECT_FLOAT_EQ(replay.zoom->scroll_range().w, match.zoom->scroll_range().w - 53);
  EXPECT_FLOAT_EQ(replay.zoom->scroll_range().x, match.zoom->scroll_range().x);
}

// ---- in the sample match ----

class BattleZoomTest : public BattleFixture {
 protected:
  // A goblin of the player's, deployed by a tap and on the field.
  BaseActor* DeployGoblin() {
    player().AddMana(IntFloat(50), 0);
    SelectCard(100);
    ui->Tap(CellOnScreen(home));
    ui->StepUntil([&] { return Deployed(100) == 1 && player().wait_spawn_list().empty(); }, 100);
    for (BaseActor* a : Field::instance()->GetActorList(player().team_type())) {
      if (a->ref_id() == 100) return a;
    }
    return nullptr;
  }
};

TEST_F(BattleZoomTest, ButtonsStepByAHalfBetweenTheRestZoomAndTwoAndAHalf) {
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    screen.zoom->ZoomIn();
    seen.push_back(screen.zoom->zoom());
  }
  EXPECT_EQ(seen, (std::vector<float>{1.5f, 2.0f, 2.5f, 2.5f}));
  for (int i = 0; i < 5; ++i) screen.zoom->ZoomOut();
  EXPECT_FLOAT_EQ(screen.zoom->zoom(), screen.zoom->zoom_default);
}

TEST_F(BattleZoomTest, APinchKeepsThePointUnderItsCentreAndEasesBackAfterwards) {
  const Vector2f a{300, 450};
  const Vector2f b{400, 450};
  const Vector2f centre = (a + b) * 0.5f;
  auto field_point = [&] {
    return *engine::ScreenPointToLocalPoint(*screen.zoom->zoom_root, centre, engine::Camera::main());
  };
  const Vector2f before = field_point();
  engine::Input& input = match->engine().input();
  input.BeginTouch(1, a);
  input.BeginTouch(2, b);
  ui->Step();
  for (int i = 1; i <= 5; ++i) {
    input.MoveTouch(1, a - Vector2f{10.0f * static_cast<float>(i), 0});
    input.MoveTouch(2, b + Vector2f{10.0f * static_cast<float>(i), 0});
    ui->Step();
  }
  EXPECT_FLOAT_EQ(screen.zoom->zoom(), 2.0f);  // the fingers twice as far apart
  const Vector2f after = field_point();
  EXPECT_NEAR(after.x, before.x, 0.5f);
  EXPECT_NEAR(after.y, before.y, 0.5f);
  ui->Screenshot("battle_zoom_2_after_pinch");
  input.EndTouch(1);
  input.EndTouch(2);
  ui->Step(2);
  EXPECT_LT(screen.zoom->zoom(), 2.0f);  // the ease back starts at once
  ui->Step(10);
  EXPECT_FLOAT_EQ(screen.zoom->zoom(), screen.zoom->zoom_default);  // 3 a second
}

// The window's wheel over the battle: each notch a pinch about the pointer.
TEST_F(BattleZoomTest, AWheelNotchOfTheWindowPinchesAboutThePointer) {
  screen.zoom->ZoomHold(true);  // held: the zoom stays once the fingers lift
  ui->set_pointer(screen_test::ScreenDriver::Pointer::Mouse);
  ui->set_wheel_pinch(true);
  ui->Wheel(Vector2f{540, 500}, {0, 2});
  ui->Step(3);
  EXPECT_NEAR(screen.zoom->zoom(), 1.25f * 1.25f, 1e-4);
  ui->Wheel(Vector2f{540, 500}, {0, -1});
  ui->Step(3);
  EXPECT_NEAR(screen.zoom->zoom(), 1.25f, 1e-4);
  EXPECT_EQ(match->engine().input().touchCount(), 0) << "the pinch's fingers are lifted";
}

TEST_F(BattleZoomTest, AFollowOfAUnitThatDiesEndsThenAndRestoresTheView) {
  BaseActor* unit = DeployGoblin();
  ASSERT_NE(unit, nullptr);
  const Vector3f scale = screen.zoom->zoom_root->transform().localScale();
  screen.zoom->MoveToTargetZoom(unit, 2.0f, 3.0f, false);
  ui->Step(10);  // 1 s
  EXPECT_GT(screen.zoom->zoom(), 1.5f);
  unit->AddDamage(nullptr, IntFloat(100000), 0, false);
  ui->Step(2);
  EXPECT_TRUE(screen.zoom->slide_ended());  // ended at the death, not at 3 s
  ui->Step(12);
  EXPECT_EQ(screen.zoom->zoom_root->transform().localScale(), scale);
  EXPECT_FLOAT_EQ(screen.zoom->zoom(), scale.x);
}

TEST_F(BattleZoomTest, TheFogFollowsTheViewOnceAFrame) {
  ui->Step();
  const int before = screen.zoom->fog_refreshes();
  screen.zoom->ChangeZoom({500, 900}, 2.0f);
  screen.zoom->ScrollField({500, 900}, {520, 900});
  screen.zoom->ScrollField({520, 900}, {540, 930});
  ui->Step();
  EXPECT_EQ(screen.zoom->fog_refreshes(), before + 1);
  ui->Step();
  EXPECT_EQ(screen.zoom->fog_refreshes(), before + 1);  // nothing moved
}

// Where the actor shows on the screen.
Vector2f OnScreen(const BaseActor& actor) {
  const Vector2f at = actor.VisualPosition();
  const Vector3f world = Field::instance()->transform().TransformPoint({at.x, at.y, 0.0f});
  const Vector3f s = engine::Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}

TEST_F(BattleZoomTest, TheIntroSlidesUpFromTheHallUntilTheZoomBackEndsIt) {
  BaseActor* hall = player().town_hall_actor();
  ASSERT_NE(hall, nullptr);
  UIZoom& zoom = *screen.zoom;
  zoom.MoveToSlide(hall, 2.0f, {}, 1.0f);
  EXPECT_FLOAT_EQ(zoom.zoom(), 2.0f);
  const Vector2f centre{540, 960};
  EXPECT_NEAR(OnScreen(*hall).x, centre.x, 1.0f);
  EXPECT_NEAR(OnScreen(*hall).y, centre.y, 1.0f);
  const std::array<Vector3f, 4> p = zoom.zoom_parent()->GetLocalCorners();
  EXPECT_FLOAT_EQ(zoom.scroll_range().y, (p[2].y - p[0].y) * 0.5f);  // the parent's full height
  const Vector2f start = zoom.zoom_root->anchoredPosition();
  ui->Step(5);  // half the slide
  EXPECT_NEAR(zoom.zoom_root->anchoredPosition().y - start.y, 60.0f, 6.0f);
  EXPECT_TRUE(zoom.sliding());

  zoom.MoveToTargetZoom(hall, zoom.zoom_default);
  EXPECT_FALSE(zoom.sliding());
  EXPECT_TRUE(zoom.IsZoomIng());
  ui->Step(11);
  EXPECT_FALSE(zoom.IsZoomIng());
  EXPECT_FLOAT_EQ(zoom.zoom(), zoom.zoom_default);
  EXPECT_EQ(zoom.zoom_root->transform().localScale(), (Vector3f{1, 1, 1}));
}

TEST_F(BattleZoomTest, TheDestructionZoomOvershootsCrashesTheHallAndBlurs) {
  auto* blur = engine::Camera::main()->gameObject()->AddComponent<engine::MotionBlur>();
  blur->set_enabled(false);
  BaseActor* hall = match->computer().town_hall_actor();
  ASSERT_NE(hall, nullptr);
  auto on_field = [&] {
    const auto& list = Field::instance()->GetActorList(hall->team_type());
    return std::find(list.begin(), list.end(), hall) != list.end();
  };
  ASSERT_TRUE(on_field());
  UIZoom& zoom = *screen.zoom;
  zoom.MoveToTargetZoom(hall, 2.0f, true, true, 1.0f, false, 1.0f);
  EXPECT_TRUE(blur->enabled());
  float highest = 0.0f;
  for (int i = 0; i < 12; ++i) {
    ui->Step();
    highest = std::max(highest, zoom.zoom());
  }
  EXPECT_GT(highest, 2.05f) << "the destruction's ease overshoots";
  EXPECT_FLOAT_EQ(zoom.zoom(), 2.0f);
  EXPECT_FALSE(on_field()) << "the crash took the hall off the field";
}

// The match has ended when its hall crashes: the drawing runs five times
// slower for a second of real time while the match's frame and state stand,
// and the hall stays on the field until the speed is back, then leaves.
TEST_F(BattleZoomTest, TheHallsCrashSlowsTheDrawingForASecondAndNeverTheMatch) {
  match->match().EndGame_Surrender(player().member_id());
  ASSERT_TRUE(match->match().is_match_over());
  const int32_t frame = match->frame();
  const uint64_t hash = match->hash();
  BaseActor* hall = match->computer().town_hall_actor();
  ASSERT_NE(hall, nullptr);
  auto on_field = [&] {
    const auto& list = Field::instance()->GetActorList(hall->team_type());
    return std::find(list.begin(), list.end(), hall) != list.end();
  };
  engine::Time& time = match->engine().time();
  screen.zoom->MoveToTargetZoom(hall, 2.0f, true, false, 1.0f, false, 0.2f);
  ui->Step();
  EXPECT_FLOAT_EQ(time.timeScale(), 0.2f);
  int slowed_steps = 0;
  while (time.timeScale() < 1.0f && slowed_steps < 30) {
    EXPECT_TRUE(on_field()) << "the hall stays through its slow motion";
    EXPECT_EQ(match->hash(), hash) << "nothing of the match moves meanwhile";
    ui->Step();
    ++slowed_steps;
  }
  EXPECT_NEAR(slowed_steps, 10, 1) << "0.2 s of game time at a fifth of the speed: a second of 0.1 s frames";
  EXPECT_FLOAT_EQ(time.timeScale(), 1.0f);
  // Then the hall leaves, as without slow motion; no frame ran.
  EXPECT_FALSE(on_field());
  EXPECT_EQ(match->frame(), frame);
}

// Leaving the ended match mid-crash brings the speed back.
TEST_F(BattleZoomTest, ClearingTheMatchEndsItsSlowMotion) {
  match->match().EndGame_Surrender(player().member_id());
  screen.zoom->MoveToTargetZoom(match->computer().town_hall_actor(), 2.0f, true, false, 0.0f, false, 0.2f);
  ui->Step();
  ASSERT_FLOAT_EQ(match->engine().time().timeScale(), 0.2f);
  match->match().ClearMatch();
  EXPECT_FLOAT_EQ(match->engine().time().timeScale(), 1.0f);
}

TEST_F(BattleZoomTest, AZoomMoveWithoutAnActorOnlyEndsTheFollow) {
  UIZoom& zoom = *screen.zoom;
  zoom.set_slide_end(false);
  zoom.MoveToTargetZoom(nullptr, 2.0f, true, false, 0.0f, false, 1.0f);
  EXPECT_TRUE(zoom.slide_ended());
  ui->Step(3);
  EXPECT_FLOAT_EQ(zoom.zoom(), zoom.zoom_default);
}

TEST_F(BattleZoomTest, TheDeveloperZoomFollowsTheHero) {
  UIZoom& zoom = *screen.zoom;
  ASSERT_EQ(player().hero_actor(), nullptr);
  zoom.ZoomHero_TEST();  // no hero on the field: nothing happens
  EXPECT_FALSE(zoom.slide_ended());
  ui->Step(3);
  EXPECT_FLOAT_EQ(zoom.zoom(), zoom.zoom_default);

  BaseActor* hero = DeployGoblin();  // stands in for the hero
  ASSERT_NE(hero, nullptr);
  player().set_hero_actor(hero);
  zoom.ZoomHero_TEST();
  ui->Step(10);
  EXPECT_FLOAT_EQ(zoom.zoom(), 2.0f);
  EXPECT_FALSE(zoom.slide_ended());  // following for 3 s
  ui->Step(35);
  EXPECT_TRUE(zoom.slide_ended());
  EXPECT_FLOAT_EQ(zoom.zoom(), 1.0f);  // eased back to the view before
  player().set_hero_actor(nullptr);
}

// A 9:18 screen: the field rests at 0.8 on an enlarged root, and taps
// still land on the cells under them.
class NarrowBattleZoomTest : public BattleFixture {
 protected:
  void SetUp() override {
    screen_size = {1080, 2160};
    BattleFixture::SetUp();
  }
};

TEST_F(NarrowBattleZoomTest, TheFieldRestsAtPointEightAndTapsStillLandWhereTheyAre) {
  EXPECT_FLOAT_EQ(screen.zoom->zoom_default, 0.8f);
  EXPECT_EQ(screen.zoom->zoom_root->offsetMin(), (Vector2f{-37, -100}));
  EXPECT_EQ(screen.zoom->zoom_root->offsetMax(), (Vector2f{37, 100}));
  player().AddMana(IntFloat(20), 0);
  SelectCard(100);
  ui->Tap(CellOnScreen(home));
  Settle();
  EXPECT_EQ(Deployed(100), 1);
}

}  // namespace
}  // namespace battle_test
