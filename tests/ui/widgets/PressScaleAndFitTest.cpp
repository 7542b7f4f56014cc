// The aspect correction of narrow screens, the press scale of buttons,
// outlines on low-memory devices and the content size fitter.

#include "engine/app/DeviceState.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/text/QOutline.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/framework/widgets/layout/CorrectAspectRatio.h"
#include "ui/framework/widgets/layout/QContentSizeFitter.h"

namespace uitest {
namespace {

using Fit = RTS::UI::QContentSizeFitter;

// Builds widgets on a simulated screen and compares their scales and sizes after they are enabled,
// pressed or laid out. The aspect correction goes by the screen size at the time of the call, so
// tests set the size before they enable a widget or reset its scale. Components that read their
// settings on being enabled are added to an inactive object, set up and then switched on. Scales
// are compared with a small tolerance, as they come out of multiplications and tweens.
void ExpectScale(Vector3f got, Vector3f want) {
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
  EXPECT_NEAR(got.z, want.z, 1e-5f);
}

class WidgetTest : public PopupTest {
 protected:
  void TearDown() override {
    // The memory size is static and would carry over into later tests, where outlines would stay
    // off.
    engine::DeviceState::SetSystemMemorySize(4096);
    PopupTest::TearDown();
  }
  // A tappable button in the middle of the screen, made while the screen
  // has its test size.
  QButton* Button(engine::GameObject* parent = nullptr) {
    engine::GameObject* o = engine.CreateGameObject("QButton", parent != nullptr ? parent : ui_root);
    o->AddComponent<engine::RectTransform>()->SetSize({300, 100});
    // Needed for the simulated touch to hit the button.
    o->AddComponent<engine::RaycastTarget>();
    o->AddComponent<engine::Image>();
    return o->AddComponent<QButton>();
  }
};

TEST_F(WidgetTest, OnlyNarrowScreensCorrectMarkedElements) {
  struct Case {
    int width, height;
    float scale;
  };
  // The last two sizes enclose the limit: 1080 / 1928 is 0.5602 and is left alone, 1080 / 1929 is
  // 0.5599 and is corrected.
  for (const Case c : {Case{1080, 1920, 1.0f}, Case{1080, 2160, 0.9f}, Case{1080, 1928, 1.0f}, Case{1080, 1929, 0.9f}}) {
    engine.screen() = {c.width, c.height};
    engine::GameObject* o = engine.CreateGameObject("Marked", ui_root);
    // Off while the component is added, so the factor is already set when it is first enabled.
    o->SetActive(false);
    auto* aspect = o->AddComponent<CorrectAspectRatio>();
    aspect->correct_aspect_ratio = 0.9f;
    o->SetActive(true);
    ExpectScale(o->transform().localScale(), {c.scale, c.scale, c.scale});
    // Enabled again, it scales from the unscaled scale, not again.
    o->SetActive(false);
    o->SetActive(true);
    ExpectScale(o->transform().localScale(), {c.scale, c.scale, c.scale});
  }
}

TEST_F(WidgetTest, TheRestingScaleOfAPopupButtonFollowsItsAnimationOnNarrowScreens) {
  engine.screen() = {1080, 2160};
  engine::GameObject* o = engine.CreateGameObject("PopupButton", ui_root);
  o->SetActive(false);
  auto* popup = o->AddComponent<PopupAnimation>();
  popup->open_verodIo = {1.2f, 1.2f, 1.0f};
  popup->correct_aspect_ratio = 0.9f;
  auto* button = o->AddComponent<QButton>();
  o->SetActive(true);
  ExpectScale(button->ori_scale(), {1.2f, 1.2f, 1.0f});  // at creation
  // At creation the resting scale is the popup's opening scale; the reset replaces it by the
  // correction factor, since this screen is narrow.
  button->ResetOriScale();
  ExpectScale(button->ori_scale(), {0.9f, 0.9f, 0.9f});
  // The pressed scale is 0.98 of the resting one: 0.9 * 0.98 = 0.882.
  ExpectScale(button->down_scale, {0.882f, 0.882f, 0.882f});
  // Mirrors x only, in both scales, so a press does not turn a mirrored button round.
  button->FilpScale();
  ExpectScale(button->ori_scale(), {-0.9f, 0.9f, 0.9f});
  ExpectScale(button->down_scale, {-0.882f, 0.882f, 0.882f});
}

TEST_F(WidgetTest, AnAspectCorrectedButtonRestsAtTheFactorItself) {
  engine.screen() = {1080, 2160};
  QButton* button = Button();
  button->transform().SetLocalScale({2, 2, 2});
  button->gameObject()->AddComponent<CorrectAspectRatio>()->correct_aspect_ratio = 0.8f;
  button->ResetOriScale();
  // The factor replaces the scale of 2 and is not multiplied with it, which would give 1.6.
  ExpectScale(button->ori_scale(), {0.8f, 0.8f, 0.8f});
  // Elsewhere the rectangle's current scale.
  engine.screen() = {1080, 1920};
  button->ResetOriScale();
  ExpectScale(button->ori_scale(), {2, 2, 2});
}

TEST_F(WidgetTest, APressShrinksTheButtonAndTheReleaseSpringsBackWithAnOvershoot) {
  QButton* button = Button();
  engine.input().BeginTouch(1, Centre(*button->gameObject()));
  Frames(1);
  EXPECT_TRUE(button->pressed());
  Frames(6);  // 0.12 s: the press tween of 0.1 s is done
  ExpectScale(button->transform().localScale(), {0.98f, 0.98f, 0.98f});
  engine.input().EndTouch(1);
  float peak = 0.0f;
  for (int i = 0; i < 12; ++i) {
    Frames(1);
    // The spring ends at exactly 1, so the overshoot can only be seen by keeping the highest value
    // on the way.
    peak = std::max(peak, button->transform().localScale().x);
  }
  EXPECT_GT(peak, 1.0f);  // the spring overshoots
  ExpectScale(button->transform().localScale(), {1, 1, 1});
  EXPECT_FALSE(button->pressed());
}

TEST_F(WidgetTest, AButtonDisabledWhilePressedKeepsItsPressedScaleUntilHighlighted) {
  QButton* button = Button();
  engine.input().BeginTouch(1, Centre(*button->gameObject()));
  // 0.16 s, longer than the press tween of 0.1 s, so the button has fully shrunk before it is
  // disabled.
  Frames(8);
  button->set_interactable(false);
  engine.input().EndTouch(1);
  // Long enough for a spring back to have finished, had the release started one.
  Frames(15);
  ExpectScale(button->transform().localScale(), {0.98f, 0.98f, 0.98f});
  button->set_interactable(true);
  // Enabling the button is followed by a highlight because that change of state is what starts the
  // spring.
  button->OnPointerEnter();  // highlighted: it springs back
  Frames(15);
  ExpectScale(button->transform().localScale(), {1, 1, 1});
}

TEST_F(WidgetTest, OutlinesSwitchOffAtOrBelow1024MegabytesUnlessTheyMustStay) {
  struct Case {
    int mb;
    bool must;
    bool shown;
  };
  for (const Case c : {Case{1024, false, false}, Case{1025, false, true}, Case{1024, true, true}, Case{512, false, false}}) {
    // Set before the object is switched on, since the outline decides when it is enabled.
    engine::DeviceState::SetSystemMemorySize(c.mb);
    engine::GameObject* o = engine.CreateGameObject("Outlined", ui_root);
    o->SetActive(false);
    auto* outline = o->AddComponent<QOutline>();
    outline->must_active = c.must;
    o->SetActive(true);
    // The component is switched off, not its object, so the graphic itself stays visible.
    EXPECT_EQ(outline->enabled(), c.shown) << c.mb << " MB";
  }
}

// Content with fixed sizes for the fitter to read.
class FixedContent : public engine::Component, public engine::ILayoutElement {
 public:
  float min = 0, preferred = 0;
  // The axis is ignored: both axes report the same size, and the fitter's mode decides which one
  // is used.
  float GetMinSize(int) const override { return min; }
  float GetPreferredSize(int) const override { return preferred; }
};

TEST_F(WidgetTest, TheFitterTakesThePreferredSizeUpToItsMaximumAndTheMinimumUnbounded) {
  struct Case {
    Fit::FitMode mode;
    float max;
    float width;
  };
  // The content asks for 420 and needs at least 150. A maximum of 300 cuts the 420, and a maximum
  // of 0 means no limit. The minimum size is not cut by a maximum of 100, and an unconstrained
  // axis keeps the 50 it had.
  const Case cases[] = {{Fit::FitMode::PreferredSize, 300, 300},
                        {Fit::FitMode::PreferredSize, 0, 420},
                        {Fit::FitMode::MinSize, 100, 150},
                        {Fit::FitMode::Unconstrained, 300, 50}};
  for (const Case& c : cases) {
    engine::GameObject* o = engine.CreateGameObject("Fitted", ui_root);
    o->AddComponent<engine::RectTransform>()->SetSize({50, 40});
    auto* content = o->AddComponent<FixedContent>();
    content->min = 150;
    content->preferred = 420;
    auto* fitter = o->AddComponent<Fit>();
    fitter->set_horizontalFit(c.mode);
    fitter->set_horizontalMax(c.max);
    // Runs the layout at once, so no frame is needed before the size is read.
    engine::LayoutRebuilder::Rebuild();
    EXPECT_EQ(fitter->rectTransform()->size().x, c.width);
    EXPECT_EQ(fitter->rectTransform()->size().y, 40.0f);  // the other axis is left alone
  }
}

TEST_F(WidgetTest, TheFitterMarksItsLayoutOnlyWhenASettingChanges) {
  engine::GameObject* o = engine.CreateGameObject("Fitted", ui_root);
  o->AddComponent<engine::RectTransform>();
  auto* fitter = o->AddComponent<Fit>();
  engine::LayoutRebuilder::Rebuild();
  // Creating the fitter marks the layout too. Those marks are worked off and the count set to
  // zero, so only the changes below are counted.
  engine::LayoutRebuilder::ResetMarkCount();
  fitter->set_horizontalMax(300);
  // The same value again is no change and adds no mark.
  fitter->set_horizontalMax(300);
  EXPECT_EQ(engine::LayoutRebuilder::markCount(), 1);
  fitter->set_verticalFit(Fit::FitMode::MinSize);
  EXPECT_EQ(engine::LayoutRebuilder::markCount(), 2);
  // An inactive fitter marks nothing on a change; disabling always marks.
  o->SetActive(false);
  EXPECT_EQ(engine::LayoutRebuilder::markCount(), 3);
  fitter->set_horizontalMax(10);
  EXPECT_EQ(engine::LayoutRebuilder::markCount(), 3);
  // Works off the marks still pending, so that none is left for the next test.
  engine::LayoutRebuilder::Rebuild();
}

// A wrapping text's height depends on its width: a fitter of the height
// fits again when the width changes, in the next layout pass.
TEST_F(WidgetTest, TheFitterFollowsAResizeOfItsRectangle) {
  engine::GameObject* o = engine.CreateGameObject("Caption", ui_root);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSize({100, 10});
  auto* text = o->AddComponent<engine::Text>();
  text->set_fontSize(20);  // measured without a face: 10 wide a character, 20 a line
  // Each word is 40 wide and two with their space are 90: a width of 100 holds two words a line, 2
  // * 20 = 40 high, and a width of 50 holds one, 4 * 20 = 80 high.
  text->set_text("aaaa bbbb cccc dddd");
  o->AddComponent<Fit>()->set_verticalFit(Fit::FitMode::PreferredSize);
  Frames(1);
  EXPECT_EQ(rect->size(), (Vector2f{100, 40})) << "two lines";
  // Passes the present height on, so only the width changes and the new height has to come from
  // the fitter.
  rect->SetSize({50, rect->size().y});
  Frames(1);
  EXPECT_EQ(rect->size(), (Vector2f{50, 80})) << "a word a line";
  Frames(1);
  EXPECT_EQ(rect->size(), (Vector2f{50, 80})) << "its own fitting asks for no further pass";
}

}  // namespace
}  // namespace uitest
