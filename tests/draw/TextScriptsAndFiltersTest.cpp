// Drawing what the interface asks beyond panels: Korean text (its glyphs
// from the Korean face, glyph by glyph beside the Latin ones), text
// outlines, the blurred backdrop behind a popup and the camera's radial
// blur. Each picture is saved under the build tree's screens/ for a look.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/draw/DrawContext.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/ScreenEffect.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/Outline.h"
#include "engine/ui/graphics/RawImage.h"
#include "support/ScreenDriver.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {

using screen_test::ScreenDriver;

class TextScriptsAndFiltersTest : public ::testing::Test {
 protected:
  TextScriptsAndFiltersTest() : ui(engine) {
    engine.screen() = {720, 1280};
    root = WidgetSamples::Rect("UI", nullptr, {360, 640}, {720, 1280});
  }
  // Output pixels (scale 0.5) lit other than `ground` in a region.
  static int Lit(const engine::Screenshot& shot, int x0, int y0, int x1, int y1, uint32_t ground) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += shot.RgbAt(x, y) != ground ? 1 : 0;
    }
    return n;
  }

  engine::Engine engine;
  ScreenDriver ui;
  engine::GameObject* root = nullptr;
};

TEST_F(TextScriptsAndFiltersTest, AKoreanLabelShowsItsLettersFromTheKoreanFaceGlyphByGlyph) {
  std::string error;
  auto plain = engine::FontFace::Open(DEFAULT_FONT_FILE, error);
  ASSERT_NE(plain, nullptr) << error;
  EXPECT_FALSE(plain->Metrics(40, U'전').present) << "the Latin face alone has no Hangul";
  auto face = engine::LoadFont(DEFAULT_FONT_FILE, error);
  ASSERT_NE(face, nullptr) << error;
  auto korean = engine::LoadFont(KOREAN_FONT_FILE, error, {});
  ASSERT_NE(korean, nullptr) << error;
  for (char32_t c : {U'전', U'투', U'시', U'작'}) {
    ASSERT_TRUE(face->Metrics(40, c).present);
    EXPECT_EQ(face->Metrics(40, c).advance, korean->Metrics(40, c).advance);
    EXPECT_FALSE(face->Coverage(40, c).empty());
  }
  EXPECT_EQ(face->Metrics(40, U'B').advance, plain->Metrics(40, U'B').advance) << "Latin stays the Latin face's";

  WidgetSamples::Panel("Board", root, {0, 0}, {680, 200}, {0.1f, 0.1f, 0.2f, 1});
  engine::Text* label = WidgetSamples::Label("Title", root, {0, 0}, {680, 200}, 80, "전투 시작 Go");
  ui.Step();
  auto shot = ui.Capture();
  ui.Save(*shot, "text_korean_label");
  // A missing glyph is an outlined box: its inside stays the board's colour.
  // Drawn, the Hangul fills its box with strokes: the label's left half
  // (the Korean letters) has many lit pixels in every glyph's column.
  const uint32_t board = shot->RgbAt(20, 640 / 2 - 40);
  std::vector<engine::PlacedGlyph> glyphs;
  engine::LayoutText(*face, label->text(), 40, engine::TextAnchor::MiddleCenter, {10, 270, 340, 100}, glyphs);
  ASSERT_EQ(glyphs.size(), 8u);  // four Hangul, two spaces, two Latin
  for (const engine::PlacedGlyph& g : glyphs) {
    if (g.code == U' ') continue;
    const int x0 = g.x + g.metrics.left, x1 = x0 + g.metrics.width;
    const int top = 640 - (g.y + g.metrics.top), bottom = top + g.metrics.height;
    const int lit = Lit(*shot, x0, top, x1, bottom, board);
    EXPECT_GT(lit, g.metrics.width * g.metrics.height / 8) << "glyph " << static_cast<uint32_t>(g.code);
    // A box would light only its frame: its middle row's inner pixels stay dark.
    const int row = (top + bottom) / 2;
    EXPECT_GT(Lit(*shot, x0 + 3, row - 2, x1 - 3, row + 3, board), 0) << static_cast<uint32_t>(g.code);
  }
}

