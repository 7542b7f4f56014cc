// The small effect components: the aura's colour fades, the gradient orders
// of effect templates, texture scrolling, the saw-tooth move and the
// self-switching-off object.

#include <cmath>

#include "engine/time/Time.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "ui/framework/effects/AnimateUV.h"
#include "ui/framework/effects/AutoDeactivator.h"
#include "ui/framework/effects/EffectGradient.h"
#include "ui/framework/effects/Object_Move_Loop.h"
#include "ui/framework/effects/ParticleColorChange.h"
#include "ui/widgets/EngineFrameFixture.h"

namespace uitest {
namespace {

using engine::Color;
using engine::ParticleSystem;
using State = ParticleColorChange::ColorChangeState;

// Plays fades, gradients, scrolling, looping moves and timed switch-offs frame by frame, then
// reads the result from the particle systems, materials and transforms they act on. A frame is
// 0.02 s of game time, so 50 frames make a second, and the frame counts stop a little before and a
// little after the moment that matters. Gradient evaluation is checked first because the effect
// gradient test reads its colours through it.
TEST(Gradient, BlendsBetweenSortedKeysAndHoldsPastTheEnds) {
  engine::Gradient g;
  // A key is a value followed by its time, and the colour keys are given in reverse. The alpha
  // keys span 0.25 to 0.75, so alpha is 0 before and 1 after that span and 0.5 in its middle.
  g.SetKeys({{{0, 0, 1, 1}, 1.0f}, {{1, 0, 0, 1}, 0.0f}}, {{0.0f, 0.25f}, {1.0f, 0.75f}});
  EXPECT_EQ(g.colorKey(0).time, 0.0f);  // sorted
  const Color mid = g.Evaluate(0.5f);
  EXPECT_FLOAT_EQ(mid.r, 0.5f);
  EXPECT_FLOAT_EQ(mid.b, 0.5f);
  EXPECT_FLOAT_EQ(mid.a, 0.5f);
  EXPECT_EQ(g.Evaluate(0.0f).a, 0.0f);
  EXPECT_EQ(g.Evaluate(1.0f).a, 1.0f);
  // Without keys a gradient is opaque white, which leaves a colour multiplied by it unchanged.
  EXPECT_EQ(engine::Gradient{}.Evaluate(0.3f), (Color{1, 1, 1, 1}));
  EXPECT_EQ(engine::MinMaxGradient(Color{1, 0, 0, 1}).Evaluate(0.7f), (Color{1, 0, 0, 1}));
}

class AuraTest : public EngineFrameTest {
 protected:
  void SetUp() override {
    aura = engine.CreateGameObject("Aura");
    own = aura->AddComponent<ParticleSystem>();
    child = engine.CreateGameObject("Sparks", aura)->AddComponent<ParticleSystem>();
    change = aura->AddComponent<ParticleColorChange>();
    // The alphas are 0 and 1, so the alpha of a system equals the progress of the fade.
    change->start_color = {1, 1, 1, 0};
    change->end_color = {0, 1, 0, 1};
    // This is the length of the fade-in; the one below is that of the fade-out.
    change->start_color_duration = 0.5f;
    change->end_color_duration = 1.0f;
  }
  // Reads the single colour of the module, which is where the aura writes, not a gradient.
  float Alpha(const ParticleSystem* ps) const { return ps->colorOverLifetime().color.color.a; }

