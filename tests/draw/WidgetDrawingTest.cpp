// Widgets as drawn: an icon halfway along its flight, a marquee scrolling
// inside its window and clipped by it, a hero preview rendered into a
// texture and shown by a raw image, a panel half open. Each picture is also
// saved to the temporary folder for a look.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/draw/Screenshot.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"
#include "ui/framework/preview/PreviewSamples.h"
#include "ui/framework/preview/RenderTextureCamera.h"
#include "ui/framework/preview/UIRenderTexture_Hero_Item.h"
#include "ui/framework/widgets/anchor/FlowText.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"

namespace {

constexpr float kScale = 0.5f;
constexpr uint32_t kGround = 0x3A5C34;        // FrameDrawer::kGround
constexpr uint32_t kTargetGround = 0x202840;  // a texture camera's empty view

struct Box {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;  // x1, y1 past the end
  bool empty() const { return x1 < x0; }
  void Add(int x, int y) { x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1); }
};

class WidgetDrawingTest : public ::testing::Test {
 protected:
  WidgetDrawingTest() : engine(engine::EngineOptions{}) {
    engine.screen() = {720, 1280};
    canvas = engine.CreateGameObject("canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  ~WidgetDrawingTest() override {
    GameObjectCache::Install(nullptr);
    RefDataManager::Clear();
  }

  std::unique_ptr<engine::Screenshot> Shot() {
    engine::DrawOptions options;
    options.scale = kScale;
    options.sizes_file = PROJECT_DATA_DIR "/art/placeholders.json";
    std::string error;
    auto shot = engine::Screenshot::Create(engine, options, error);
    EXPECT_NE(shot, nullptr) << error;
    return shot;
  }
  void Save(const engine::Screenshot& shot, const std::string& name) {
    std::string error;
    EXPECT_TRUE(shot.Save(std::filesystem::temp_directory_path() / name, error)) << error;
  }

  // A rectangle centred at (x, y) in screen pixels (y up).
  engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent, float x, float y, float w,
                              float h) {
    auto* rect = engine.CreateGameObject(name, parent)->AddComponent<engine::RectTransform>();
    rect->SetSize({w, h});
    rect->SetAnchoredPosition({x, y});
    return rect;
  }
  engine::Image* Panel(const std::string& name, engine::GameObject* parent, float x, float y, float w, float h,
                       engine::Color color) {
    auto* image = Rect(name, parent, x, y, w, h)->gameObject()->AddComponent<engine::Image>();
    image->set_color(color);
    return image;
  }
  // Output pixels of a screen point.
  static int Px(float x) { return static_cast<int>(x * kScale); }
  int Py(float y) const { return static_cast<int>((static_cast<float>(engine.screen().height) - y) * kScale); }

  // The box of the pixels of a colour, inside [x0, x1) x [y0, y1).
  static Box BoxOf(const engine::Screenshot& shot, uint32_t rgb, int x0 = 0, int y0 = 0, int x1 = 1 << 20,
                   int y1 = 1 << 20) {
    Box box;
    for (int y = std::max(0, y0); y < std::min(shot.surface()->h, y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(shot.surface()->w, x1); ++x) {
        if (shot.RgbAt(x, y) == rgb) box.Add(x, y);
      }
    }
    return box;
  }
  // The box of the pixels other than the ground inside a region.
  static Box LitIn(const engine::Screenshot& shot, int x0, int y0, int x1, int y1, uint32_t ground = kGround) {
    Box box;
    for (int y = std::max(0, y0); y < std::min(shot.surface()->h, y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(shot.surface()->w, x1); ++x) {
        if (shot.RgbAt(x, y) != ground) box.Add(x, y);
      }
    }
    return box;
  }

  engine::Engine engine;
  engine::GameObject* canvas = nullptr;
};

