// Notices, prompts, the country list and a held button drawn offscreen: the
// texts are lit where they belong and a held button is drawn 2% narrower.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/draw/DrawColor.h"
#include "engine/draw/PlaceholderArt.h"
#include "engine/draw/Screenshot.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/select/SelectPopupSamples.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/select/UISelectPopup_Item.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/framework/widgets/layout/QContentSizeFitter.h"
#include "ui/prompts/PromptFixture.h"

namespace {

// Draws notices, prompts, the country list, a button and a fitted text offscreen at half size,
// then judges the result by counting pixels. Each test builds its interface, lets frames pass so
// that animations and layout come to rest, and only then captures. World rectangles are turned
// into output pixels to know where to look. Text counts as drawn when its box holds pixels unlike
// its corner, and a button's width is its longest run of pixels unlike the background.
constexpr float kScale = 0.5f;

// Packs a colour as 0xRRGGBB, the form RgbAt is compared in; alpha is dropped.
uint32_t Rgb(engine::Color c) {
  const SDL_Color s = engine::ToSdl(c);
  return (uint32_t{s.r} << 16) | (uint32_t{s.g} << 8) | s.b;
}

// In output pixels with y down; x1 and y1 lie one past the end, as the loops over it expect.
struct Box {
  int x0, y0, x1, y1;
};

class PromptDrawingTest : public uitest::PromptTest {
 protected:
  // Gives null, with a test failure already noted, when no screenshot can be made, so callers must
  // check before use. The picture also goes to the temp folder under the given name; failing to
  // save it fails the test but still returns the shot.
  std::unique_ptr<engine::Screenshot> Shot(const std::string& file) {
    engine::DrawOptions options;
    options.scale = kScale;
    std::string error;
    auto shot = engine::Screenshot::Create(engine, options, error);
    EXPECT_NE(shot, nullptr) << error;
    if (shot == nullptr) return nullptr;
    shot->Capture(engine);
    EXPECT_TRUE(shot->Save(std::filesystem::temp_directory_path() / file, error)) << error;
    return shot;
  }
  Box BoxOf(const engine::GameObject& o) const {
    const auto c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
    const float h = static_cast<float>(engine.screen().height);
    const auto px = [](float v) { return static_cast<int>(std::lround(v * kScale)); };
    // World y runs up and picture y down, so the top comes from the upper corner c[2] and the
    // bottom from c[0]. On a screen 1920 high, corners (340, 900) and (740, 1020) become x 170 to
    // 370 and y 450 to 510.
    return {px(c[0].x), px(h - c[2].y), px(c[2].x), px(h - c[0].y)};
  }
  // Pixels of the box that differ from the colour at its top-left corner.
  static int Lit(const engine::Screenshot& shot, const Box& b) {
    // Works only while the corner pixel is bare ground: a glyph covering it would turn the count
    // around.
    const uint32_t ground = shot.RgbAt(std::max(b.x0, 0), std::max(b.y0, 0));
    int n = 0;
    for (int y = std::max(b.y0, 0); y < std::min(b.y1, shot.surface()->h); ++y) {
      for (int x = std::max(b.x0, 0); x < std::min(b.x1, shot.surface()->w); ++x) n += shot.RgbAt(x, y) != ground;
    }
    return n;
  }
  // The longest run along a row of pixels that are not the background's
  // (a pressed face is drawn darker).
  static int RunOf(const engine::Screenshot& shot, int y) {
    // The row's leftmost pixel stands for the background, so the measured object must not reach
    // the left edge.
    const uint32_t ground = shot.RgbAt(0, y);
    int best = 0, run = 0;
    for (int x = 0; x < shot.surface()->w; ++x) {
      // One background pixel ends the run, so separate objects on the row are not added together.
      run = shot.RgbAt(x, y) != ground ? run + 1 : 0;
      best = std::max(best, run);
    }
    return best;
  }
};

TEST_F(PromptDrawingTest, AWarningNoticeOverAnUpdatePromptReads) {
  UseUIStrings({{"REQUEST_UPDATE_SERVER_TITLE_1000", "Update available"},
                {"REQUEST_UPDATE_SERVER_DESC_1000", "A newer version of the game is ready in the store."},
                {"REQUEST_UPDATE_SERVER_BUTTON_1000", "Update"}});
  // The code 1000 matches the ending of the string keys set above.
  UIPopup* prompt = popups->SpanwPopupInduceUpdates(1000, UIPopupRoot::InduceUpdatesType::NetCall);
  ASSERT_NE(prompt, nullptr);
  Settle();
  inform->gameObject()->SetAsLastSibling();  // notices lie over every screen
  inform->Single(UIInform::Type_Warn, "Not enough rubies");
  Frames(20);  // past the notice's appearing
  auto shot = Shot("notice_over_prompt.png");
  ASSERT_NE(shot, nullptr);
  UIInform_Item* notice = inform->Find("Not enough rubies");
  ASSERT_NE(notice, nullptr);
  const Box text = BoxOf(*notice->text->gameObject());
  // Only exact matches count: the glyphs' smoothed edges blend with what is behind them and are
  // left out.
  int warn = 0;
  for (int y = text.y0; y < text.y1; ++y) {
    for (int x = text.x0; x < text.x1; ++x) warn += shot->RgbAt(x, y) == Rgb(inform->warn_color_title);
  }
  EXPECT_GT(warn, 0) << "the notice's text in the warning colour";
  EXPECT_GT(Lit(*shot, BoxOf(*prompt->text_title->gameObject())), 0);
  EXPECT_GT(Lit(*shot, BoxOf(*prompt->text_desc->gameObject())), 0);
}

TEST_F(PromptDrawingTest, TheCountryListShowsItsRowNames) {
  UseUIStrings({{"GUILD_CREATE_REGION_TITLE", "Choose your country"}});
  reftest::LoadTables({{"RefCountryName", uitest::ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefCountryName.json")}});
  UISelectPopup* select = SelectPopupSamples::BuildSelectPopup(*ui_root);
  select->InitSingleton();
  select->InitUserData();
  select->SetCurrentCC("KR");
  select->Show(UISelectPopup::PopupType::Select_CC_Change);
  Frames(2);
  auto shot = Shot("country_list_rows.png");
  ASSERT_NE(shot, nullptr);
  int rows = 0;
  for (engine::GameObject* cell : select->loop_scroll_rect->cells()) {
    // The list may keep cells that are switched off; these show no row.
    if (!cell->activeSelf()) continue;
    auto* item = cell->GetComponent<UISelectPopup_Item>();
    EXPECT_FALSE(item->txt_item->text().empty());
    EXPECT_GT(Lit(*shot, BoxOf(*item->txt_item->gameObject())), 0) << item->txt_item->text();
    ++rows;
  }
  // Without this the loop would also pass on a list with no active rows.
  EXPECT_GE(rows, 6);
}

TEST_F(PromptDrawingTest, AHeldButtonIsDrawnTwoPercentNarrower) {
  // The button gets no label, so a row through its middle crosses nothing but its face.
  engine::GameObject* o = engine.CreateGameObject("Held", ui_root);
  o->AddComponent<engine::RectTransform>()->SetSize({400, 120});
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_sprite("button_face_confirm");
  o->AddComponent<QButton>();
  Frames(1);
  const Box box = BoxOf(*o);
  const int row = (box.y0 + box.y1) / 2;
  auto released = Shot("qbutton_released.png");
  ASSERT_NE(released, nullptr);
  const int wide = RunOf(*released, row);
  // Touches are in screen units, not the halved output pixels, and this one has to land on the
  // button.
  engine.input().BeginTouch(1, {540, 960});
  Frames(10);  // held past the press tween
  auto held = Shot("qbutton_held.png");
  ASSERT_NE(held, nullptr);
  const int narrow = RunOf(*held, row);
  // 400 units at a scale of 0.5.
  EXPECT_EQ(wide, 200);
  // 2% off 200 is 196 pixels; the tolerance is 1.2 pixels, so 195 to 197 pass and an unchanged 200
  // fails.
  EXPECT_NEAR(static_cast<double>(narrow) / wide, 0.98, 0.006);
  engine.input().EndTouch(1);
  Frames(1);
}

TEST_F(PromptDrawingTest, AFitterAroundATextTakesTheTextsDrawnWidth) {
  std::string error;
  auto face = engine::FontFace::Open(DEFAULT_FONT_FILE, error);
  ASSERT_NE(face, nullptr) << error;
  // The measuring face is shared by all layout, so it is put back to null below. No ASSERT may
  // come in between, as it would leave the test early and skip that.
  engine::LayoutUtility::SetMeasuringFace(face);
  engine::GameObject* o = engine.CreateGameObject("Fitted", ui_root);
  // The width of 10 is a start that none of the texts fits in, so a larger result shows that the
  // fitter has acted.
  o->AddComponent<engine::RectTransform>()->SetSize({10, 40});
  auto* text = o->AddComponent<engine::Text>();
  text->set_fontSize(25);
  auto* fitter = o->AddComponent<RTS::UI::QContentSizeFitter>();
  fitter->set_horizontalFit(RTS::UI::QContentSizeFitter::FitMode::PreferredSize);
  std::vector<float> widths;
  for (const char* s : {"Hi", "Not enough rubies", "Not enough rubies, gold or keys"}) {
    text->set_text(s);
    fitter->SetDirty();
    // Lays out at once, so each width can be read without running a frame.
    engine::LayoutRebuilder::Rebuild();
    widths.push_back(fitter->rectTransform()->size().x);
  }
  engine::LayoutUtility::SetMeasuringFace(nullptr);
  EXPECT_GT(widths[0], 10.0f);
  EXPECT_LT(widths[0], widths[1]);
  EXPECT_LT(widths[1], widths[2]);
  // The longest text has 31 characters, so its width must stay under 25 * 31 = 775.
  EXPECT_LT(widths[2], 25.0f * 31);  // glyphs narrower than their size
  // Drawn (at half size, where glyph sizes round), the text is in its box.
  Frames(1);
  auto shot = Shot("fitted_text.png");
  ASSERT_NE(shot, nullptr);
  EXPECT_GT(Lit(*shot, BoxOf(*o)), 0);
}

}  // namespace
