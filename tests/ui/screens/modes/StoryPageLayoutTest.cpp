// The story page's frame on tall screens: below a width-to-height ratio of
// 0.56 it grows with its text up to its largest height and its parts rise
// with it; on a 9:16 screen it keeps its fixed layout.

#include <algorithm>
#include <string>

#include "ui/framework/PopupTestFixture.h"
#include "engine/ui/text/Text.h"
#include "ui/screens/modes/story/StorySamples.h"
#include "ui/screens/modes/story/UIStoryPage.h"

namespace {

class StoryPageLayoutTest : public uitest::PopupTest {
 protected:
  UIStoryPage* Build(int width, int height) {
    engine.screen().width = width;
    engine.screen().height = height;
    UIStoryPage* page = StorySamples::BuildStoryPage(*ui_root);
    page->InitSingleton();
    return page;
  }
  static std::string Lines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "A line of the story that fills the page.\n";
    return text;
  }
};

TEST_F(StoryPageLayoutTest, ANineBySixteenScreenKeepsTheFixedFrame) {
  UIStoryPage* page = Build(1080, 1920);
  EXPECT_FALSE(page->dynamic_size());
  page->Setup_text("Title", Lines(40), UIStoryPage::kChallengePage);
  page->Show();
  EXPECT_FLOAT_EQ(page->base_product_size(), page->base_init_size_y);
  EXPECT_FLOAT_EQ(page->info_root_product_size(), 359.0f) << "no sub-title";
  EXPECT_FLOAT_EQ(page->parts_raised_by(), 0.0f);
}

TEST_F(StoryPageLayoutTest, ATallScreenSizesTheFrameToItsText) {
  UIStoryPage* page = Build(1080, 2220);
  ASSERT_TRUE(page->dynamic_size());
  const float s = 200.0f;  // no sub-title
  // A short text: the initial frame; a longer one: the frame grows and rises
  // up to 70; one past the largest frame: the largest, raised 35.
  page->Setup_text("Title", Lines(1), UIStoryPage::kChallengePage);
  page->Show();
  EXPECT_FLOAT_EQ(page->base_product_size(), page->base_init_size_y);
  EXPECT_FLOAT_EQ(page->text_area_y(), page->base_init_size_y - s - 64.0f);
  EXPECT_FLOAT_EQ(page->parts_raised_by(), 0.0f);

  page->Setup_text("Title", Lines(60), UIStoryPage::kChallengePage);
  page->Show();
  EXPECT_FLOAT_EQ(page->base_product_size(), page->base_max_size_y);
  EXPECT_FLOAT_EQ(page->text_area_y(), page->base_max_size_y - s - 64.0f);
  EXPECT_FLOAT_EQ(page->parts_raised_by(), 35.0f);

  // Between the two: as many lines as end just past the initial frame.
  for (int n = 2; n < 60; ++n) {
    page->Setup_text("Title", Lines(n), UIStoryPage::kChallengePage);
    page->Show();
    if (page->base_product_size() == page->base_init_size_y) continue;
    ASSERT_LT(page->base_product_size(), page->base_max_size_y) << n << " lines";
    const float h = page->text_area_y();
    EXPECT_FLOAT_EQ(page->base_product_size(), s + h + 64.0f);
    EXPECT_FLOAT_EQ(page->parts_raised_by(), std::min((s + h + 64.0f - page->base_init_size_y) * 0.5f, 70.0f));
    return;
  }
  FAIL() << "no text length between the initial and the largest frame";
}

}  // namespace
