// The noise shake of the battlefield and the radial blur on the main camera.

#include <cmath>

#include "engine/PerlinNoise.h"
#include "engine/rendering/RenderIds.h"
#include "engine/time/Time.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/ScreenEffect.h"
#include "ui/framework/effects/HallCrashEffects.h"
#include "ui/framework/effects/NoiseGen.h"
#include "ui/framework/effects/RadialBlur.h"
#include "ui/framework/effects/Shake.h"
#include "ui/widgets/EngineFrameFixture.h"

namespace uitest {
namespace {

using engine::PerlinNoise;

// Checks the battlefield's shake from the noise upwards, then the camera's radial blur, and last
// the hall crash that starts both. PerlinNoise feeds NoiseGen::Shake2D, and Shake moves its object
// about a remembered rest position while it may also switch on the main camera's motion blur.
// RadialBlur draws through ScreenEffect, whose support flag and blit record are static, so its
// fixture sets them afresh. Frames last 0.02 s, and the frame counts are chosen to fall just
// before or just after an effect's end.
TEST(PerlinNoise, IsSmoothBoundedAndFixed) {
  // At whole-number coordinates gradient noise is zero, which the 0 to 1 range turns into exactly
  // 0.5, for negative coordinates too.
  EXPECT_EQ(PerlinNoise(0, 0), 0.5f);
  EXPECT_EQ(PerlinNoise(3, -7), 0.5f);
  // Golden values: a change of the noise changes every shake.
  EXPECT_NEAR(PerlinNoise(0.5f, 0.5f), 0.25f, 1e-6f);
  EXPECT_NEAR(PerlinNoise(1.25f, 0.5f), 0.325439453f, 1e-6f);
  EXPECT_NEAR(PerlinNoise(0.3f, 2.7f), 0.557295561f, 1e-6f);
  EXPECT_NEAR(PerlinNoise(-4.1f, 10.6f), 0.449558645f, 1e-6f);
  // The looser tolerance is needed because a float near 256 keeps fewer bits for the fraction, so
  // 256.3f and 0.3f do not have quite the same fractional part.
  EXPECT_NEAR(PerlinNoise(256.3f, 2.7f), 0.557295561f, 1e-4f);  // cells repeat every 256
  // The extremes start at the opposite ends of the range, so the first sample replaces both.
  float low = 1, high = 0, last = PerlinNoise(0, 0.3f);
  for (int i = 1; i < 4000; ++i) {
    const float n = PerlinNoise(static_cast<float>(i) * 0.01f, 0.3f);
    EXPECT_LE(std::abs(n - last), 0.05f) << i;  // no jumps between near points
    low = std::min(low, n), high = std::max(high, n), last = n;
  }
  EXPECT_GE(low, 0.0f);
  EXPECT_LE(high, 1.0f);
  // Staying within 0 and 1 is not enough: noise stuck near 0.5 would pass that, so the samples
  // must also spread well to both sides.
  EXPECT_LT(low, 0.35f);
  EXPECT_GT(high, 0.65f);
  // NaN gives the middle value, so a bad coordinate cannot pass NaN on to a position.
  EXPECT_EQ(PerlinNoise(NAN, 1), 0.5f);
}

TEST(NoiseGen, AtTimeZeroTheOffsetIsFiniteAndScaledByTheEnvelope) {
  const Vector2f v = NoiseGen::Shake2D(1, 0.98f, 2, 0.2f, 20, 0.5f, 2, 0);
  // N(0, 0) = 0.5, squared by the contrast; the layers read N(0, 0.5).
  const float e = 0.25f;
  // Noise from 0 to 1 is stretched to about -1 to 1 after a small shift that differs per axis: a
  // sample of 0.5 would give 0.0704 on x and 0.069 on y.
  const float nx = (PerlinNoise(0, 0.5f) + 0.0352f) * 2 - 1;
  const float ny = (PerlinNoise(0.5f, 0) + 0.0345f) * 2 - 1;
  EXPECT_NEAR(v.x, e * nx, 1e-6f);
  EXPECT_NEAR(v.y, e * ny, 1e-6f);
  // With the third argument at 0 the offset is exactly zero on both axes, whatever the other
  // arguments are here.
  const Vector2f none = NoiseGen::Shake2D(1, 0.98f, 0, 0.2f, 20, 0.5f, 2, 3);
  EXPECT_EQ(none.x, 0.0f);
  EXPECT_EQ(none.y, 0.0f);
}

// The motion blur sits on the main camera and the shake on another object; nothing here hands one
// to the other, so the shake has to find the blur itself. The blur starts off, so seeing it on
// means that the shake asked for it.
class ShakeTest : public EngineFrameTest {
 protected:
  void SetUp() override {
    engine::GameObject* cam = engine.CreateGameObject("MainCamera");
    cam->AddComponent<engine::Camera>()->set_main(true);
    motion = cam->AddComponent<engine::MotionBlur>();
    motion->set_enabled(false);
    field = engine.CreateGameObject("FieldParent");
    shake = field->AddComponent<Shake>();
  }
  engine::MotionBlur* motion = nullptr;
  engine::GameObject* field = nullptr;
  Shake* shake = nullptr;
};

TEST_F(ShakeTest, ATimedShakeJittersThenReturnsExactlyWithTheBlurOff) {
  Frames(3);
  shake->StartShakeTime(1.5f, true);
  EXPECT_TRUE(motion->enabled());
  // The noise may give a zero offset in some frame, so movement is gathered over the whole run
  // instead of being demanded of each frame.
  bool moved = false;
  // 70 frames are 1.4 s, still inside the 1.5 s shake; the 10 frames after the loop bring it to
  // 1.6 s.
  for (int i = 0; i < 70; ++i) {
    Frames(1);
    const Vector3f p = field->transform().position();
    moved |= p.x != 0.0f || p.y != 0.0f;
    EXPECT_EQ(p.z, 0.0f);
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(motion->enabled());  // 1.4 s in
  Frames(10);
  EXPECT_EQ(shake->shake_state(), Shake::Shake_State::Stop);
  EXPECT_EQ(field->transform().position(), (Vector3f{0, 0, 0}));
  EXPECT_FALSE(motion->enabled());
  EXPECT_FALSE(shake->motion_blur());
  EXPECT_EQ(shake->amplitude, 2.0f);
}

TEST_F(ShakeTest, StartingAgainKeepsTheRestPositionAndStopReturnsThere) {
  field->transform().SetPosition({5, 6, 0});
  shake->StartShake(false);
  Frames(5);
  ASSERT_NE(field->transform().position(), (Vector3f{5, 6, 0}));
  // The second start comes while the field is displaced. Taking the current position as the new
  // rest would let the field drift a little with every restart.
  shake->StartShake(false);
  EXPECT_EQ(shake->rest_position(), (Vector3f{5, 6, 0}));
  Frames(5);
  shake->StopShake();
  // The return is checked after frames have run, not straight after the StopShake call.
  Frames(2);
  EXPECT_EQ(field->transform().position(), (Vector3f{5, 6, 0}));
  EXPECT_EQ(shake->shake_state(), Shake::Shake_State::Stop);
  EXPECT_FALSE(motion->enabled());  // never asked for
}

// Support is switched on and the blit record emptied before each test, as both outlive the engine
// objects. TearDown restores the support flag because one test turns it off.
class RadialBlurTest : public EngineFrameTest {
 protected:
  void SetUp() override {
    engine::ScreenEffect::set_supported(true);
    camera = engine.CreateGameObject("MainCamera")->AddComponent<engine::Camera>();
    camera->set_main(true);
    blur = camera->gameObject()->AddComponent<RadialBlur>();
    blur->set_enabled(false);  // as the scene holds it
    engine::RenderTextures::ClearRecord();
  }
  void TearDown() override { engine::ScreenEffect::set_supported(true); }
  // One rendered frame through the camera's effects.
  void Render() {
    auto source = engine::RenderTextures::Create(64, 64, 0);
    auto target = engine::RenderTextures::Create(64, 64, 0);
    engine::ScreenEffect::RenderCamera(*camera, source, target);
  }
  // Reads the value back from the material, so a check covers what the shader is given and not
  // just the component's own fields.
  float Float(const char* name) { return blur->material()->GetFloat(engine::RenderIds::PropertyToID(name)); }

  engine::Camera* camera = nullptr;
  RadialBlur* blur = nullptr;
};

TEST_F(RadialBlurTest, ATimedBlurDrawsOnePassAtFullStrengthThenSwitchesOff) {
  blur->StartRadialBlur(2.0f, 0.5f, 0.5f);
  Frames(1);
  ASSERT_TRUE(blur->enabled());  // the first start keeps it on
  Render();
  ASSERT_EQ(engine::RenderTextures::blits().size(), 1u);
  EXPECT_EQ(engine::RenderTextures::blits()[0].pass, 0);
  EXPECT_EQ(blur->material()->shader_name(), RadialBlur::kShaderName);
  EXPECT_EQ(Float("_SampleStrength"), 2.2f);
  EXPECT_EQ(Float("_SamplePosX"), 0.5f);
  EXPECT_EQ(Float("_SampleDist"), 1.0f);
  // With the first frame this makes 96 frames, 1.92 s of the asked 2 s; ten more reach 2.12 s.
  Frames(95);  // 1.92 s
  EXPECT_TRUE(blur->enabled());
  Frames(10);
  EXPECT_FALSE(blur->enabled());
  EXPECT_EQ(blur->hide_time(), 0.0f);
  // The earlier blit would still be in the record, so it is cleared before checking that a
  // switched-off blur draws nothing.
  engine::RenderTextures::ClearRecord();
  Render();
  EXPECT_TRUE(engine::RenderTextures::blits().empty());
}

TEST_F(RadialBlurTest, AFadeRisesToFullStrengthFallsToZeroAndSwitchesOff) {
  blur->StartRadialBulr_Fade(0.25f, 0.75f);
  float peak = 0;
  int peak_frame = 0;
  for (int i = 1; i <= 50; ++i) {
    Frames(1);
    // The strict comparison keeps the first frame that reaches the peak, which is what the frame
    // check below relies on.
    if (blur->strength() > peak) peak = blur->strength(), peak_frame = i;
  }
  EXPECT_EQ(peak, 2.2f);
  EXPECT_EQ(peak_frame, 25);  // 0.5 s of 0.02 s frames
  // Half way down the one-second fall.
  EXPECT_TRUE(blur->enabled());
  // Frame 50 is 0.5 s into the fall, so about half of 2.2 is left. The 30 frames that follow end
  // at 1.6 s, past the full 1.5 s of rise and fall.
  EXPECT_NEAR(blur->strength(), 1.1f, 0.1f);
  Frames(30);
  EXPECT_EQ(blur->strength(), 0.0f);
  EXPECT_FALSE(blur->enabled());
}

TEST_F(RadialBlurTest, HidingMidFadeSwitchesOffAndItStaysOff) {
  blur->StartRadialBulr_Fade(0.5f, 0.5f);
  Frames(10);
  blur->HideRadialBlur();
  EXPECT_FALSE(blur->enabled());
  // 100 frames are 2 s, longer than a whole fade, so a fade still running in the background would
  // have switched the blur on again.
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    ASSERT_FALSE(blur->enabled()) << i;
  }
}

TEST_F(RadialBlurTest, WithoutScreenEffectsTheFirstStartSwitchesItOff) {
  engine::ScreenEffect::set_supported(false);
  blur->StartRadialBlur(2.0f, 0.5f, 0.5f);
  // The blur is off within a frame of the start, and a render after that records no blit.
  Frames(1);
  EXPECT_FALSE(blur->enabled());
  Render();
  EXPECT_TRUE(engine::RenderTextures::blits().empty());
}

// A hall's crash on the battle screen: the blur fades in around the hall's
// place, and the field shakes for the asked time with the camera's motion
// blur; no shake for a time of 0.
TEST_F(RadialBlurTest, AHallsCrashBlursAroundItAndShakesTheField) {
  auto* motion = camera->gameObject()->AddComponent<engine::MotionBlur>();
  motion->set_enabled(false);
  auto* shake = engine.CreateGameObject("FieldParent")->AddComponent<Shake>();
  HallCrashEffects crash;
  crash.field_shake = shake;
  // The zero time alone prevents the shake, since the last argument asks for motion blur in both
  // calls.
  crash.OnTownHallCrash({0.25f, 0.75f}, 0.0f, true);
  EXPECT_TRUE(blur->enabled());
  EXPECT_EQ(blur->SamplePosX, 0.25f);
  EXPECT_EQ(blur->SamplePosY, 0.75f);
  EXPECT_EQ(shake->shake_state(), Shake::Shake_State::Stop);
  crash.OnTownHallCrash({0.5f, 0.5f}, 1.5f, true);
  EXPECT_EQ(shake->shake_state(), Shake::Shake_State::Start);
  EXPECT_TRUE(motion->enabled());
  // 2 s outlasts both the 1.5 s shake and the 1.5 s blur fade begun by the second crash.
  Frames(100);
  EXPECT_EQ(shake->shake_state(), Shake::Shake_State::Stop);
  EXPECT_FALSE(blur->enabled());
}

}  // namespace
}  // namespace uitest
