// A notice as drawn through its show clip: half-way through its appearing
// it is between nothing and its full look (scaled past its size by the
// clip's overshoot, half faded in), then shown whole, then gone.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "support/ScreenDriver.h"
#include "ui/framework/notice/NoticeSamples.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/notice/UIInform_Item.h"
#include "ui/prompts/PromptFixture.h"

namespace uitest {
namespace {

uint32_t Channel(uint32_t rgb, int shift) { return (rgb >> shift) & 0xFFu; }

TEST_F(PromptTest, ANoticeHalfWayThroughItsShowClipIsDrawnBetweenNothingAndItsFullLook) {
  screen_test::ScreenDriver ui(engine);
  ui.Step();
  const auto before = ui.Capture();
  inform->Single(UIInform::Type_Info, "Saved");
  ASSERT_EQ(Notices().size(), 1u);
  UIInform_Item* notice = Notices()[0];
  const float half = NoticeSamples::kAppearLength / 2;
  ASSERT_TRUE(ui.StepUntil([&] { return notice->animator()->stateTime() >= half - 1e-4f; }, 50));
  const float alpha = notice->GetComponent<engine::CanvasGroup>()->alpha();
  const float scale = notice->transform().localScale().x;
  // The frame's time is a step past the half.
  EXPECT_NEAR(alpha, notice->animator()->stateTime() / NoticeSamples::kAppearLength, 1e-4f);
  EXPECT_NEAR(alpha, 0.5f, 0.05f);
  EXPECT_GT(scale, 1.0f) << "the back curve overshoots half-way";
  EXPECT_LT(scale, 1.1f);
  const auto middle = ui.Capture();
  ui.Save(*middle, "notice_half_way_through_show");
  ui.StepUntil([&] { return notice->animator()->stateTime() >= 1.0f; }, 100);
  EXPECT_EQ(notice->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
  EXPECT_EQ(notice->transform().localScale().x, 1.0f);
  const auto whole = ui.Capture();
  ui.Save(*whole, "notice_shown");
  // Beside the box's centre: its colour between the ground and its own, as
  // far along as the fade is.
  const Vector2f centre = ui.Centre(*notice->gameObject()->GetChild(0));
  const int x = static_cast<int>(centre.x * 0.5f) - 100, y = static_cast<int>((1920 - centre.y) * 0.5f);
  const uint32_t ground = before->RgbAt(x, y), full = whole->RgbAt(x, y), mid = middle->RgbAt(x, y);
  ASSERT_NE(ground, full);
  for (int shift : {16, 8, 0}) {
    const double expected = Channel(ground, shift) * (1.0 - alpha) + Channel(full, shift) * alpha;
    EXPECT_NEAR(Channel(mid, shift), expected, 4.0) << "channel " << shift;
  }
  ui.StepUntil([&] { return Notices().empty(); }, 150);
}

}  // namespace
}  // namespace uitest
