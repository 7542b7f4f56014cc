// Icons flying to their counters: timing, the curve, the narrow-screen
// lever, the swell of the scale and the arrival message.

#include <cmath>

#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/widgets/fly/MoveIcon.h"
#include "ui/framework/widgets/fly/UIMoveIconRoot.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/widgets/EngineFrameFixture.h"

namespace uitest {
namespace {

// Launches icon copies across simulated frames and checks where they are, how large they are and
// when they report. In the first half a shared MovetoParam is filled by SetUp, adjusted by a test,
// turned into a copy by CreateMoveFader and set going by StartMove; the end of the flight reaches
// GoldCounter as a message sent by name. In the second half a UIMoveIconRoot spawns copies of a
// template icon between two transforms and reports through a callback. Time passes only through
// Frames, so the expected values follow from frame counts and the flight's length.
class GoldCounter : public engine::Component {
 public:
  void OnGoldArrived() { ++arrivals; }
  int arrivals = 0;
};

class FlyToIconTest : public EngineFrameTest {
 protected:
  void SetUp() override {
    // SetUp runs before each test, but a static local is initialised once per process, so the
    // handler is registered a single time.
    static const bool registered = [] {
      engine::MessageRegistry::Instance().Register<GoldCounter>("OnGoldArrived", &GoldCounter::OnGoldArrived);
      return true;
    }();
    (void)registered;
    // 9:16, narrower than the 3:4 screen that brings in the fixed lever, so tests that leave the
    // screen alone get the ordinary curve.
    engine.screen() = {1080, 1920};
    canvas = engine.CreateGameObject("Canvas");
    engine::GameObject* icon = engine.CreateGameObject("Gold", canvas);
    icon->AddComponent<engine::RectTransform>()->SetSize({80, 80});
    param.obj_base = icon->AddComponent<engine::Image>();
    engine::GameObject* dest = engine.CreateGameObject("GoldCounter", canvas);
    dest->AddComponent<engine::RectTransform>()->SetSize({40, 40});
    dest->transform().SetLocalPosition({100, 0, 0});
    counter = dest->AddComponent<GoldCounter>();
    param.dest_tr = &dest->transform();
    // A flight lasts 1 / speed seconds, here 0.5 s; the frame counts in the tests below rest on
    // this.
    param.speed = 2;
    param.callback_obj = dest;
    // Must match the registered name exactly, since the message is looked up by this text on
    // callback_obj.
    param.callback_name = "OnGoldArrived";
  }
  // Creates a copy and starts it. A fatal ASSERT can't be used in a function that returns a value,
  // so a null is recorded here, returned, and each caller asserts on it again before using it.
  UIMoveToObj* Launch() {
    UIMoveToObj* m = param.CreateMoveFader();
    EXPECT_NE(m, nullptr);
    if (m != nullptr) m->StartMove();
    return m;
  }
  Vector3f At(const UIMoveToObj& m) const { return m.transform().localPosition(); }

