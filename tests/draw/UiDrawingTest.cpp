// The interface drawn offscreen on an overlay canvas: an image is a box
// exactly at its rectangle and filled as far as its fill amount says, text
// is lit only inside its rectangle and sits where its alignment says, a
// disabled button is greyed and a pressed one darker, a PNG from the art
// folder replaces the box, and a file that is not a picture is warned about
// once and drawn as the box.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RendererEventTrigger.h"
#include "engine/draw/DrawColor.h"
#include "engine/draw/PlaceholderArt.h"
#include "engine/draw/Screenshot.h"
#include "engine/rendering/MaskPicture.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"
#include "engine/rendering/RenderIds.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/AdditiveImage.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/ImagePropertyBlock.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/RichTextLayout.h"
#include "engine/ui/text/Text.h"

namespace {

constexpr float kScale = 0.25f;
constexpr uint32_t kGround = 0x3A5C34;  // FrameDrawer::kGround

uint32_t Rgb(engine::Color c) {
  const SDL_Color s = engine::ToSdl(c);
  return (uint32_t{s.r} << 16) | (uint32_t{s.g} << 8) | s.b;
}

// A rectangle in output pixels, y down.
struct Box {
  int x0, y0, x1, y1;  // x1, y1 past the end
  bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

class UiDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per process: the tests of this fixture run side by side.
    art = std::filesystem::temp_directory_path() / ("ui_drawing_art_" + std::to_string(::getpid()));
    std::filesystem::remove_all(art);
    std::filesystem::create_directories(art);
    canvas = engine.CreateGameObject("canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(art, ignored);
  }

  std::unique_ptr<engine::Screenshot> Shot(float least_letter = engine::kLeastLetter) {
    engine::DrawOptions options;
    options.least_letter = least_letter;
    options.scale = kScale;
    options.art_folder = art;
    std::string error;
    auto shot = engine::Screenshot::Create(engine, options, error);
    EXPECT_NE(shot, nullptr) << error;
    return shot;
  }

  // A widget whose rectangle spans screen pixels [x0, x1) x [y0, y1), y up.
  template <class T>
  T* Widget(const std::string& name, float x0, float y0, float x1, float y1) {
    engine::GameObject* object = engine.CreateGameObject(name, canvas);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSize({x1 - x0, y1 - y0});
    rect->SetAnchoredPosition({(x0 + x1) / 2, (y0 + y1) / 2});
    return object->AddComponent<T>();
  }

  // The same rectangle in output pixels.
  Box PixelsOf(float x0, float y0, float x1, float y1) const {
    const float h = static_cast<float>(engine.screen().height);
    return {static_cast<int>(x0 * kScale), static_cast<int>((h - y1) * kScale), static_cast<int>(x1 * kScale),
            static_cast<int>((h - y0) * kScale)};
  }

  // The box of every pixel that is not the ground, or an empty box.
  static Box LitBox(const engine::Screenshot& shot) {
    Box lit{1 << 20, 1 << 20, -1, -1};
    for (int y = 0; y < shot.surface()->h; ++y) {
      for (int x = 0; x < shot.surface()->w; ++x) {
        if (shot.RgbAt(x, y) == kGround) continue;
        lit = {std::min(lit.x0, x), std::min(lit.y0, y), std::max(lit.x1, x + 1), std::max(lit.y1, y + 1)};
      }
    }
    return lit;
  }

