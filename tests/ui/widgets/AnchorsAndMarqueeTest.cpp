// Elements kept inside the screen, elements placed beside a target, and the
// marquee of a text wider than its window. No camera: one unit is a pixel.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/anchor/FlowText.h"
#include "ui/framework/widgets/anchor/InScreenRectTrAnchor.h"
#include "ui/framework/widgets/anchor/TargetAnchor.h"

namespace {

void ExpectAt(const engine::RectTransform& rect, Vector2f want) {
  EXPECT_NEAR(rect.anchoredPosition().x, want.x, 1e-3f);
  EXPECT_NEAR(rect.anchoredPosition().y, want.y, 1e-3f);
}

// The root is 1080 x 1920 and centred on screen pixel (540, 960), so a child of it at anchored (x,
// y) is centred on pixel (540 + x, 960 + y). The expected numbers below rely on this.
class AnchorTest : public ::testing::Test {
 protected:
  AnchorTest() : engine(engine::EngineOptions{}) {
    root = engine.CreateGameObject("Root");
    root->AddComponent<engine::RectTransform>()->SetSize({1080, 1920});
    root->transform().SetPosition({540, 960, 0});
  }
  engine::RectTransform* Rect(const char* name, engine::GameObject* parent, Vector2f at, Vector2f size) {
    auto* rect = engine.CreateGameObject(name, parent)->AddComponent<engine::RectTransform>();
    rect->SetSize(size);
    rect->SetAnchoredPosition(at);
    return rect;
  }
  // Adding a half before truncation rounds to the nearest frame count: 0.06 s gives 3 frames even
  // if the float division lands just below 3.
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) engine.Tick(0.02);
  }

  engine::Engine engine;
  engine::GameObject* root = nullptr;
};

TEST_F(AnchorTest, ShiftBackInsideThePaddedScreen) {
  struct Case {
    const char* what;
    Vector2f centre;  // screen pixels
    Vector2f size;
    Vector2f shift;
  };
  // Padded screen: x 100..980, y 50..1880.
  const Case cases[] = {
      {"inside", {540, 960}, {200, 100}, {0, 0}},
      {"past the right", {950, 960}, {200, 100}, {-70, 0}},
      {"past the left", {150, 960}, {200, 100}, {50, 0}},
      {"both sides: the right wins", {545, 960}, {910, 100}, {-20, 0}},
      {"past the top and bottom: the top wins", {540, 970}, {100, 1850}, {0, -15}},
      {"below the bottom", {540, 60}, {100, 40}, {0, 10}},
  };
  // Past the right: 950 + 100 = 1050 is 70 beyond 980, hence -70. The 910 wide rect spans 90..1000
  // and would need +10 on the left but -20 on the right; the right one is kept. The 1850 high rect
  // spans 45..1895, where the top's -15 is kept over the bottom's +5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* rect = Rect("Tip", root, {c.centre.x - 540, c.centre.y - 960}, c.size);
    auto* anchor = rect->gameObject()->AddComponent<InScreenRectTrAnchor>();
    // The third value lowers the top to 1920 - 40 = 1880, and the fourth raises the bottom to 50.
    anchor->padding = {100, 100, 40, 50};
    const Vector2f shift = anchor->IsInsideScreenOffset();
    EXPECT_FLOAT_EQ(shift.x, c.shift.x);
    EXPECT_FLOAT_EQ(shift.y, c.shift.y);
  }
  auto* plain = Rect("Plain", root, {0, 0}, {200, 100})->gameObject()->AddComponent<InScreenRectTrAnchor>();
  EXPECT_FLOAT_EQ(plain->IsInsideScreenOffset().x, 0);
  EXPECT_FLOAT_EQ(plain->IsInsideScreenOffset().y, 0);
}