TEST_F(WidgetDrawingTest, AnIconAtHalfFlightIsBetweenItsStartAndItsEnd) {
  engine::Image* gold = Panel("Gold", canvas, 160, 240, 80, 80, {1, 0.8f, 0, 1});
  engine::Image* counter = Panel("GoldCounter", canvas, 560, 1120, 60, 60, {0.5f, 0.5f, 0.5f, 1});
  UIMoveToObj::MovetoParam param;
  param.obj_base = gold;
  param.dest_tr = &counter->transform();
  param.speed = 2;  // half a second
  UIMoveToObj* flight = param.CreateMoveFader();
  ASSERT_NE(flight, nullptr);
  flight->StartMove();
  gold->gameObject()->SetActive(false);  // only the copy shows
  for (int i = 0; i < 13; ++i) engine.Tick(0.02);  // 0.25 s in flight, from the second frame
  auto shot = Shot();
  shot->Capture(engine);
  Save(*shot, "widget_icon_half_flight.png");
  const Box icon = BoxOf(*shot, 0xFFCC00);
  ASSERT_FALSE(icon.empty());
  const int cx = (icon.x0 + icon.x1) / 2, cy = (icon.y0 + icon.y1) / 2;
  EXPECT_GT(cx, Px(160) + 10);
  EXPECT_LT(cx, Px(560) - 10);
  EXPECT_LT(cy, Py(240) - 10);  // up the screen from the start
  EXPECT_GT(cy, Py(1120) + 10);
  EXPECT_NE(shot->RgbAt(Px(560), Py(1120)), kGround);  // the counter it flies to
}

TEST_F(WidgetDrawingTest, AMarqueeScrollsLeftInsideItsWindowAndIsClippedByIt) {
  engine::RectTransform* window = Rect("Window", canvas, 360, 640, 400, 80);
  window->gameObject()->AddComponent<engine::RectMask2D>();
  Panel("Frame", window->gameObject(), 0, 0, 400, 80, {0.1f, 0.1f, 0.3f, 1});
  engine::RectTransform* name = Rect("Name", window->gameObject(), 0, 0, 1150, 80);
  name->SetAnchorMin({0, 0.5f});
  name->SetAnchorMax({0, 0.5f});
  name->SetPivot({0, 0.5f});
  name->SetAnchoredPosition({0, 0});
  auto* text = name->gameObject()->AddComponent<engine::Text>();
  text->set_text("GRAND CHAMPION OF THE NORTHERN REALMS");
  text->set_fontSize(48);
  text->set_color({1, 1, 1, 1});
  engine::RectTransform* copy = Rect("Copy", window->gameObject(), 0, 0, 1150, 80);
  copy->SetAnchorMin({0, 0.5f});
  copy->SetAnchorMax({0, 0.5f});
  copy->SetPivot({0, 0.5f});
  auto* second = copy->gameObject()->AddComponent<engine::Text>();
  second->set_fontSize(48);
  second->set_color({1, 1, 1, 1});
  auto* flow = name->gameObject()->AddComponent<FlowText>();
  flow->tr_mask = window;
  flow->target_text = text;
  flow->second_text = second;
  flow->speed = 150;
  flow->delayTime = 1;
  flow->CheckText();
  ASSERT_TRUE(flow->scrolling());

  auto shot = Shot();
  const int wx0 = Px(160), wx1 = Px(560), wy0 = Py(680), wy1 = Py(600);
  float last_x = 1;
  // Over one cycle: still for the pause, then moving left.
  const double times[] = {0.5, 2.5, 4.5, 6.5};
  double now = 0;
  int index = 0;
  for (double t : times) {
    for (; now < t; now += 0.02) engine.Tick(0.02);
    shot->Capture(engine);
    Save(*shot, "widget_marquee_" + std::to_string(index++) + ".png");
    // Lit only inside the window: the long text is cut at its edges.
    EXPECT_TRUE(LitIn(*shot, 0, wy0, wx0, wy1).empty()) << t;
    EXPECT_TRUE(LitIn(*shot, wx1, wy0, 1 << 20, wy1).empty()) << t;
    EXPECT_FALSE(BoxOf(*shot, 0xFFFFFF, wx0, wy0, wx1, wy1).empty()) << t;
    const float x = name->anchoredPosition().x;
    if (t > 1.5) {
      EXPECT_LT(x, last_x) << t;
    }
    last_x = x;
  }
}