  engine::GameObject* aura = nullptr;
  ParticleSystem* own = nullptr;
  ParticleSystem* child = nullptr;
  ParticleColorChange* change = nullptr;
};

TEST_F(AuraTest, StartListsOwnOrAllSystemsAndGivesThemTheBaseColour) {
  // Cleared to zero so that the white written by Start can be told from a value that was there
  // before.
  own->set_startColor({0, 0, 0, 0});
  child->set_startColor({0, 0, 0, 0});
  Frames(1);
  EXPECT_EQ(change->list_apply_color(), std::vector<ParticleSystem*>{own});
  EXPECT_EQ(own->startColor(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(child->startColor(), (Color{0, 0, 0, 0}));

  change->apply_child = true;
  // A second Start builds the list anew: own appears once in it, not twice.
  change->Start();
  EXPECT_EQ(change->list_apply_color(), (std::vector<ParticleSystem*>{own, child}));
  EXPECT_EQ(child->startColor(), (Color{1, 1, 1, 1}));
}

TEST_F(AuraTest, ShowFadesInOnceAndHideFadesOutThenSwitchesOff) {
  change->apply_child = true;
  aura->SetActive(false);
  change->Show_N_Change(true);
  change->Show_N_Change(true);  // a second show starts nothing
  EXPECT_TRUE(aura->activeSelf());
  EXPECT_EQ(change->cur_state(), State::Activate);
  // Two shows but one running tween: the second call finds the state already set.
  EXPECT_EQ(engine::Tweens::instance().activeCount(), 1);
  Frames(13);  // 0.26 s of 0.5
  // 0.26 / 0.5 gives 0.52, and the tolerance leaves room for a frame more or less.
  EXPECT_NEAR(Alpha(own), 0.5f, 0.05f);
  EXPECT_EQ(Alpha(child), Alpha(own));
  Frames(20);
  EXPECT_EQ(own->colorOverLifetime().color.color, change->end_color);

  change->Show_N_Change(false);
  change->Show_N_Change(false);
  EXPECT_EQ(change->cur_state(), State::Deactivate);
  EXPECT_EQ(engine::Tweens::instance().activeCount(), 1);
  // 30 frames are 0.6 s of the 1 s fade-out, so the object must still be on; 25 more make 1.1 s
  // and it is off.
  Frames(30);
  EXPECT_TRUE(aura->activeSelf());
  Frames(25);
  EXPECT_FALSE(aura->activeSelf());
  EXPECT_EQ(change->cur_state(), State::None);
  // The colour is left at the start of a fade-in, ready for the next show.
  EXPECT_EQ(own->colorOverLifetime().color.color, change->start_color);
}

// Shown again while the hide still fades, the aura stays on: the show ends
// the hide, whose end would otherwise switch the effect off.
TEST_F(AuraTest, ShowDuringAHideKeepsTheAuraShown) {
  change->Show_N_Change(true);
  Frames(30);
  change->Show_N_Change(false);
  // Only 0.2 s into the 1 s fade-out. The 100 frames after the new show are 2 s, well past the
  // moment at which the hide would have ended.
  Frames(10);
  change->Show_N_Change(true);
  Frames(100);
  EXPECT_TRUE(aura->activeSelf());
  EXPECT_EQ(change->cur_state(), State::Activate);
  EXPECT_EQ(own->colorOverLifetime().color.color, change->end_color);
  change->Show_N_Change(false);  // and it still hides afterwards
  Frames(60);
  EXPECT_FALSE(aura->activeSelf());
}

TEST_F(EngineFrameTest, EffectGradientCarriesOutEachOrderOnceOnEverySystemBelow) {
  engine::GameObject* fx = engine.CreateGameObject("Fx");
  auto* a = fx->AddComponent<ParticleSystem>();
  auto* b = engine.CreateGameObject("b", fx)->AddComponent<ParticleSystem>();
  auto* gradient = fx->AddComponent<EffectGradient>();
  gradient->startLifeTimeValue = 0.4f;
  gradient->endLifeTimeValue = 2.5f;
  Frames(1);
  EXPECT_FALSE(a->colorOverLifetime().enabled);  // Default orders nothing

  // A status is an order for the next frame. Once carried out it goes back to Default, so the same
  // order can be given again.
  gradient->currentStatus = EffectGradient::status::End;
  Frames(1);
  EXPECT_EQ(gradient->currentStatus, EffectGradient::status::Default);
  for (const ParticleSystem* ps : {a, b}) {
    EXPECT_TRUE(ps->colorOverLifetime().enabled);
    EXPECT_EQ(ps->colorOverLifetime().color.mode, engine::MinMaxGradient::Mode::Gradient);
    // End runs from opaque to clear and sets the long lifetime. Start, below, begins clear and
    // sets the short one.
    EXPECT_EQ(ps->colorOverLifetime().color.Evaluate(0).a, 1.0f);
    EXPECT_EQ(ps->colorOverLifetime().color.Evaluate(1).a, 0.0f);
    EXPECT_EQ(ps->colorOverLifetime().color.Evaluate(0.5f), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(ps->startLifetime(), 2.5f);
  }
  gradient->currentStatus = EffectGradient::status::Start;
  Frames(1);
  EXPECT_EQ(b->colorOverLifetime().color.Evaluate(0).a, 0.0f);
  EXPECT_EQ(b->startLifetime(), 0.4f);
  // A value set from outside has to survive the next frame; an order that was repeated would write
  // 0.4 over it.
  b->set_startLifetime(9);
  Frames(1);
  EXPECT_EQ(b->startLifetime(), 9.0f);  // carried out once
}

TEST_F(EngineFrameTest, AnimateUVScrollsOnePerSecondWrapsAndRestsAtZeroWhenDisabled) {
  auto material = std::make_shared<engine::Material>("Unlit/Texture");
  auto* uv = engine.CreateGameObject("Belt")->AddComponent<AnimateUV>();
  uv->material = material;
  // Only X is set here, yet Y is expected to move along with it by default.
  uv->enableX = true;
  double peak = 0;
  int wraps = 0;
  float last = 0;
  for (int i = 0; i < 190; ++i) {  // 3.8 s at 0.02 s
    engine.Tick(0.02);
    const float y = material->GetTextureOffset("_MainTex").y;
    peak = std::max<double>(peak, y);
    // A value below the last one can only be a jump back. In 3.8 s at one unit a second that
    // happens after seconds 1, 2 and 3.
    if (y < last) ++wraps;
    last = y;
    EXPECT_EQ(material->GetTextureOffset("_MainTex").x, y);
  }
  EXPECT_GE(peak, 1.0);
  // The offset may pass 1 by about one step of 0.02 before it jumps back, hence a bound above 1.
  EXPECT_LT(peak, 1.03);
  EXPECT_EQ(wraps, 3);  // back to the start once a second
  // Disabling puts the material back to zero, while the component keeps its own offsets.
  uv->set_enabled(false);
  EXPECT_EQ(material->GetTextureOffset("_MainTex").y, 0.0f);
  EXPECT_GT(uv->offsetY + uv->offsetX, 0.0f);  // the offsets are kept
}

TEST_F(EngineFrameTest, MoveLoopRunsTwoUnitsASecondAndJumpsBackEveryTwoSeconds) {
  engine::GameObject* cloud = engine.CreateGameObject("Cloud");
  cloud->transform().SetPosition({10, 5, 0});
  auto* loop = cloud->AddComponent<Object_Move_Loop>();
  loop->scrollSpeed = 2;
  loop->tileSize = 4;
  Frames(50);  // 1 s of game time
  // Uses the engine's own clock, not an assumed second, so the expectation follows the real sum of
  // the steps.
  const float t = engine.time().time();
  // The distance is time * speed, wrapped at the tile size: after 1 s it is 2, so x is 12, and at
  // 2 s it reaches 4 and starts again.
  EXPECT_NEAR(cloud->transform().position().x, 10 + std::fmod(t * 2, 4.0f), 1e-4f);
  EXPECT_EQ(cloud->transform().position().y, 5.0f);
  // 105 frames are 2.1 s: 4.2 wrapped at 4 leaves 0.2, so x is about 10.2.
  Frames(55);  // past 2 s: back near the start
  EXPECT_LT(cloud->transform().position().x, 10.5f);
  // Several axes: the last enabled one decides.
  loop->enable_Y = true;
  Frames(1);
  // The Y move is applied to the start position, which puts X back to 10 even though X is still
  // enabled.
  EXPECT_EQ(cloud->transform().position().x, 10.0f);
  EXPECT_GT(cloud->transform().position().y, 5.0f);
  // A remainder by zero would be NaN, so this size has to be handled as a case of its own.
  loop->tileSize = 0;  // no tile: stays at the start
  Frames(1);
  EXPECT_EQ(cloud->transform().position().y, 5.0f);
}

class AutoOffTest : public EngineFrameTest {
 protected:
  void SetUp() override {
    object = engine.CreateGameObject("Badge");
    off = object->AddComponent<AutoDeactivator>();
    off->active_duration = 1.0f;
  }
  engine::GameObject* object = nullptr;
  AutoDeactivator* off = nullptr;
};

TEST_F(AutoOffTest, SwitchesOffAfterItsTimeAndRestartsTheFullTime) {
  // 0.9 s of 1 s. After the restart another 0.9 s pass, 1.8 s in all, and the object is still on;
  // 10 more frames bring the new count to 1.1 s.
  Frames(45);
  EXPECT_TRUE(object->activeSelf());
  off->Restart();
  Frames(45);
  EXPECT_TRUE(object->activeSelf());
  Frames(10);
  EXPECT_FALSE(object->activeSelf());
  // On an object that is off, a restart also switches it on again.
  off->Restart();
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(off->duration, 1.0f);
}

TEST_F(AutoOffTest, ExtendingShowsAnOffObjectForJustThatAndAddsToAnOnOne) {
  object->SetActive(false);
  // Switching the object on would start its usual 1 s. The result is 3 and not 4, so the extension
  // replaces that time.
  off->Extending(3);
  EXPECT_EQ(off->duration, 3.0f);  // the activation's own values overwritten
  Frames(145);
  EXPECT_TRUE(object->activeSelf());
  Frames(10);
  EXPECT_FALSE(object->activeSelf());

  object->SetActive(true);
  Frames(25);  // 0.5 s left
  // The object is on with 0.5 s left, so it now has 3.5 s: still on after 3.4 s, off after 3.6 s.
  off->Extending(3);
  Frames(170);  // 3.4 s later
  EXPECT_TRUE(object->activeSelf());
  Frames(10);
  EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace uitest