  void WritePng(const std::string& name, SDL_Color color, int width = 4, int height = 4) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, color.r, color.g, color.b, 255));
    ASSERT_EQ(IMG_SavePNG(s, (art / (name + ".png")).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }

  // A mask picture opaque white over the left (or right) half, clear elsewhere.
  void WriteHalfMask(const std::string& name, bool left) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    const SDL_Rect half{left ? 0 : 2, 0, 2, 4};
    SDL_FillRect(s, &half, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    ASSERT_EQ(IMG_SavePNG(s, (art / (name + ".png")).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }

  engine::Engine engine;
  engine::GameObject* canvas = nullptr;
  std::filesystem::path art;
};

TEST_F(UiDrawingTest, AnImageIsABoxAtItsRectangleFilledAsFarAsItsAmount) {
  auto* image = Widget<engine::Image>("panel", 200, 400, 600, 800);
  image->set_color({1, 0, 0, 1});
  auto shot = Shot();
  shot->Capture(engine);
  const Box box = PixelsOf(200, 400, 600, 800);
  const Box lit = LitBox(*shot);
  EXPECT_EQ(std::tie(lit.x0, lit.y0, lit.x1, lit.y1), std::tie(box.x0, box.y0, box.x1, box.y1));
  EXPECT_EQ(shot->RgbAt(box.x0, box.y0), 0xFF0000u);
  EXPECT_EQ(shot->RgbAt(box.x1 - 1, box.y1 - 1), 0xFF0000u);

  image->set_fillAmount(0.25f);
  shot->Capture(engine);
  const Box filled = LitBox(*shot);
  EXPECT_EQ(filled.x1, box.x0 + (box.x1 - box.x0) / 4) << "filled from the left";
  EXPECT_EQ(filled.y1 - filled.y0, box.y1 - box.y0);
}

// The field's own bars and texts, seen through the camera, go under the
// overlay canvas however the scene orders them: a board opened over the
// battle hides the field's texts under it.
TEST_F(UiDrawingTest, AnOverlayCanvasIsDrawnOverWhatTheCameraShowsOfTheInterface) {
  const float w = static_cast<float>(engine.screen().width), h = static_cast<float>(engine.screen().height);
  engine::GameObject* eye = engine.CreateGameObject("Camera");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->set_main(true);
  camera->set_orthographicSize(h / 2);
  eye->transform().SetPosition({w / 2, h / 2, -10});
  auto* board = Widget<engine::Image>("board", 200, 400, 600, 800);
  board->set_color({1, 0, 0, 1});
  // Made after the canvas, outside it: the field's bar under the board.
  engine::GameObject* bar = engine.CreateGameObject("FieldBar");
  auto* rect = bar->AddComponent<engine::RectTransform>();
  rect->SetSize({200, 200});
  bar->transform().SetPosition({400, 600, 0});
  bar->AddComponent<engine::Image>()->set_color({0, 0, 1, 1});
  auto shot = Shot();
  shot->Capture(engine);
  const Box box = PixelsOf(200, 400, 600, 800);
  EXPECT_EQ(shot->RgbAt((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2), 0xFF0000u) << "the board over the bar";
  board->gameObject()->SetActive(false);
  shot->Capture(engine);
  EXPECT_EQ(shot->RgbAt((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2), 0x0000FFu) << "the bar where the camera shows it";
}

// A graph's line is a thin panel turned to its slope: drawn as itself, not
// as the box around it.
TEST_F(UiDrawingTest, ATurnedImageIsDrawnTurnedNotAsTheBoxAroundIt) {
  auto* line = Widget<engine::Image>("line", 200, 590, 1000, 610);  // 800 x 20
  line->set_color({1, 0, 0, 1});
  line->transform().SetLocalRotationZ(45.0f);
  auto shot = Shot();
  shot->Capture(engine);
  int lit = 0;
  for (int y = 0; y < shot->surface()->h; ++y) {
    for (int x = 0; x < shot->surface()->w; ++x) lit += shot->RgbAt(x, y) == 0xFF0000u ? 1 : 0;
  }
  const Box around = LitBox(*shot);
  const int area = 800 * 20 / 16;  // in output pixels at a quarter
  EXPECT_NEAR(lit, area, area / 5) << "the line's own area";
  EXPECT_GT((around.x1 - around.x0) * (around.y1 - around.y0), area * 10) << "it spans a box many times its area";
  // Half filled, half of it.
  line->set_fillAmount(0.5f);
  shot->Capture(engine);
  int half = 0;
  for (int y = 0; y < shot->surface()->h; ++y) {
    for (int x = 0; x < shot->surface()->w; ++x) half += shot->RgbAt(x, y) == 0xFF0000u ? 1 : 0;
  }
  EXPECT_NEAR(half, lit / 2, lit / 10);
}

// A text's size is in its rectangle's units: a panel shown at twice its
// size shows its label's letters twice as tall.
TEST_F(UiDrawingTest, ATextUnderAScaledPanelGrowsWithIt) {
  const auto letter_height = [&](float scale) {
    auto* text = Widget<engine::Text>("label", 200, 700, 800, 900);
    text->set_text("H");
    text->set_fontSize(80);
    text->set_alignment(engine::TextAnchor::MiddleCenter);
    text->transform().SetLocalScale({scale, scale, 1});
    auto shot = Shot();
    shot->Capture(engine);
    const Box lit = LitBox(*shot);
    text->gameObject()->SetActive(false);
    return lit.y1 - lit.y0;
  };
  const int upright = letter_height(1.0f);
  ASSERT_GT(upright, 8);
  EXPECT_NEAR(letter_height(2.0f), 2 * upright, 2);
}

// No letter is drawn under the least a reader reads: a text asking for a
// quarter of it, or a size tag asking for that, is drawn at the least; a
// drawing told to draw sizes as asked draws it smaller.
TEST_F(UiDrawingTest, ALetterAskedSmallerThanAReaderReadsIsDrawnAtTheLeast) {
  const int least = static_cast<int>(engine::LeastLetterSize(engine::kLeastLetter, static_cast<float>(engine.screen().width)));
  auto* text = Widget<engine::Text>("label", 200, 700, 800, 900);
  text->set_alignment(engine::TextAnchor::MiddleCenter);
  const auto height = [&](const std::string& words, int size, float drawn_least) {
    text->set_text(words);
    text->set_fontSize(size);
    auto shot = Shot(drawn_least);
    shot->Capture(engine);
    const Box lit = LitBox(*shot);
    return lit.y1 - lit.y0;
  };
  const int at_least = height("H", least, engine::kLeastLetter);
  ASSERT_GT(at_least, 3);
  EXPECT_EQ(height("H", least / 4, engine::kLeastLetter), at_least);
  EXPECT_EQ(height("<size=" + std::to_string(least / 4) + ">H</size>", 4 * least, engine::kLeastLetter), at_least);
  EXPECT_LT(height("H", least / 4, 0.0f), at_least / 2);
}

TEST_F(UiDrawingTest, TextIsLitOnlyInItsRectangleWhereItsAlignmentPutsIt) {
  const Box box = PixelsOf(100, 1000, 900, 1200);
  struct Case {
    engine::TextAnchor anchor;
    int horizontal;  // 0 left, 1 centre, 2 right
    int vertical;    // 0 top, 1 middle, 2 bottom
  };
  const Case cases[] = {{engine::TextAnchor::UpperLeft, 0, 0},
                        {engine::TextAnchor::MiddleCenter, 1, 1},
                        {engine::TextAnchor::LowerRight, 2, 2}};
  auto* text = Widget<engine::Text>("label", 100, 1000, 900, 1200);
  text->set_text("Wave 3");
  text->set_fontSize(48);
  text->set_color({1, 1, 1, 1});
  auto shot = Shot();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    text->set_alignment(c.anchor);
    shot->Capture(engine);
    const Box lit = LitBox(*shot);
    ASSERT_LT(lit.x0, lit.x1) << "some text is drawn";
    EXPECT_TRUE(box.Contains(lit.x0, lit.y0) && box.Contains(lit.x1 - 1, lit.y1 - 1));
    const int left = lit.x0 - box.x0, right = box.x1 - lit.x1, top = lit.y0 - box.y0, bottom = box.y1 - lit.y1;
    const auto side = [](int before, int after) { return before < after / 4 ? 0 : after < before / 4 ? 2 : 1; };
    EXPECT_EQ(side(left, right), c.horizontal) << left << " " << right;
    EXPECT_EQ(side(top, bottom), c.vertical) << top << " " << bottom;
  }

  // A line longer than its rectangle: left to overflow, it is cut at the
  // rectangle's edge; wrapping (the default), it breaks into lines inside.
  text->set_text("A line of text much too long for the rectangle it is in");
  text->set_alignment(engine::TextAnchor::UpperLeft);
  text->set_horizontalOverflow(engine::HorizontalWrapMode::Overflow);
  shot->Capture(engine);
  const Box cut = LitBox(*shot);
  EXPECT_EQ(cut.x1, box.x1);
  EXPECT_TRUE(box.Contains(cut.x0, cut.y0) && box.Contains(cut.x1 - 1, cut.y1 - 1));
  text->set_horizontalOverflow(engine::HorizontalWrapMode::Wrap);
  shot->Capture(engine);
  const Box wrapped = LitBox(*shot);
  EXPECT_LT(wrapped.x1, box.x1);
  EXPECT_GT(wrapped.y1 - wrapped.y0, (cut.y1 - cut.y0) * 3 / 2) << "more than one line";
  EXPECT_TRUE(box.Contains(wrapped.x0, wrapped.y0) && box.Contains(wrapped.x1 - 1, wrapped.y1 - 1));
}

TEST_F(UiDrawingTest, AGroupsAlphaFadesEverythingBelowIt) {
  auto* image = Widget<engine::Image>("panel", 200, 400, 600, 800);
  image->set_color({1, 0, 0, 1});
  auto* label = Widget<engine::Text>("label", 200, 1000, 900, 1200);
  label->set_text("Wave 3");
  label->set_fontSize(48);
  auto* outer = canvas->AddComponent<engine::CanvasGroup>();
  auto* inner = image->gameObject()->AddComponent<engine::CanvasGroup>();
  auto shot = Shot();
  const Box box = PixelsOf(200, 400, 600, 800);
  const auto red_at = [&](float outer_alpha, float inner_alpha) {
    outer->set_alpha(outer_alpha);
    inner->set_alpha(inner_alpha);
    shot->Capture(engine);
    return static_cast<int>(shot->RgbAt(box.x0 + 2, box.y0 + 2) >> 16);
  };
  EXPECT_EQ(red_at(1, 1), 0xFF);
  const int half = red_at(1, 0.5f);
  EXPECT_NEAR(half, (0xFF + (kGround >> 16)) / 2, 2) << "half over the ground";
  EXPECT_EQ(red_at(0.5f, 1), half) << "a group above counts as one on the object";
  EXPECT_NEAR(red_at(0.5f, 0.5f), (0xFF + 3 * (kGround >> 16)) / 4, 2) << "nested groups multiply";
  red_at(0, 1);
  const Box lit = LitBox(*shot);
  EXPECT_GT(lit.x0, lit.x1) << "at alpha 0 nothing below is drawn, text included";
}

TEST_F(UiDrawingTest, ButtonsShowTheirState) {
  auto* image = Widget<engine::Image>("button", 200, 400, 600, 800);
  image->set_color({0.2f, 0.4f, 1.0f, 1.0f});
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  auto shot = Shot();
  const Box box = PixelsOf(200, 400, 600, 800);
  const auto centre = [&] {
    shot->Capture(engine);
    return shot->RgbAt((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2);
  };
  const uint32_t normal = centre();
  EXPECT_EQ(normal, Rgb(image->color()));
  button->OnPointerEnter();
  EXPECT_EQ(centre(), normal) << "highlighted looks as normal";
  button->OnPointerDown();
  const uint32_t pressed = centre();
  EXPECT_LT(pressed & 0xFF, normal & 0xFF) << "pressed is darker";
  button->OnPointerUp();
  EXPECT_EQ(centre(), normal);
  button->set_interactable(false);
  const uint32_t disabled = centre();
  EXPECT_EQ(disabled >> 16, (disabled >> 8) & 0xFF) << "greyed";
  EXPECT_EQ(disabled >> 16, disabled & 0xFF) << "greyed";
  button->OnPointerDown();
  EXPECT_EQ(button->currentSelectionState(), engine::SelectionState::Disabled);
}

TEST_F(UiDrawingTest, APngReplacesTheBoxAndABadFileIsWarnedOnceAndDrawnAsTheBox) {
  WritePng("pic", {10, 200, 30, 255});
  std::ofstream(art / "bad.png") << "not a picture";
  auto* pic = Widget<engine::Image>("pic", 100, 100, 300, 300);
  pic->set_sprite("pic");
  auto* bad = Widget<engine::Image>("bad", 500, 100, 700, 300);
  bad->set_sprite("bad");
  // The same picture by a path: not a name of the folder, so a box.
  auto* by_path = Widget<engine::Image>("by path", 100, 500, 300, 700);
  const std::string path_name = "../" + art.filename().string() + "/pic";
  by_path->set_sprite(path_name);
  // A picture larger than any sprite's (a few bytes can claim gigabytes of
  // pixels) is refused before it is decoded.
  WritePng("wide", {10, 200, 30, 255}, 4097, 1);
  auto* wide = Widget<engine::Image>("wide", 500, 500, 700, 700);
  wide->set_sprite("wide");
  auto shot = Shot();
  engine::LogCapture log;
  shot->Capture(engine);
  shot->Capture(engine);
  const Box p = PixelsOf(100, 100, 300, 300), b = PixelsOf(500, 100, 700, 300);
  EXPECT_EQ(shot->RgbAt((p.x0 + p.x1) / 2, (p.y0 + p.y1) / 2), 0x0AC81Eu);
  EXPECT_EQ(shot->RgbAt((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2), Rgb(engine::PlaceholderArt::ColorOf("bad")));
  const Box q = PixelsOf(100, 500, 300, 700);
  EXPECT_EQ(shot->RgbAt((q.x0 + q.x1) / 2, (q.y0 + q.y1) / 2),
            Rgb(engine::PlaceholderArt::ColorOf(path_name)));
  const Box w = PixelsOf(500, 500, 700, 700);
  EXPECT_EQ(shot->RgbAt((w.x0 + w.x1) / 2, (w.y0 + w.y1) / 2), Rgb(engine::PlaceholderArt::ColorOf("wide")));
  const std::vector<std::string> warnings = log.texts(engine::LogLevel::kWarning);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("bad.png"), std::string::npos);
  EXPECT_NE(warnings[1].find("wide.png"), std::string::npos);
}

// A picture greyed by the greyscale material (a card not yet found) or by a
// disabled button is drawn in greys, not only dimmed: its colours go.
TEST_F(UiDrawingTest, AGreyedImagesPictureLosesItsColours) {
  WritePng("card", {200, 40, 40, 255});
  struct Case {
    const char* material;
    bool disabled, grey;
  };
  const Case cases[] = {{"", false, false}, {"RTS/Grayscale", false, true}, {"", true, true}};
  std::vector<Box> boxes;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const float x0 = 100.0f + 260.0f * static_cast<float>(i);
    auto* image = Widget<engine::Image>("card" + std::to_string(i), x0, 400, x0 + 200, 600);
    image->set_sprite("card");
    image->set_materialName(cases[i].material);
    if (cases[i].disabled) image->gameObject()->AddComponent<engine::Button>()->set_interactable(false);
    boxes.push_back(PixelsOf(x0, 400, x0 + 200, 600));
  }
  auto shot = Shot();
  shot->Capture(engine);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const uint32_t c = shot->RgbAt((boxes[i].x0 + boxes[i].x1) / 2, (boxes[i].y0 + boxes[i].y1) / 2);
    const int r = static_cast<int>(c >> 16), g = static_cast<int>((c >> 8) & 0xFF), b = static_cast<int>(c & 0xFF);
    if (cases[i].grey) {
      EXPECT_EQ(r, g);
      EXPECT_EQ(g, b);
      EXPECT_GT(r, 0) << "its light kept";
    } else {
      EXPECT_EQ(c, 0xC82828u);
    }
  }
}

TEST_F(UiDrawingTest, EachDrawnFrameTellsActiveObjectsTheyWillRender) {
  int shown = 0, hidden = 0;
  engine.CreateGameObject("shown")->AddComponent<RendererEventTrigger>()->will_render_object.push_back([&] { ++shown; });
  engine::GameObject* off = engine.CreateGameObject("hidden");
  off->AddComponent<RendererEventTrigger>()->will_render_object.push_back([&] { ++hidden; });
  off->SetActive(false);
  auto shot = Shot();
  shot->Capture(engine);
  shot->Capture(engine);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(hidden, 0);
}

// A glow inside a list window: its light adds to the panel under it, the
// window's mask does not clip it until the window is handed to it, and then
// only that window does.
TEST_F(UiDrawingTest, AnAdditiveGlowAddsItsLightAndOnlyTheMaskItWasGivenClipsIt) {
  auto* window = Widget<engine::Image>("window", 200, 400, 600, 800);
  window->set_color({0, 1, 0, 1});
  auto* mask = window->gameObject()->AddComponent<engine::RectMask2D>();
  // Centred on the window's top edge: half inside, half above it.
  engine::GameObject* glow_object = engine.CreateGameObject("glow", window->gameObject());
  auto* glow_rect = glow_object->AddComponent<engine::RectTransform>();
  glow_rect->SetSize({200, 200});
  glow_rect->SetAnchoredPosition({0, 200});
  auto* glow = glow_object->AddComponent<engine::AdditiveImage>();
  glow->set_color({1, 0, 0, 1});
  const Box inside = PixelsOf(300, 700, 500, 800), above = PixelsOf(300, 800, 500, 900);
  const uint32_t ground_plus_red = 0xFF0000u | (kGround & 0x00FFFFu);

  auto shot = Shot();
  shot->Capture(engine);
  EXPECT_EQ(shot->RgbAt(inside.x0 + 2, inside.y0 + 2), 0xFFFF00u) << "red light added to the green panel";
  EXPECT_EQ(shot->RgbAt(above.x0 + 2, above.y0 + 2), ground_plus_red) << "no mask given: spills past the window";

  glow->SetMask(mask);
  shot->Capture(engine);
  EXPECT_EQ(shot->RgbAt(inside.x0 + 2, inside.y0 + 2), 0xFFFF00u);
  EXPECT_EQ(shot->RgbAt(above.x0 + 2, above.y0 + 2), kGround) << "clipped by the window it was given";
  std::filesystem::create_directories(TEST_SCREENS_DIR);
  std::string error;
  EXPECT_TRUE(shot->Save(std::filesystem::path(TEST_SCREENS_DIR) / "additive_glow_masked.png", error)) << error;

  mask->set_enabled(false);
  shot->Capture(engine);
  EXPECT_EQ(shot->RgbAt(above.x0 + 2, above.y0 + 2), ground_plus_red) << "a switched-off mask clips nothing";
  EXPECT_EQ(shot->RgbAt(PixelsOf(200, 400, 600, 800).x0 + 2, PixelsOf(200, 400, 600, 800).y1 - 2), 0x00FF00u)
      << "the panel itself is drawn as before";
}

// Pictures sharing one sprite each show the team colour through their own
// mask: left half, right half, a mask without a picture (a frame), and the
// black mask (no colour at all).
TEST_F(UiDrawingTest, EachImageShowsItsOwnTeamColourThroughItsOwnMask) {
  WritePng("tower", {40, 40, 200, 255});
  WriteHalfMask("mask_left", true);
  WriteHalfMask("mask_right", false);
  const engine::Texture left("mask_left"), right("mask_right"), no_picture("mask_missing");
  const int32_t team = engine::RenderIds::PropertyToID("_TeamColor");
  const int32_t mask = engine::RenderIds::PropertyToID("_TeamMask");
  struct Case {
    const engine::Texture* mask;
    bool left_red, right_red, frame_red;
  };
  const Case cases[] = {
      {&left, true, false, false},
      {&right, false, true, false},
      {&no_picture, false, false, true},
      {engine::Texture::black(), false, false, false},
  };
  std::vector<Box> boxes;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const float x0 = 40.0f + 180.0f * static_cast<float>(i);
    auto* image = Widget<engine::Image>("tier" + std::to_string(i), x0, 400, x0 + 160, 560);
    image->set_sprite("tower");
    auto* own = image->gameObject()->AddComponent<engine::ImagePropertyBlock>();
    own->block.SetColor(team, {1, 0, 0, 1});
    own->block.SetTexture(mask, cases[i].mask);
    boxes.push_back(PixelsOf(x0, 400, x0 + 160, 560));
  }
  auto shot = Shot();
  shot->Capture(engine);
  std::string error;
  EXPECT_TRUE(shot->Save(std::filesystem::temp_directory_path() / "ui_team_colour_masks.png", error)) << error;
  constexpr uint32_t kRed = 0xFF0000, kTower = 0x2828C8;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Box& b = boxes[i];
    const int cy = (b.y0 + b.y1) / 2, qx = (b.x1 - b.x0) / 4;
    EXPECT_EQ(shot->RgbAt(b.x0 + qx, cy), cases[i].left_red ? kRed : kTower);
    EXPECT_EQ(shot->RgbAt(b.x1 - 1 - qx, cy), cases[i].right_red ? kRed : kTower);
    EXPECT_EQ(shot->RgbAt(b.x0, b.y0) == kRed, cases[i].frame_red || cases[i].left_red);
  }
}