TEST_F(WidgetDrawingTest, TheHeroPreviewShowsItsBoxInsideTheRawImage) {
  auto actor = std::make_shared<RefActor>();
  actor->id = 1000;
  actor->type = 3;
  actor->name = "hero_dereze";
  actor->portrait_main = "portrait_hero_dereze";
  RefDataManager::ref_datas()[std::string(RefActor::Type().name)][actor->id] = actor;
  ASSERT_EQ(PreviewSamples::RegisterSampleHeroSkins(engine), 1);
  RenderTextureCamera* preview = PreviewSamples::BuildPreviewCamera(engine);
  ASSERT_TRUE(preview->ShowObject(1000, 0));
  Panel("Page", canvas, 360, 640, 720, 1280, {0.15f, 0.15f, 0.2f, 1});
  auto* raw = Rect("HeroImage", canvas, 360, 700, 400, 400)->gameObject()->AddComponent<engine::RawImage>();
  raw->set_texture(preview->GetComponent<engine::Camera>()->targetTexture());
  engine.Tick(0.02);

  auto shot = Shot();
  shot->Capture(engine);
  Save(*shot, "widget_hero_preview.png");
  const int x0 = Px(160), x1 = Px(560), y0 = Py(900), y1 = Py(500);
  const Box view = BoxOf(*shot, kTargetGround);
  ASSERT_FALSE(view.empty());
  EXPECT_EQ(view.x0, x0);
  EXPECT_EQ(view.y0, y0);
  EXPECT_EQ(view.x1, x1);
  EXPECT_EQ(view.y1, y1);
  // The hero: a box of its own colour in the middle of the view.
  const Box hero = LitIn(*shot, x0, y0, x1, y1, kTargetGround);
  ASSERT_FALSE(hero.empty());
  EXPECT_GT(hero.x0, x0);
  EXPECT_LT(hero.x1, x1);
  EXPECT_NEAR((hero.x0 + hero.x1) / 2, (x0 + x1) / 2, 2);
  EXPECT_NEAR((hero.y0 + hero.y1) / 2, (y0 + y1) / 2, 2);
  // 26 of the view's 40 units high, on a 200-pixel image.
  EXPECT_NEAR(hero.y1 - hero.y0, 130, 3);
  // Not drawn on the screen itself as well.
  EXPECT_EQ(shot->RgbAt(Px(20), Py(20)), 0x262633u);
}

// A picture made at run time (a downloaded flag) shows its own texels, its
// top row on top; emptied of texels, the raw image is its panel again.
TEST_F(WidgetDrawingTest, ARawImageShowsAPictureMadeAtRunTimeTopRowUp) {
  auto picture = std::make_shared<engine::Texture2D>(2, 2);
  // Row 0 is the bottom: blue below, red above.
  const std::vector<engine::Color32> texels = {
      {0, 0, 255, 255}, {0, 0, 255, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}};
  picture->SetPixels32(texels);
  picture->Apply();
  auto* raw = Rect("Flag", canvas, 360, 640, 200, 200)->gameObject()->AddComponent<engine::RawImage>();
  raw->set_texture(picture);
  auto shot = Shot();
  shot->Capture(engine);
  EXPECT_EQ(shot->RgbAt(Px(360), Py(700)), 0xFF0000u) << "the top half";
  EXPECT_EQ(shot->RgbAt(Px(360), Py(580)), 0x0000FFu) << "the bottom half";
  raw->set_texture(std::make_shared<engine::Texture2D>(0, 0));
  shot->Capture(engine);
  EXPECT_EQ(shot->RgbAt(Px(360), Py(640)), 0xFFFFFFu) << "nothing to show: the white panel";
}

TEST_F(WidgetDrawingTest, AHalfOpenPanelShowsHalfItsHeight) {
  engine::RectTransform* rect = Rect("Panel", canvas, 360, 640, 600, 0);
  rect->gameObject()->AddComponent<engine::LayoutElement>();
  rect->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->set_color({0.9f, 0.3f, 0.2f, 1});
  auto* panel = rect->gameObject()->AddComponent<UIArcodianEffect>();
  panel->or_height = 300;
  panel->Expand(true);
  int frames = 0;
  while (panel->currentHeight() < 150 && frames++ < 500) engine.Tick(0.002);
  const float height = panel->currentHeight();
  ASSERT_GT(height, 140);
  ASSERT_LT(height, 160);
  rect->SetSize({600, height});  // as the panel's layout group sizes it
  auto shot = Shot();
  shot->Capture(engine);
  Save(*shot, "widget_panel_half_open.png");
  const Box box = LitIn(*shot, 0, 0, 1 << 20, 1 << 20);
  ASSERT_FALSE(box.empty());
  EXPECT_NEAR(box.y1 - box.y0, height * kScale, 1.0);
  EXPECT_EQ(box.x1 - box.x0, 300);
}

}  // namespace