// The lit pixels of a picture: how many, and the box they lie in.
struct Ink {
  int count = 0;
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};

template <typename Is>
Ink InkOf(const engine::Screenshot& shot, Is&& is) {
  Ink ink;
  for (int y = 0; y < shot.surface()->h; ++y) {
    for (int x = 0; x < shot.surface()->w; ++x) {
      if (!is(shot.RgbAt(x, y))) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

bool Greenish(uint32_t p) { return ((p >> 8) & 0xFF) > 150 && (p >> 16) < 140 && (p & 0xFF) < 140; }
bool Whitish(uint32_t p) { return (p >> 16) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200; }

// A card's gain in green beside its white name: the tag's colour on its
// stretch only, the rest in the text's own.
TEST_F(TextScriptsAndFiltersTest, AColourTagColoursItsStretchAndTheRestKeepsTheTextsColour) {
  WidgetSamples::Panel("Board", root, {0, 0}, {680, 200}, {0.1f, 0.1f, 0.2f, 1});
  engine::Text* label = WidgetSamples::Label("Gain", root, {0, 0}, {680, 200}, 60, "Attack 30 ");
  label->set_text("Attack 30 <color=#53E859FF>+20</color>");
  ui.Step();
  auto shot = ui.Capture();
  ui.Save(*shot, "text_rich_colour");
  const Ink green = InkOf(*shot, Greenish);
  const Ink white = InkOf(*shot, Whitish);
  EXPECT_GT(green.count, 150) << "the gain is drawn green";
  EXPECT_GT(white.count, 400) << "the name stays white";
  EXPECT_LT(white.right, green.left) << "the green is the gain's, after the name";
  label->set_text("Attack 30 +20");
  ui.Step();
  EXPECT_EQ(InkOf(*ui.Capture(), Greenish).count, 0);
  // Faded, the tag's colour fades with the text.
  label->set_text("<color=#53E859FF>+20</color>");
  label->set_color({1, 1, 1, 0});
  ui.Step();
  EXPECT_EQ(InkOf(*ui.Capture(), Greenish).count, 0);
}

// Each case drawn alone, compared with its plain form: a size tag sizes
// its letters, bold thickens them, italic slants them (where the font has
// the face).
TEST_F(TextScriptsAndFiltersTest, SizeBoldAndItalicTagsDrawTheirLettersSoAndTagsMatchInAnyCase) {
  WidgetSamples::Panel("Board", root, {0, 0}, {680, 400}, {0.1f, 0.1f, 0.2f, 1});
  engine::Text* label = WidgetSamples::Label("Styled", root, {0, 0}, {680, 400}, 60, "");
  const auto ink = [&](const std::string& text, const std::string& name) {
    label->set_text(text);
    ui.Step();
    auto shot = ui.Capture();
    ui.Save(*shot, name);
    return InkOf(*shot, Whitish);
  };
  const Ink plain = ink("I", "text_rich_plain");
  ASSERT_GT(plain.count, 0);
  const Ink big = ink("<SIZE=120>I</SIZE>", "text_rich_size");
  EXPECT_NEAR(static_cast<double>(big.bottom - big.top) / (plain.bottom - plain.top), 2.0, 0.15);
  const Ink bold = ink("<B>I</B>", "text_rich_bold");
  EXPECT_GT(bold.count, plain.count * 5 / 4) << "the bold face's thicker stroke";
  if (std::string_view(ITALIC_FONT_FILE).empty()) GTEST_SKIP() << "no italic face installed";
  const Ink italic = ink("<I>I</I>", "text_rich_italic");
  EXPECT_GT(italic.right - italic.left, (plain.right - plain.left) * 2) << "the oblique face's slant";
  EXPECT_NEAR(italic.bottom - italic.top, plain.bottom - plain.top, 2);
}

TEST_F(TextScriptsAndFiltersTest, AnOutlinedTextIsDrawnOverItsOutline) {
  WidgetSamples::Panel("Board", root, {0, 0}, {680, 200}, {0.2f, 0.4f, 0.2f, 1});
  engine::Text* label = WidgetSamples::Label("Title", root, {0, 0}, {680, 200}, 80, "Victory");
  auto* outline = label->gameObject()->AddComponent<engine::Outline>();
  outline->effectColor = {1, 0, 0, 1};
  ui.Step();
  auto shot = ui.Capture();
  ui.Save(*shot, "text_outline");
  const auto reddish = [](const engine::Screenshot& s) {
    int n = 0;
    for (int y = 270; y < 370; ++y) {
      for (int x = 20; x < 340; ++x) {
        const uint32_t p = s.RgbAt(x, y);
        n += (p >> 16) > 150 && ((p >> 8) & 0xFF) < 110 && (p & 0xFF) < 110 ? 1 : 0;
      }
    }
    return n;
  };
  EXPECT_GT(reddish(*shot), 150) << "the outline rings the letters";
  outline->set_enabled(false);
  EXPECT_EQ(reddish(*ui.Capture()), 0);
}

TEST_F(TextScriptsAndFiltersTest, ABlurredBackdropShowsTheFrameUnderItSmoothedAndDimmed) {
  // Stripes 8 screen pixels wide: sharp edges a blur smooths away.
  for (int i = 0; i < 90; ++i) {
    const float x = -360 + 8.0f * static_cast<float>(i) + 4;
    WidgetSamples::Panel("Stripe" + std::to_string(i), root, {x, 0}, {8, 1280},
                         i % 2 == 0 ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
  }
  ui.Step();
  auto sharp = ui.Capture();
  engine::GameObject* backdrop = WidgetSamples::Rect("Backdrop", root, {0, 0}, {720, 1280});
  backdrop->AddComponent<engine::RawImage>();
  auto* blur = backdrop->AddComponent<UIBlurredBackground>();
  blur->SnapScreen();
  ui.Step();
  auto blurred = ui.Capture();
  ui.Save(*blurred, "backdrop_blurred");
  // Sharp: pure white and black side by side; blurred: greys close to one
  // another, dimmed (the snapshot's tint) over the frame.
  const int y = 300;
  EXPECT_EQ(sharp->RgbAt(100, y), 0x000000u);
  EXPECT_EQ(sharp->RgbAt(104, y), 0xFFFFFFu);
  int lo = 255, hi = 0;
  for (int x = 96; x < 112; ++x) {
    const int g = static_cast<int>(blurred->RgbAt(x, y) & 0xFF);
    lo = std::min(lo, g), hi = std::max(hi, g);
  }
  EXPECT_GT(lo, 20);
  EXPECT_LT(hi, 235);
  // Hidden, the backdrop lets the frame show as it is.
  backdrop->SetActive(false);
  ui.Step();
  EXPECT_EQ(ui.Capture()->RgbAt(104, y), 0xFFFFFFu);
}

// A diorama laid out on the interface and switched off behind its
// snapshot is still in the picture: the backdrop shows it, blurred.
TEST_F(TextScriptsAndFiltersTest, ABackdropShowsTheInterfaceBranchItsSnapshotTookInThoughItIsOffNow) {
  engine::GameObject* diorama = WidgetSamples::Rect("Diorama", root, {0, 0}, {720, 1280});
  WidgetSamples::Panel("Yard", diorama, {0, 0}, {400, 400}, {1, 1, 1, 1});
  WidgetSamples::Panel("Hidden", diorama, {0, 400}, {200, 200}, {1, 1, 1, 1})->gameObject()->SetActive(false);
  engine::GameObject* backdrop = WidgetSamples::Rect("Backdrop", root, {0, 0}, {720, 1280});
  backdrop->AddComponent<engine::RawImage>();
  auto* blur = backdrop->AddComponent<UIBlurredBackground>();
  const auto brightness = [&](int x, int y) {
    ui.Step();
    return static_cast<int>(ui.Capture()->RgbAt(x, y) & 0xFF);
  };
  blur->SnapScreen();
  diorama->SetActive(false);
  const int without = brightness(180, 320);
  blur->shown_interface = diorama;
  blur->SnapScreen();
  ui.Save(*ui.Capture(), "backdrop_shows_interface_branch");
  EXPECT_GT(brightness(180, 320), without + 60) << "the yard under the blur";
  EXPECT_EQ(brightness(180, 120), without) << "what was off then stays out";
}

TEST_F(TextScriptsAndFiltersTest, TheRadialBlurSmearsTheWorldAwayFromItsCentreAndNothingAtStrengthZero) {
  class RadialFilter : public engine::ScreenEffect {
   public:
    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>&, const std::shared_ptr<engine::RenderTexture>&) override {}
  };
  engine::GameObject* eye = engine.CreateGameObject("Camera");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->set_main(true);
  camera->set_orthographicSize(640);
  eye->transform().SetPosition({360, 640, -10});
  auto* effect = eye->AddComponent<RadialFilter>();
  effect->shader = engine::Shader::Find(engine::FrameFilters::kRadialBlurProgram);
  // The world: stripes of sprites across the whole view (a sprite without
  // a size of its own is 16 units square), seen by the camera.
  for (int i = 0; i < 90; ++i) {
    engine::GameObject* stripe = engine.CreateGameObject("Stripe" + std::to_string(i));
    auto* sprite = stripe->AddComponent<engine::SpriteRenderer>();
    sprite->set_sprite("stripe");
    sprite->set_color(i % 2 == 0 ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
    stripe->transform().SetPosition({8.0f * static_cast<float>(i) + 4, 640, 0});
    stripe->transform().SetLocalScale({0.5f, 80.0f, 1});
  }
  using engine::RenderIds;
  effect->material()->SetFloat(RenderIds::PropertyToID("_SampleDist"), 1.0f);
  effect->material()->SetFloat(RenderIds::PropertyToID("_SamplePosX"), 0.5f);
  effect->material()->SetFloat(RenderIds::PropertyToID("_SamplePosY"), 0.5f);
  effect->material()->SetFloat(RenderIds::PropertyToID("_SampleStrength"), 0.0f);
  ui.Step();
  effect->set_enabled(true);
  effect->material()->SetFloat(RenderIds::PropertyToID("_SampleStrength"), 0.0f);
  auto still = ui.Capture();
  effect->material()->SetFloat(RenderIds::PropertyToID("_SampleStrength"), 2.2f);
  auto blurred = ui.Capture();
  ui.Save(*blurred, "radial_blur");
  // Differing by more than a trace of the blur in some channel.
  const auto differs = [](uint32_t a, uint32_t b) {
    for (int shift : {16, 8, 0}) {
      if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 24) return true;
    }
    return false;
  };
  int changed_edge = 0, changed_centre = 0;
  for (int x = 0; x < 40; ++x) changed_edge += differs(still->RgbAt(x, 20), blurred->RgbAt(x, 20)) ? 1 : 0;
  for (int x = 170; x < 190; ++x) changed_centre += differs(still->RgbAt(x, 320), blurred->RgbAt(x, 320)) ? 1 : 0;
  EXPECT_GT(changed_edge, 20) << "far from the centre the stripes are smeared";
  EXPECT_LT(changed_centre, 5) << "at the centre the picture stays";
}

// Every letter the shipped system strings hold, in every language, has a
// glyph in the face and its fallbacks: none would draw as a box.
TEST_F(TextScriptsAndFiltersTest, EveryLetterOfTheSystemStringsHasAGlyph) {
  std::ifstream in(std::string(PROJECT_DATA_DIR) + "/system_ui_string.json");
  ASSERT_TRUE(in) << "no system strings";
  const nlohmann::json strings = nlohmann::json::parse(in);
  std::set<char32_t> letters;
  for (const auto& row : strings.at("rows")) {
    for (const auto& [key, cell] : row.items()) {
      if (key == "code" || !cell.is_string()) continue;
      const std::string text = cell.get<std::string>();
      for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
        i += extra + 1;
        if (c > U' ') letters.insert(c);
      }
    }
  }
  ASSERT_GT(letters.size(), 20u);
  std::string error;
  auto face = engine::LoadFont(DEFAULT_FONT_FILE, error);
  ASSERT_NE(face, nullptr) << error;
  for (char32_t c : letters) EXPECT_TRUE(face->Metrics(40, c).present) << "no glyph for U+" << std::hex << uint32_t(c);
}

}  // namespace