// A field sprite of a side is framed in its team's colour, and its team
// picture (NAME_team, here the left half) takes that colour over the
// sprite's own; a sprite of no side, or one without a team picture, keeps
// its own colours.
TEST_F(UiDrawingTest, AFieldSpritesTeamPictureTakesItsSidesColour) {
  WritePng("soldier", {40, 40, 200, 255});
  WriteHalfMask("soldier_team", true);
  WritePng("statue", {40, 40, 200, 255});
  const int32_t team = engine::RenderIds::PropertyToID("_TeamColor");
  struct Case {
    const char* sprite;
    bool of_a_side, left_red;
  };
  const Case cases[] = {{"soldier", true, true}, {"soldier", false, false}, {"statue", true, false}};
  std::vector<Box> boxes;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const float x = 160.0f + 240.0f * static_cast<float>(i);
    engine::GameObject* o = engine.CreateGameObject(std::string("sprite") + std::to_string(i));
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->set_sprite(cases[i].sprite);
    // The default sprite box is 16 units square: 160 here.
    o->transform().SetPosition({x, 600, 0});
    o->transform().SetLocalScale({10, 10, 1});
    if (cases[i].of_a_side) {
      engine::MaterialPropertyBlock block;
      block.SetColor(team, {1, 0, 0, 1});
      sprite->SetPropertyBlock(block);
    }
    boxes.push_back(PixelsOf(x - 80, 520, x + 80, 680));
  }
  auto shot = Shot();
  shot->Capture(engine);
  constexpr uint32_t kRed = 0xFF0000, kOwn = 0x2828C8;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Box& b = boxes[i];
    const int cy = (b.y0 + b.y1) / 2, qx = (b.x1 - b.x0) / 4;
    EXPECT_EQ(shot->RgbAt(b.x0 + qx, cy), cases[i].left_red ? kRed : kOwn);
    EXPECT_EQ(shot->RgbAt(b.x1 - 1 - qx, cy), kOwn);
    EXPECT_EQ(shot->RgbAt(b.x1 - 1, cy) == kRed, cases[i].of_a_side) << "framed in the side's colour";
  }
}

}  // namespace