  engine::GameObject* canvas = nullptr;
  GoldCounter* counter = nullptr;
  // Rebuilt by SetUp for each test; change it before Launch or CreateMoveFader, which read it to
  // make the copy.
  UIMoveToObj::MovetoParam param;
};

TEST_F(FlyToIconTest, AStraightFlightEasesInAndLastsOneOverItsSpeed) {
  param.block_scaleing = true;
  UIMoveToObj* m = Launch();
  ASSERT_NE(m, nullptr);
  Frames(5, 0.05);  // 0.25 s of 0.5: t = 0.5^1.5; with no lever the point runs t²
  // Half the flight time eased by the power 1.5 gives t = 0.354, and t² = 0.125, so the icon
  // should stand at x = 12.5 of 100.
  const float t = std::pow(0.5f, 1.5f);
  EXPECT_NEAR(At(*m).x, 100 * t * t, 0.01f);
  EXPECT_EQ(At(*m).y, 0.0f);
  // With scaling blocked the scale stays at 1 in mid-flight, where it would otherwise swell.
  EXPECT_EQ(m->transform().localScale(), (Vector3f{1, 1, 1}));
  // Five more frames of 0.05 s complete the 0.5 s, and the icon must stand exactly on the
  // destination, not just near it.
  Frames(5, 0.05);
  EXPECT_TRUE(m->arrived());
  EXPECT_EQ(At(*m), (Vector3f{100, 0, 0}));
}

TEST_F(FlyToIconTest, OnAThreeByFourScreenAFarStartUsesTheFixedLever) {
  struct Case {
    int width, height;
    float start_x, dest_x, force_x;
  };
  param.gravity_x = 1;
  // 1536 by 2048 is exactly 3:4. There the far starts at 300 and -300 put the control point 200 to
  // the start's side of the destination: -200 + 200 = 0 and -200 - 200 = -400. The near start at
  // 50, and the far start on the narrower 1080 by 1920 screen, both give -200.
  for (const Case c : {Case{1536, 2048, 300, -200, 0}, Case{1536, 2048, -300, -200, -400}, Case{1536, 2048, 50, -200, -200},
                       Case{1080, 1920, 300, -200, -200}}) {
    engine.screen() = {c.width, c.height};
    param.obj_base->transform().SetLocalPosition({c.start_x, 0, 0});
    param.dest_tr->SetLocalPosition({c.dest_x, 0, 0});
    // The copy is never started: force is settled when it is created, so it can be read at once.
    UIMoveToObj* m = param.CreateMoveFader();
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->force.x, c.force_x) << c.width << " " << c.start_x;
  }
}

TEST_F(FlyToIconTest, GravityYSwingsTheControlPointAwayFromTheDestination) {
  // The start is at y = 0 and the destination at 400, so a gravity of 0.5 gives 0.5 * 400 = 200,
  // turned to the far side of the start: -200.
  param.gravity_y = 0.5f;
  param.dest_tr->SetLocalPosition({0, 400, 0});
  UIMoveToObj* m = param.CreateMoveFader();
  ASSERT_NE(m, nullptr);
  EXPECT_FLOAT_EQ(m->force.y, -200);
}

TEST_F(FlyToIconTest, TheScaleSwellsThroughItsPivotAndTheSizeBlends) {
  param.scale_pivot = 0.75f;  // 1.5 on the copy
  UIMoveToObj* m = Launch();
  ASSERT_NE(m, nullptr);
  // The copy holds twice the parameter: 0.75 becomes 1.5.
  EXPECT_FLOAT_EQ(m->scale_pivot, 1.5f);
  // t = 0.5 after (0.5^(2/3)) / 2 s.
  const double to_half = std::pow(0.5, 2.0 / 3.0) / 2;
  // A single long frame lands right on t = 0.5: 0.63 of the flight is 0.315 s, and 0.63^1.5 = 0.5.
  Frames(1, to_half);
  // A quadratic curve from 1 through the pivot 1.5 back to 1 gives 0.25 + 0.5 * 1.5 + 0.25 = 1.25
  // at its middle.
  EXPECT_NEAR(m->transform().localScale().x, 1.25f, 1e-4f);
  // The width blends from the icon's 80 to the counter's 40, so halfway it is 60.
  EXPECT_NEAR(m->GetComponent<engine::RectTransform>()->size().x, 60.0f, 1e-3f);
}

TEST_F(FlyToIconTest, AStartAtTheDestinationArrivesOnTheFirstFrameAfterTheDelay) {
  // The icon also starts at the origin, so there is no distance to cover.
  param.dest_tr->SetLocalPosition({0, 0, 0});
  param.start_delay_time = 0.1f;
  UIMoveToObj* m = Launch();
  ASSERT_NE(m, nullptr);
  // A default frame is 0.02 s, so five frames just use up the 0.1 s delay; arrival may come no
  // earlier than the sixth.
  Frames(5);
  EXPECT_FALSE(m->arrived());
  Frames(1);
  EXPECT_TRUE(m->arrived());
}

TEST_F(FlyToIconTest, TheMessageComesOnceAfterTheDestroyDelay) {
  param.destroy_delay_time = 0.2f;
  UIMoveToObj* m = Launch();
  ASSERT_NE(m, nullptr);
  Frames(26);  // 0.52 s: arrived
  ASSERT_TRUE(m->arrived());
  // Arriving alone sends nothing; the message waits for the destroy delay to run out.
  EXPECT_EQ(counter->arrivals, 0);
  // Eleven frames are 0.22 s, enough to pass the 0.2 s delay.
  Frames(11);
  EXPECT_EQ(counter->arrivals, 1);
  EXPECT_FALSE(m->gameObject()->activeSelf());  // back in the pool
  // The message has already gone out, so destroying the pooled copy must not send a second one.
  engine.Destroy(m->gameObject());
  Frames(2);
  EXPECT_EQ(counter->arrivals, 1);
}

TEST_F(FlyToIconTest, ACopyDestroyedInFlightStillReportsOnce) {
  UIMoveToObj* m = Launch();
  ASSERT_NE(m, nullptr);
  // 0.06 s of the 0.5 s flight, well before arrival.
  Frames(3);
  engine.Destroy(m->gameObject());
  // 0.6 s covers the rest of the planned flight, so a second report at the normal arrival time
  // would show up in the count.
  Frames(30);
  EXPECT_EQ(counter->arrivals, 1);
}

TEST_F(FlyToIconTest, MissingInputsLaunchNothing) {
  UIMoveToObj::MovetoParam none = param;
  none.obj_base = nullptr;
  EXPECT_EQ(none.CreateMoveFader(), nullptr);
  none = param;
  none.dest_tr = nullptr;
  EXPECT_EQ(none.CreateMoveFader(), nullptr);
  EXPECT_EQ(param.CreateMoveFaderByAttach(nullptr), nullptr);
  // Sends the message with no icon in flight. The count of exactly 1 also shows that the three
  // refused launches above reported nothing.
  param.CreateFailForceCallback();
  EXPECT_EQ(counter->arrivals, 1);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// Builds a start with a picture, a smaller and half-scaled end, and a root whose template icon is
// copied for each flight. The differences between start and end let the tests follow position,
// scale and size separately.
class MoveIconTest : public EngineFrameTest {
 protected:
  void SetUp() override {
    UISingletonFactory::Clear();
    engine::GameObject* canvas = engine.CreateGameObject("Canvas");
    engine::GameObject* start = engine.CreateGameObject("Card", canvas);
    start->AddComponent<engine::RectTransform>()->SetSize({100, 100});
    start->AddComponent<engine::Image>()->set_sprite("card_icon");
    start->transform().SetLocalPosition({-200, 0, 0});
    engine::GameObject* end = engine.CreateGameObject("Deck", canvas);
    end->AddComponent<engine::RectTransform>()->SetSize({50, 50});
    end->transform().SetLocalPosition({200, 100, 0});
    end->transform().SetLocalScale({0.5f, 0.5f, 1});
    start_tr = &start->transform();
    end_tr = &end->transform();

    engine::GameObject* root_object = engine.CreateGameObject("UIMoveIconRoot", canvas);
    root = root_object->AddComponent<RTS::UI::UIMoveIconRoot>();
    engine::GameObject* source = engine.CreateGameObject("Icon", root_object);
    source->AddComponent<engine::RectTransform>();
    auto* icon = source->AddComponent<MoveIcon>();
    // The template refers to an image on its own object; a copy must refer to its own image
    // instead, which the first test checks.
    icon->img_icon = source->AddComponent<engine::Image>();
    icon->end_event.emplace();
    root->icon_source = icon;
    // Called once the template is in place; by the time a test begins the template is switched
    // off, and only its copies are seen.
    root->InitSingleton();
  }
  // The root belongs to this test's scene, so it must not stay registered for the next one.
  void TearDown() override { UISingletonFactory::Clear(); }

  RTS::UI::UIMoveIconRoot* root = nullptr;
  engine::Transform* start_tr = nullptr;
  engine::Transform* end_tr = nullptr;
};

TEST_F(MoveIconTest, AnIconFliesFromStartToEndAndGoesAfterItsEvent) {
  EXPECT_FALSE(root->icon_source->gameObject()->activeSelf());
  int arrivals = 0;
  // With both flags true, start and end are hidden during the flight and shown again on arrival.
  MoveIcon* icon = root->SpawnMoveIcon(start_tr, end_tr, [&arrivals] { ++arrivals; }, true, true);
  ASSERT_NE(icon, nullptr);
  // The icon is destroyed later in this test, so the reference is what can still be asked whether
  // it lives; the plain pointer must not be used after that.
  engine::Ref<engine::GameObject> alive(icon->gameObject());
  EXPECT_EQ(icon->img_icon->gameObject(), icon->gameObject());
  EXPECT_EQ(icon->img_icon->sprite(), "card_icon");
  EXPECT_FALSE(start_tr->gameObject()->activeSelf());
  EXPECT_FALSE(end_tr->gameObject()->activeSelf());
  EXPECT_EQ(icon->transform().position(), start_tr->position());
  EXPECT_EQ(icon->GetComponent<engine::RectTransform>()->size(), (Vector2f{100, 100}));
  Frames(8);  // half of 0.3 s
  const Vector3f mid = icon->transform().position();
  EXPECT_GT(mid.x, -200.0f);
  // The bound lies beyond the end's x of 200, which leaves room for a path that overshoots.
  EXPECT_LT(mid.x, 250.0f);
  // 17 frames make 0.34 s, past the 0.3 s flight. The event has fired but the icon still exists,
  // so its final placement can be read.
  Frames(9);
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(start_tr->gameObject()->activeSelf());
  EXPECT_TRUE(end_tr->gameObject()->activeSelf());
  EXPECT_EQ(icon->transform().position(), end_tr->position());
  EXPECT_EQ(icon->transform().localScale(), (Vector3f{0.5f, 0.5f, 1}));
  EXPECT_EQ(icon->GetComponent<engine::RectTransform>()->size(), (Vector2f{50, 50}));
  // By 0.48 s the icon is gone, and its removal must not fire the event again.
  Frames(7);
  EXPECT_FALSE(alive);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(MoveIconTest, TheCurveKindOfTheSizeEaseDrivesScaleAndSizeByItsCurve) {
  auto* source = root->icon_source;
  // Set on the template before spawning, because the copy takes its settings from there.
  source->size_tween_type = engine::EaseType::animationCurve;
  source->animation_curve_for_size.keys = {{0, 0}, {0.5f, 1}, {1, 1}};  // all the way by half time
  MoveIcon* icon = root->SpawnMoveIcon(start_tr, end_tr, nullptr, false, false);
  ASSERT_NE(icon, nullptr);
  // 0.18 s is 0.6 of the flight. A linear ease would give a scale of 0.7 and a size of 70; the
  // curve has already reached 1, so both stand at their end values.
  Frames(9);  // past half of 0.3 s
  EXPECT_EQ(icon->transform().localScale(), (Vector3f{0.5f, 0.5f, 1}));
  EXPECT_EQ(icon->GetComponent<engine::RectTransform>()->size(), (Vector2f{50, 50}));
}

}  // namespace
}  // namespace uitest
