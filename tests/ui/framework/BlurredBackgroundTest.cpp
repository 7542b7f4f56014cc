// The blurred snapshot behind popups: half the screen, two blur passes,
// temporaries handed back, one kept texture per background.

#include <gtest/gtest.h>

#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/ui/graphics/RawImage.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"

namespace uitest {
namespace {

using engine::RenderTextures;

class BlurredBackgroundTest : public PopupTest {
 protected:
  void SetUp() override {
    // Both sides are odd, so the expected 540 by 960 also shows that halving drops the remainder.
    // This comes before the base SetUp because that builds the UI root from the screen size.
    engine.screen() = {1081, 1921};
    PopupTest::SetUp();
    engine.CreateGameObject("camera")->AddComponent<engine::Camera>()->set_main(true);
    // Cleared last, so the render and blit counts in a test start from zero.
    RenderTextures::ClearRecord();
  }
};

TEST_F(BlurredBackgroundTest, ASnapshotIsHalfTheScreenBlurredTwice) {
  UIPopup* p = Open(UIPopupRoot::BuiltInType::Ok);
  const auto& snapshot = p->background->screen_textue_backup();
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->width(), 540);
  EXPECT_EQ(snapshot->height(), 960);
  EXPECT_EQ(RenderTextures::liveTemporaries(), 0);
  EXPECT_EQ(RenderTextures::cameraRenders(), 1);
  const auto& blits = RenderTextures::blits();
  // Two rounds of pass 2 then pass 3, and a last blit with pass -1 that lands in the kept
  // snapshot. Entry 2 opens the second round, hence its wider offset of 2 and -2.
  ASSERT_EQ(blits.size(), 5u);
  const int passes[] = {2, 3, 2, 3, -1};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(blits[i].pass, passes[i]) << i;
  EXPECT_EQ(blits[2].parameter.x, 2.0f);
  EXPECT_EQ(blits[2].parameter.y, -2.0f);
  EXPECT_EQ(blits.back().target, snapshot.get());
  const auto* raw = p->background->GetComponent<engine::RawImage>();
  EXPECT_EQ(raw->texture(), snapshot);
  EXPECT_FLOAT_EQ(raw->color().a, 0.6f);
}

TEST_F(BlurredBackgroundTest, EachPopupHoldsItsOwnAndHidingReleasesOnlyThat) {
  UIPopup* lower = Open(UIPopupRoot::BuiltInType::Ok);
  UIPopup* upper = Open(UIPopupRoot::BuiltInType::Ok);
  // Held here so that alive() can still be asked after the popup has let its texture go.
  const auto lower_snapshot = lower->background->screen_textue_backup();
  const auto upper_snapshot = upper->background->screen_textue_backup();
  ASSERT_NE(lower_snapshot, upper_snapshot);
  Settle();
  Back();
  Settle();
  EXPECT_FALSE(upper_snapshot->alive());
  EXPECT_TRUE(lower_snapshot->alive());
  EXPECT_EQ(lower->background->screen_textue_backup(), lower_snapshot);
}

// PushTurnOn hides the screen and Show_UI brings it back. After SetDontDisable the hide keeps the
// snapshot, so the return renders nothing; after SetDisable the hide drops it, so the return costs
// exactly one more camera render.
TEST_F(BlurredBackgroundTest, AKeptSnapshotSurvivesAHideAndTheTurnOnStackTakesNoNewOne) {
  engine::GameObject* screen = engine.CreateGameObject("screen", ui_root);
  auto* base = screen->AddComponent<UIBase>();
  auto* blur = engine.CreateGameObject("blur", screen)->AddComponent<UIBlurredBackground>();
  blur->SnapScreen();
  const auto snapshot = blur->screen_textue_backup();
  blur->SetDontDisable();
  base->PushTurnOn();
  const int renders = RenderTextures::cameraRenders();
  TurnOnManager::Show_UI();
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_EQ(RenderTextures::cameraRenders(), renders);
  EXPECT_EQ(blur->screen_textue_backup(), snapshot);
  EXPECT_TRUE(snapshot->alive());

  // Released for good: a screen that comes back snaps again.
  blur->SetDisable();
  base->PushTurnOn();
  EXPECT_EQ(blur->screen_textue_backup(), nullptr);
  TurnOnManager::Show_UI();
  EXPECT_EQ(RenderTextures::cameraRenders(), renders + 1);
}

TEST_F(BlurredBackgroundTest, TheTextureBeingDrawnIntoIsKeptWhenHidden) {
  engine::GameObject* o = engine.CreateGameObject("blur", ui_root);
  auto* blur = o->AddComponent<UIBlurredBackground>();
  blur->SnapScreen();
  const auto snapshot = blur->screen_textue_backup();
  // The snapshot is made the current render target for the length of the hide. The image lets go
  // of it, but the texture itself is neither released nor forgotten, and the next SnapScreen fills
  // the same one.
  RenderTextures::SetActive(snapshot.get());
  o->SetActive(false);
  // The active target is shared state, so it is reset before anything else draws.
  RenderTextures::SetActive(nullptr);
  EXPECT_EQ(o->GetComponent<engine::RawImage>()->texture(), nullptr);
  EXPECT_EQ(blur->screen_textue_backup(), snapshot);  // kept for the next snapshot
  EXPECT_TRUE(snapshot->alive());
  o->SetActive(true);
  blur->SnapScreen();
  EXPECT_EQ(blur->screen_textue_backup(), snapshot);
}

}  // namespace
}  // namespace uitest