namespace {

// A skinned model placed among the interface's rectangles (a hero skin in a
// page) is drawn at its place and cut by the clip rectangle its property
// block holds (screen pixels: x min, y min, x max, y max).
TEST_F(UiDrawingTest, ASkinnedModelInTheInterfaceIsCutByItsClipRectangle) {
  engine::GameObject* holder = engine.CreateGameObject("holder", canvas);
  auto* rect = holder->AddComponent<engine::RectTransform>();
  rect->SetSize({400, 400});
  rect->SetAnchoredPosition({600, 1000});
  engine::GameObject* body = engine.CreateGameObject("body", holder);
  body->transform().SetLocalScale({25, 25, 1});  // the 16-unit stand-in, 400 pixels
  auto* model = body->AddComponent<engine::SkinnedMeshRenderer>();
  model->set_mesh("hero_model");
  auto shot = Shot();
  shot->Capture(engine);
  Box lit = LitBox(*shot);
  Box whole = PixelsOf(400, 800, 800, 1200);
  EXPECT_EQ(std::tie(lit.x0, lit.y0, lit.x1, lit.y1), std::tie(whole.x0, whole.y0, whole.x1, whole.y1));

  engine::MaterialPropertyBlock block;
  block.SetVector(engine::RenderIds::PropertyToID("_ClipRect"), {500, 900, 700, 1100});
  model->SetPropertyBlock(block);
  shot->Capture(engine);
  lit = LitBox(*shot);
  const Box cut = PixelsOf(500, 900, 700, 1100);
  EXPECT_EQ(std::tie(lit.x0, lit.y0, lit.x1, lit.y1), std::tie(cut.x0, cut.y0, cut.x1, cut.y1));
}

}  // namespace

