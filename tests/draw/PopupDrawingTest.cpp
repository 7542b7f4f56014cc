// The sample popups drawn offscreen once they have opened: the title and
// the text are lit inside their own rectangles, and the buttons show the
// faces their kind gives them. The screen lock is an invisible blocker
// over the whole screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/draw/DrawColor.h"
#include "engine/draw/PlaceholderArt.h"
#include "engine/draw/Screenshot.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/popup/UIPopup_Button.h"

namespace {

constexpr float kScale = 0.5f;
constexpr uint32_t kWhite = 0xFFFFFF;  // the labels' colour

uint32_t Rgb(engine::Color c) {
  const SDL_Color s = engine::ToSdl(c);
  return (uint32_t{s.r} << 16) | (uint32_t{s.g} << 8) | s.b;
}

// A rectangle in output pixels, y down, past-the-end on the right and bottom.
struct Box {
  int x0, y0, x1, y1;
  bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

class PopupDrawingTest : public uitest::PopupTest {
 protected:
  std::unique_ptr<engine::Screenshot> Shot() {
    engine::DrawOptions options;
    options.scale = kScale;
    std::string error;
    auto shot = engine::Screenshot::Create(engine, options, error);
    EXPECT_NE(shot, nullptr) << error;
    if (shot != nullptr) shot->Capture(engine);
    return shot;
  }
  // An object's rectangle as drawn.
  Box BoxOf(const engine::GameObject& o) const {
    const auto c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
    const float h = static_cast<float>(engine.screen().height);
    const auto px = [](float v) { return static_cast<int>(std::lround(v * kScale)); };
    return {px(c[0].x), px(h - c[2].y), px(c[2].x), px(h - c[0].y)};
  }
  static int Count(const engine::Screenshot& shot, const Box& box, uint32_t rgb) {
    int n = 0;
    for (int y = std::max(box.y0, 0); y < std::min(box.y1, shot.surface()->h); ++y) {
      for (int x = std::max(box.x0, 0); x < std::min(box.x1, shot.surface()->w); ++x) n += shot.RgbAt(x, y) == rgb;
    }
    return n;
  }
  // The colour a button's face shows at a corner, clear of its label.
  uint32_t FaceAt(const engine::Screenshot& shot, const UIPopup_Button& b) const {
    const Box box = BoxOf(*b.gameObject());
    return shot.RgbAt(box.x1 - 3, box.y0 + 2);
  }
};

TEST_F(PopupDrawingTest, AnOkPopupShowsItsTitleAndTextInTheirRectanglesAndOneButton) {
  UIPopup* popup = Open(UIPopupRoot::BuiltInType::Ok, "Notice");
  Settle();
  auto shot = Shot();
  ASSERT_NE(shot, nullptr);
  std::string error;
  EXPECT_TRUE(shot->Save(std::filesystem::temp_directory_path() / "popup_ok.png", error)) << error;

  const Box title = BoxOf(*popup->text_title->gameObject());
  const Box desc = BoxOf(*popup->text_desc->gameObject());
  EXPECT_GT(Count(*shot, title, kWhite), 0) << "the title is drawn";
  EXPECT_GT(Count(*shot, desc, kWhite), 0) << "the text is drawn";
  // The panel around them is its own colour, apart from the labels and the
  // buttons: no text spills out of its rectangle.
  ASSERT_EQ(popup->button_list.size(), 1u);
  const Box button = BoxOf(*popup->button_list[0]->gameObject());
  const Box panel = BoxOf(*popup->popup_animation->target_ui);
  EXPECT_NEAR((panel.x0 + panel.x1) / 2, shot->surface()->w / 2, 1) << "the popup opens at the screen's centre";
  EXPECT_NEAR((panel.y0 + panel.y1) / 2, shot->surface()->h / 2, 1);
  ASSERT_TRUE(panel.x0 >= 0 && panel.y0 >= 0 && panel.x1 <= shot->surface()->w && panel.y1 <= shot->surface()->h);
  for (int y = panel.y0; y < panel.y1; ++y) {
    for (int x = panel.x0; x < panel.x1; ++x) {
      if (title.Contains(x, y) || desc.Contains(x, y) || button.Contains(x, y)) continue;
      ASSERT_EQ(shot->RgbAt(x, y), Rgb(engine::PlaceholderArt::ColorOf("popup_panel"))) << x << "," << y;
    }
  }
  EXPECT_EQ(FaceAt(*shot, *popup->button_list[0]),
            Rgb(engine::PlaceholderArt::ColorOf(popup->button_list[0]->button_image->sprite())));
  // Its label is lit (small, so blended with the face), and nothing else is
  // on a plain button: no icon, no count.
  const uint32_t face = FaceAt(*shot, *popup->button_list[0]);
  const Box label = BoxOf(*popup->button_list[0]->button_text->gameObject());
  const auto off_face = [&](const Box& b) { return (b.x1 - b.x0) * (b.y1 - b.y0) - Count(*shot, b, face); };
  EXPECT_GT(off_face(label), 0) << "its label";
  EXPECT_EQ(off_face(button), off_face(label)) << "only the label is drawn on the face";
}

TEST_F(PopupDrawingTest, AYesNoPopupShowsTwoFaces) {
  UIPopup* popup = Open(UIPopupRoot::BuiltInType::YesNo);
  Settle();
  auto shot = Shot();
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(popup->button_list.size(), 2u);
  std::vector<uint32_t> shown;
  for (const UIPopup_Button* b : popup->button_list) {
    shown.push_back(FaceAt(*shot, *b));
    EXPECT_EQ(shown.back(), Rgb(engine::PlaceholderArt::ColorOf(b->button_image->sprite())));
  }
  EXPECT_NE(shown[0], shown[1]) << "yes and no wear different faces";
}

TEST_F(PopupDrawingTest, TheLockCoversTheScreenUnseen) {
  engine::GameObject* lock = PopupSamples::BuildScreenLock(*ui_root);
  UISingletonBase::InitSingletons(*ui_root);
  UIPopup* popup = Open(UIPopupRoot::BuiltInType::Ok);
  Settle();
  auto open = Shot();
  ASSERT_NE(open, nullptr);
  lock->GetComponent<UIScreenLock>()->Show();
  auto locked = Shot();
  ASSERT_NE(locked, nullptr);

  const Box box = BoxOf(*lock);
  EXPECT_EQ(std::tie(box.x0, box.y0, box.x1, box.y1),
            std::make_tuple(0, 0, locked->surface()->w, locked->surface()->h));
  int changed = 0;
  for (int y = 0; y < locked->surface()->h; ++y) {
    for (int x = 0; x < locked->surface()->w; ++x) changed += locked->RgbAt(x, y) != open->RgbAt(x, y);
  }
  EXPECT_EQ(changed, 0) << "the blocker draws nothing";

  // What is drawn under it takes no taps until it is gone.
  engine::GameObject* ok = popup->button_list.at(0)->gameObject();
  Tap(*ok);
  Settle();
  EXPECT_TRUE(log.empty());
  lock->GetComponent<UIScreenLock>()->Hide();
  Tap(*ok);
  Settle();
  EXPECT_EQ(log, std::vector<std::string>{"confirm"});
}

}  // namespace