TEST_F(AnchorTest, PinsToTheTargetThenPushesBackInside) {
  auto* target = Rect("Target", root, {500, 0}, {40, 40});
  auto* rect = Rect("Tip", root, {0, 0}, {200, 100});
  auto* anchor = rect->gameObject()->AddComponent<InScreenRectTrAnchor>();
  anchor->anchorTarget = target;
  anchor->anchorOffset = {0, 20};
  anchor->AjustPosition();
  ExpectAt(*rect, {500, 20});
  Vector2f shift;
  // This both reports the shift through its argument and moves the rect by it: 500 - 60 = 440.
  anchor->CheckAndRefreshInsidePosition(shift);
  EXPECT_FLOAT_EQ(shift.x, -60);  // its right edge was at 1,140 of 1,080
  EXPECT_FLOAT_EQ(shift.y, 0);
  ExpectAt(*rect, {440, 20});
}

TEST_F(AnchorTest, BesideTheTargetAfterTheDelayAndFollowingIt) {
  auto* target = Rect("Target", root, {0, 0}, {200, 40});
  engine::GameObject* o = engine.CreateGameObject("Badge", root);
  // The object stays inactive during setup, so the activation that schedules the placement already
  // finds the target, side and offset.
  o->SetActive(false);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition({-300, -300});
  auto* anchor = o->AddComponent<TargetAnchor>();
  anchor->tr_target = target;
  anchor->target_align = TargetAnchor::TargetAlign::Right;
  anchor->offset = {10, 0};
  o->SetActive(true);
  EXPECT_TRUE(anchor->IsInvoking(TargetAnchor::kApplyPositionCall));
  Seconds(0.06f);
  ExpectAt(*rect, {-300, -300});
  // Disabled before it is due, the placement is called off; enabled again,
  // it waits its whole delay anew.
  anchor->set_enabled(false);
  EXPECT_FALSE(anchor->IsInvoking(TargetAnchor::kApplyPositionCall));
  anchor->set_enabled(true);
  Seconds(0.06f);
  // The component has now been enabled for six frames since its first activation and still has not
  // moved: time before the disabling does not count. Three more frames are enough.
  ExpectAt(*rect, {-300, -300});
  Seconds(0.06f);
  // Half the target's width plus the offset: 200 / 2 + 10 = 110.
  ExpectAt(*rect, {110, 0});
  EXPECT_FALSE(anchor->IsInvoking(TargetAnchor::kApplyPositionCall));

  target->SetAnchoredPosition({100, 50});
  Seconds(0.02f);
  ExpectAt(*rect, {210, 50});

  // The offset is not mirrored for the left side: 100 - 100 + 10 gives 10, not -10.
  anchor->target_align = TargetAnchor::TargetAlign::Left;
  anchor->ApplyPosition();
  ExpectAt(*rect, {10 + 100 - 100, 50});
}

// ApplyPosition rewrites tr_target itself: to the masking window while the text is wider than it
// (300 against 200), and back to the text once that fits. The field may therefore differ from what
// was assigned.
TEST_F(AnchorTest, ATextScrollingInItsWindowIsFollowedThroughTheWindow) {
  auto* window = Rect("Window", root, {0, 0}, {200, 40});
  window->gameObject()->AddComponent<engine::RectMask2D>();
  auto* text = Rect("Name", window->gameObject(), {0, 0}, {300, 40});
  text->gameObject()->AddComponent<FlowText>();
  auto* rect = Rect("Badge", root, {0, 0}, {20, 20});
  auto* anchor = rect->gameObject()->AddComponent<TargetAnchor>();
  anchor->tr_target = text;
  anchor->target_align = TargetAnchor::TargetAlign::Right;
  anchor->ApplyPosition();
  // The badge's centre lands on the window's edge, 200 / 2 = 100; its own width of 20 is not
  // added.
  ExpectAt(*rect, {100, 0});
  EXPECT_EQ(anchor->tr_target, window);

  text->SetSize({150, 40});  // fits now: beside the text itself
  anchor->ApplyPosition();
  ExpectAt(*rect, {75, 0});
  EXPECT_EQ(anchor->tr_target, text);
}