namespace {

// A skinned model under an image mask (the mask texture a hero holder's
// `img_mask` renders) is drawn only where the mask's picture is opaque: a
// box picture cuts it to the box, a ring to the ellipse in it, a picture
// file by its alpha; with a clip rectangle too, to what both let through;
// the plain white texture (no mask) cuts nothing.
TEST_F(UiDrawingTest, ASkinnedModelUnderAnImageMaskIsCutByThePicturesAlpha) {
  engine::GameObject* holder = engine.CreateGameObject("holder", canvas);
  auto* rect = holder->AddComponent<engine::RectTransform>();
  rect->SetSize({400, 400});
  rect->SetAnchoredPosition({600, 1000});
  engine::GameObject* body = engine.CreateGameObject("body", holder);
  body->transform().SetLocalScale({25, 25, 1});  // the 16-unit stand-in, 400 pixels
  auto* model = body->AddComponent<engine::SkinnedMeshRenderer>();
  model->set_mesh("hero_model");
  // Left half opaque, right half clear.
  SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(half, nullptr, SDL_MapRGBA(half->format, 255, 255, 255, 0));
  const SDL_Rect left{0, 0, 4, 8};
  SDL_FillRect(half, &left, SDL_MapRGBA(half->format, 255, 255, 255, 255));
  ASSERT_EQ(IMG_SavePNG(half, (art / "mask_half.png").c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(half);

  auto mask = engine::RenderTextures::GetTemporary(engine.screen().width, engine.screen().height, 0);
  const auto shot_with = [&](const engine::Texture* texture, std::optional<Vector4f> clip) {
    engine::MaterialPropertyBlock block;
    block.SetTexture(engine::RenderIds::PropertyToID("_MaskTex"), texture);
    if (clip) block.SetVector(engine::RenderIds::PropertyToID("_ClipRect"), *clip);
    model->SetPropertyBlock(block);
    auto shot = Shot();
    shot->Capture(engine);
    return shot;
  };
  const auto box_of = [](const Box& b) { return std::tie(b.x0, b.y0, b.x1, b.y1); };
  const Box whole = PixelsOf(400, 800, 800, 1200);

  EXPECT_EQ(box_of(LitBox(*shot_with(engine::Texture2D::white(), std::nullopt))), box_of(whole)) << "no mask";

  engine::MaskPictures::Record(mask, {"mask_box", {500, 900}, {700, 1100}});
  const Box inner = PixelsOf(500, 900, 700, 1100);
  EXPECT_EQ(box_of(LitBox(*shot_with(mask.get(), std::nullopt))), box_of(inner)) << "a box";

  engine::MaskPictures::Record(mask, {"mask_ring", {400, 800}, {800, 1200}});
  auto ring = shot_with(mask.get(), std::nullopt);
  EXPECT_EQ(box_of(LitBox(*ring)), box_of(whole)) << "the ellipse touches the box's sides";
  EXPECT_EQ(ring->RgbAt(whole.x0 + 2, whole.y0 + 2), kGround) << "its corners are cut";
  EXPECT_NE(ring->RgbAt((whole.x0 + whole.x1) / 2, (whole.y0 + whole.y1) / 2), kGround);

  engine::MaskPictures::Record(mask, {"mask_half", {400, 800}, {800, 1200}});
  EXPECT_EQ(box_of(LitBox(*shot_with(mask.get(), std::nullopt))), box_of(PixelsOf(400, 800, 600, 1200)))
      << "the picture's opaque half";
  EXPECT_EQ(box_of(LitBox(*shot_with(mask.get(), Vector4f{500, 1000, 800, 1200}))),
            box_of(PixelsOf(500, 1000, 600, 1200)))
      << "and the clip rectangle";

  engine::RenderTextures::ReleaseTemporary(mask);
  EXPECT_EQ(box_of(LitBox(*shot_with(mask.get(), std::nullopt))), box_of(whole)) << "a released mask cuts nothing";
}

}  // namespace
