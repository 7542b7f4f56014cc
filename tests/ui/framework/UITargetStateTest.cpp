// The floating state label: how long it stays with and without a title,
// which line takes the state's colour, and its glide.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/banner/UITargetState.h"

namespace uitest {
namespace {

// Full red, a colour no untouched text is likely to have by accident, so finding it on a line
// shows the label put it there.
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// An engine with one label on it: a root object carrying the component and two text children for
// title and description. The state number passed to Show picks from color_state, so 0 is grey and
// 1 is red.
struct Label {
  Label() {
    engine::GameObject* o = engine.CreateGameObject("TargetState");
    o->AddComponent<engine::RectTransform>();
    label = o->AddComponent<UITargetState>();
    label->txt_title = engine.CreateGameObject("Title", o)->AddComponent<engine::Text>();
    label->txt_desc = engine.CreateGameObject("Desc", o)->AddComponent<engine::Text>();
    label->color_state = {kGrey, kRed};
    label->show_time = 1.0f;
  }
  // Seconds of frames of 0.1 s.
  void Run(float seconds) {
    // The small margin absorbs float rounding in t, so Run(1.5f) makes 15 frames and not 16.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) engine.Tick(0.1);
  }
  engine::Engine engine;
  UITargetState* label = nullptr;
};

TEST(UITargetState, AnUntitledLabelStaysASecondLongerAndColoursItsDescription) {
  Label l;
  l.label->Show("", "Stunned", 1, {0, 0}, true);
  EXPECT_FALSE(l.label->txt_title->gameObject()->activeSelf());
  EXPECT_EQ(l.label->txt_desc->color(), kRed);
  // With a show time of 1 s, still active at 1.5 s and gone by 2.2 s brackets the extra second
  // given for the missing title.
  l.Run(1.5f);
  EXPECT_TRUE(l.label->gameObject()->activeSelf());
  l.Run(0.7f);
  EXPECT_FALSE(l.label->gameObject()->activeSelf());

  // The same label is shown again after it went inactive. With a title, the colour moves there,
  // the description returns to white, and 1.2 s is enough for it to leave.
  l.label->Show("Mana", "Stunned", 1, {0, 0}, true);
  EXPECT_EQ(l.label->txt_title->color(), kRed);
  EXPECT_EQ(l.label->txt_desc->color(), (engine::Color{1, 1, 1, 1}));
  l.Run(1.2f);
  EXPECT_FALSE(l.label->gameObject()->activeSelf());
}

TEST(UITargetState, AStateBeyondTheColoursLeavesTheColourAlone) {
  Label l;
  l.label->txt_title->set_color(kGrey);
  // State 5 lies past the two entries of color_state, so the grey set beforehand has to survive.
  l.label->Show("Mana", "", 5, {0, 0}, true);
  EXPECT_EQ(l.label->txt_title->color(), kGrey);
}

TEST(UITargetState, ALabelSentElsewhereGlidesThere) {
  Label l;
  l.label->Show("Mana", "", 0, {0, 0}, true);
  // The last argument is now false, so the label keeps its place and moves from there instead of
  // jumping.
  l.label->Show("Mana", "", 0, {100, 0}, false);
  l.engine.Tick(0.02);  // a fifth of the way in 0.02 s
  EXPECT_NEAR(l.label->position().x, 20.0f, 1e-3);
  l.Run(0.8f);
  // Compared exactly: the glide has to land on its target, not just come near it.
  EXPECT_EQ(l.label->position(), (Vector2f{100, 0}));
}

}  // namespace
}  // namespace uitest