// One round of the marquee is the text's width plus the interval, 300 + 35 = 335 units, which
// takes 6.7 s at a speed of 50.
class MarqueeTest : public AnchorTest {
 protected:
  MarqueeTest() {
    window = Rect("Window", root, {0, 0}, {200, 40});
    window->gameObject()->AddComponent<engine::RectMask2D>();
    text = Rect("Name", window->gameObject(), {0, 0}, {300, 40});
    auto* label = text->gameObject()->AddComponent<engine::Text>();
    label->set_text("A rather long name");
    copy = Rect("Copy", window->gameObject(), {0, 0}, {10, 40});
    flow = text->gameObject()->AddComponent<FlowText>();
    flow->tr_mask = window;
    flow->target_text = label;
    flow->second_text = copy->gameObject()->AddComponent<engine::Text>();
    flow->speed = 50;
    flow->delayTime = 1;
    flow->text_interval = 35;
  }
  engine::RectTransform* window = nullptr;
  engine::RectTransform* text = nullptr;
  engine::RectTransform* copy = nullptr;
  FlowText* flow = nullptr;
};

TEST_F(MarqueeTest, WaitsScrollsItsLengthAndPausesWhileTheCopyLeads) {
  // Called by hand so the layout can be checked before a frame runs. The window's left edge is at
  // -100, so the 300 wide text is centred at -100 + 150 = 50, and the copy one round further at
  // 385.
  flow->CheckText();
  ExpectAt(*text, {50, 0});  // left edges lined up
  ExpectAt(*copy, {385, 0});
  EXPECT_EQ(flow->second_text->text(), "A rather long name");
  EXPECT_FLOAT_EQ(copy->size().x, 300);

  Seconds(0.9f);
  ExpectAt(*text, {50, 0});
  Seconds(0.5f);
  EXPECT_LT(text->anchoredPosition().x, 50);
  // 1 s pause + 6.7 s for 335 units; then a pause with the copy where the
  // text started and the text queued behind it.
  Seconds(6.8f);
  // 8.2 s have passed and the first pause and round took 7.7 s, so the second pause is about 0.5 s
  // old.
  ExpectAt(*copy, {50, 0});
  ExpectAt(*text, {385, 0});
  Seconds(0.4f);
  ExpectAt(*copy, {50, 0});
  Seconds(0.5f);
  EXPECT_LT(copy->anchoredPosition().x, 50);
  EXPECT_NEAR(text->anchoredPosition().x - copy->anchoredPosition().x, 335, 1e-3f);
}

TEST_F(MarqueeTest, AFittingTextIsHeldWhereItStarted) {
  text->SetAnchoredPosition({0, 5});
  text->SetSize({150, 40});
  Seconds(0.1f);
  EXPECT_FALSE(flow->scrolling());
  text->SetAnchoredPosition({-40, 5});
  Seconds(0.02f);
  ExpectAt(*text, {0, 5});
  EXPECT_EQ(flow->second_text->text(), "");
}

TEST_F(MarqueeTest, ANewWidthRestartsFromTheInitialPosition) {
  // One second of pause and two of scrolling take the text about 100 units left of 50.
  Seconds(3);
  EXPECT_LT(text->anchoredPosition().x, 0);
  text->SetSize({400, 40});
  Seconds(0.02f);
  // The left edges are lined up for the new width: -100 + 200 = 100, and the copy at 100 + 400 +
  // 35 = 535.
  ExpectAt(*text, {100, 0});
  ExpectAt(*copy, {535, 0});
  Seconds(0.9f);
  ExpectAt(*text, {100, 0});

  text->SetSize({120, 40});  // now it fits: back home, still
  Seconds(2);
  ExpectAt(*text, {0, 0});
}

}  // namespace
