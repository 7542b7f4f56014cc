// The readability check over a screen built here: a clean screen (a title,
// its shadow, a list whose rows scroll half out of their viewport, a popup's
// panel over a text, letters a size tag or a grown panel draws large, a
// row's button under the row's words, a tap anywhere to go on) has no finding, and each fault planted in it is found
// by its rule, on the object planted, and by that rule alone.
// (An overlap is found once for each text the planted one runs into.)

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/draw/DrawContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/Outline.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "support/ScreenDriver.h"
#include "tools/readability/ReadabilityCheck.h"
#include "ui/framework/UIBase.h"

namespace {

// The clean screen on an engine of its own.
struct PlantedScreen {
  PlantedScreen() {
    engine::DrawOptions options;
    std::string error;
    font = engine::LoadFont(options.font_file, error, options.fallback_font_files);
    if (font == nullptr) throw std::runtime_error(error);
    engine::GameObject* canvas = engine.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    screen = Place(engine.CreateGameObject("Screen", canvas), 0, 0, 1080, 1920);
    screen->AddComponent<UIBase>();
    // The clean screen: a title and its shadow, a button with its label, a
    // list with a row half scrolled out, a tap anywhere that draws nothing.
    AddText("Title", screen, "Battle", 48, 340, 1700, 740, 1800);
    AddText("TitleShadow", screen, "Battle", 48, 343, 1697, 743, 1797);
    engine::GameObject* play = Place(engine.CreateGameObject("Play", screen), 390, 200, 690, 320);
    play->AddComponent<engine::Image>()->set_color({0.2f, 0.6f, 0.2f, 1});
    play->AddComponent<engine::Button>();
    AddText("Label", play, "Play", 40, 0, 0, 300, 120);
    engine::GameObject* list = Place(engine.CreateGameObject("List", screen), 100, 600, 980, 1000);
    list->AddComponent<engine::ScrollRect>();
    engine::GameObject* viewport = Place(engine.CreateGameObject("Viewport", list), 0, 0, 880, 400);
    viewport->AddComponent<engine::RectMask2D>();
    AddText("Row", viewport, "Half scrolled out", 36, 20, 370, 860, 430);
    // A popup's panel over a text of the screen, a text of its own on it.
    AddText("Behind", screen, "Under the popup", 40, 300, 1400, 780, 1600);
    engine::GameObject* popup = Place(engine.CreateGameObject("Popup", screen), 280, 1380, 800, 1620);
    popup->AddComponent<engine::Image>()->set_color({0.1f, 0.1f, 0.2f, 0.9f});
    AddText("Message", popup, "Over the lobby", 40, 20, 20, 500, 220);
    // Letters drawn larger than their font size says: a size tag, and a
    // panel grown to two and a half times its size.
    AddText("Gold", screen, "<size=48>1,200</size>", 16, 40, 400, 500, 500);
    engine::GameObject* grown = Place(engine.CreateGameObject("Grown", screen), 560, 400, 720, 440);
    grown->transform().SetLocalScale({2.5f, 2.5f, 1});
    AddText("Heroes", grown, "Heroes", 16, 0, 0, 160, 40);
    // A row's button under the row's own words, laid over it as siblings.
    engine::GameObject* row = Place(engine.CreateGameObject("SpinRow", screen), 40, 1010, 1040, 1090);
    row->AddComponent<engine::Image>()->set_color({0.3f, 0.3f, 0.4f, 1});
    row->AddComponent<engine::Button>();
    AddText("SpinLabel", screen, "Lucky spin", 40, 100, 1020, 600, 1080);
    engine::GameObject* anywhere = Place(engine.CreateGameObject("TapAnywhere", screen), 0, 0, 1080, 1920);
    anywhere->AddComponent<engine::Image>()->set_color({0, 0, 0, 0});
    anywhere->AddComponent<engine::Button>();
    ui.Step();
  }

  // A rectangle spanning [x0, x1) x [y0, y1) of its parent's, y up.
  static engine::GameObject* Place(engine::GameObject* o, float x0, float y0, float x1, float y1) {
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSize({x1 - x0, y1 - y0});
    rect->SetAnchoredPosition({x0, y0});
    return o;
  }

  engine::Text* AddText(const std::string& name, engine::GameObject* parent, const std::string& words, int size,
                        float x0, float y0, float x1, float y1) {
    engine::Text* text = Place(engine.CreateGameObject(name, parent), x0, y0, x1, y1)->AddComponent<engine::Text>();
    text->set_text(words);
    text->set_fontSize(size);
    text->set_alignment(engine::TextAnchor::MiddleCenter);
    return text;
  }

  // Over a drawing that draws every size as asked, unless told otherwise.
  std::vector<readability::Finding> Findings(float drawn_least_letter = 0.0f) {
    readability::Options options;
    options.drawn_least_letter = drawn_least_letter;
    return readability::Check(engine, *font, "planted", options);
  }

  engine::Engine engine;
  screen_test::ScreenDriver ui{engine};
  std::shared_ptr<engine::FontFace> font;
  engine::GameObject* screen = nullptr;
};

std::string Lines(const std::vector<readability::Finding>& found) {
  std::string lines;
  for (const readability::Finding& f : found) lines += readability::Line(f) + "\n";
  return lines.empty() ? "nothing found" : lines;
}

TEST(ReadabilityCheckTest, ACleanScreenHasNoFinding) {
  PlantedScreen t;
  EXPECT_TRUE(t.Findings().empty()) << Lines(t.Findings());
}

// The contrast of white on black is 21 to 1, of a colour on itself 1; an
// outline around pale letters gives them what the ground does not.
TEST(ReadabilityCheckTest, ContrastIsTheLuminancesRatioAndAnOutlineLendsItsOwn) {
  EXPECT_NEAR(readability::ContrastRatio({1, 1, 1, 1}, {0, 0, 0, 1}), 21.0f, 0.01f);
  EXPECT_NEAR(readability::ContrastRatio({0.5f, 0.2f, 0.7f, 1}, {0.5f, 0.2f, 0.7f, 1}), 1.0f, 0.001f);
  PlantedScreen t;
  engine::GameObject* button = PlantedScreen::Place(t.engine.CreateGameObject("Yes", t.screen), 100, 1250, 700, 1370);
  button->AddComponent<engine::Image>()->set_color({0.5f, 0.82f, 0.55f, 1});
  engine::Text* label = t.AddText("Label", button, "Yes, please", 40, 0, 0, 600, 120);
  label->set_color({1, 1, 1, 1});
  t.ui.Step();
  ASSERT_EQ(t.Findings().size(), 1u) << Lines(t.Findings());
  EXPECT_EQ(t.Findings()[0].rule, "contrast");
  label->gameObject()->AddComponent<engine::Outline>()->effectColor = {0, 0, 0, 1};
  t.ui.Step();
  EXPECT_TRUE(t.Findings().empty()) << Lines(t.Findings());
}

TEST(ReadabilityCheckTest, EachPlantedFaultIsFoundByItsRuleOnItsObject) {
  struct Case {
    const char* fault;
    std::function<void(PlantedScreen&)> plant;
    const char* path;
    const char* rule;
  };
  const std::vector<Case> cases = {
      {"a text over another", [](auto& t) { t.AddText("Over", t.screen, "Battle again", 48, 300, 1710, 800, 1790); },
       "Canvas/Screen/Over", "overlap"},
      {"a text over a button's label", [](auto& t) { t.AddText("Gold", t.screen, "1,200", 40, 420, 230, 660, 290); },
       "Canvas/Screen/Gold", "overlap"},
      {"a text wider than its rectangle",
       [](auto& t) {
         t.AddText("Long", t.screen, "Castle Tier 1", 40, 100, 1300, 200, 1360)
             ->set_horizontalOverflow(engine::HorizontalWrapMode::Overflow);
       },
       "Canvas/Screen/Long", "cut"},
      // A rectangle lower than its letters cuts them: at the top and bottom
      // a slack each, or three units of the bottom of letters 18 high.
      {"a level cut at its top and bottom by a rectangle lower than its letters",
       [](auto& t) { t.AddText("Level", t.screen, "Lv.9", 24, 100, 1300, 204, 1314); }, "Canvas/Screen/Level", "cut"},
      {"a level cut at its bottom",
       [](auto& t) {
         t.AddText("Level", t.screen, "Lv.9", 24, 100, 1294, 204, 1314)->set_alignment(engine::TextAnchor::UpperCenter);
       },
       "Canvas/Screen/Level", "cut"},
      {"a text past the screen's edge",
       [](auto& t) { t.AddText("Edge", t.screen, "Castle Tier 1", 40, -120, 1300, 200, 1360); }, "Canvas/Screen/Edge",
       "cut"},
      {"a text cut by a panel's mask",
       [](auto& t) {
         engine::GameObject* panel = PlantedScreen::Place(t.engine.CreateGameObject("Panel", t.screen), 100, 1100, 500, 1200);
         panel->AddComponent<engine::RectMask2D>();
         t.AddText("Inside", panel, "Speed-up", 40, 0, 60, 400, 140);
       },
       "Canvas/Screen/Panel/Inside", "cut"},
      {"a 6 px text", [](auto& t) { t.AddText("Wifi", t.screen, "WIFI", 12, 40, 1860, 200, 1900); },
       "Canvas/Screen/Wifi", "small"},
      {"a size tag drawing part of a text at 8 px",
       [](auto& t) { t.AddText("Attack", t.screen, "Attack <size=16>+5</size>", 40, 100, 1300, 700, 1360); },
       "Canvas/Screen/Attack", "small"},
      {"a text in a panel drawn at 40%",
       [](auto& t) {
         engine::GameObject* shrunk = PlantedScreen::Place(t.engine.CreateGameObject("Shrunk", t.screen), 100, 1300, 700, 1360);
         shrunk->transform().SetLocalScale({0.4f, 0.4f, 1});
         t.AddText("Tier", shrunk, "Tier 1", 40, 0, 0, 600, 60);
       },
       "Canvas/Screen/Shrunk/Tier", "small"},
      {"a null price", [](auto& t) { t.AddText("Price", t.screen, "-null-", 40, 100, 1300, 500, 1360); },
       "Canvas/Screen/Price", "hole"},
      {"an unfilled hole", [](auto& t) { t.AddText("Count", t.screen, "{0} wins", 40, 100, 1300, 500, 1360); },
       "Canvas/Screen/Count", "hole"},
      {"a raw string key",
       [](auto& t) { t.AddText("Key", t.screen, "ERROR_MATCH_TITLE", 40, 40, 1300, 1040, 1360); },
       "Canvas/Screen/Key", "raw_key"},
      {"a tag shown as letters",
       [](auto& t) { t.AddText("Name", t.screen, "<bold>Knight</bold>", 40, 100, 1300, 700, 1360); },
       "Canvas/Screen/Name", "tag"},
      {"a character no font has",
       [](auto& t) { t.AddText("Mark", t.screen, "Go \xF3\xB0\x80\x80", 40, 100, 1300, 700, 1360); },
       "Canvas/Screen/Mark", "glyph"},
      {"a screen left at 40%",
       [](auto& t) {
         engine::GameObject* stats = PlantedScreen::Place(t.engine.CreateGameObject("Statistics", t.screen), 0, 0, 1080, 1920);
         stats->AddComponent<UIBase>();
         stats->transform().SetLocalScale({0.4f, 0.4f, 1});
       },
       "Canvas/Screen/Statistics", "scale"},
      {"dark words on a dark panel",
       [](auto& t) {
         engine::GameObject* stats = PlantedScreen::Place(t.engine.CreateGameObject("Stats", t.screen), 100, 1250, 700, 1370);
         stats->AddComponent<engine::Image>()->set_color({0.15f, 0.15f, 0.2f, 1});
         t.AddText("Attack", stats, "Attack", 40, 0, 0, 600, 120)->set_color({0.3f, 0.25f, 0.2f, 1});
       },
       "Canvas/Screen/Stats/Attack", "contrast"},
      {"a colour tag's words faint on their panel",
       [](auto& t) {
         engine::GameObject* stats = PlantedScreen::Place(t.engine.CreateGameObject("Stats", t.screen), 100, 1250, 700, 1370);
         stats->AddComponent<engine::Image>()->set_color({0.15f, 0.15f, 0.2f, 1});
         t.AddText("Gain", stats, "Attack <color=#402020>+5</color>", 40, 0, 0, 600, 120)->set_color({1, 1, 1, 1});
       },
       "Canvas/Screen/Stats/Gain", "contrast"},
      {"white words dimmed to a fifth over a dark panel",
       [](auto& t) {
         engine::GameObject* stats = PlantedScreen::Place(t.engine.CreateGameObject("Stats", t.screen), 100, 1250, 700, 1370);
         stats->AddComponent<engine::Image>()->set_color({0.15f, 0.15f, 0.2f, 1});
         t.AddText("Dimmed", stats, "Claimed", 40, 0, 0, 600, 120)->set_color({1, 1, 1, 0.2f});
       },
       "Canvas/Screen/Stats/Dimmed", "contrast"},
      {"a button drawn as a bare block",
       [](auto& t) {
         engine::GameObject* tab = PlantedScreen::Place(t.engine.CreateGameObject("Tab", t.screen), 40, 40, 200, 160);
         tab->AddComponent<engine::Image>()->set_color({0.5f, 0.5f, 0.5f, 1});
         tab->AddComponent<engine::Button>();
       },
       "Canvas/Screen/Tab", "unlabelled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    PlantedScreen t;
    c.plant(t);
    t.ui.Step();
    const std::vector<readability::Finding> found = t.Findings();
    ASSERT_FALSE(found.empty()) << Lines(found);
    for (const readability::Finding& f : found) {
      EXPECT_EQ(f.path, c.path) << Lines(found);
      EXPECT_EQ(f.rule, c.rule) << Lines(found);
      EXPECT_EQ(f.screen, "planted");
    }
  }
}

// A drawing that draws no letter under the least a reader reads shows a
// text asking for 6 px, or a tag asking for 8, at that least: not small.
TEST(ReadabilityCheckTest, LettersAskedSmallerThanTheDrawingsLeastAreNotSmall) {
  PlantedScreen t;
  t.AddText("Wifi", t.screen, "WIFI", 12, 40, 1860, 200, 1900);
  t.AddText("Attack", t.screen, "Attack <size=16>+5</size>", 40, 100, 1300, 700, 1360);
  t.ui.Step();
  EXPECT_EQ(t.Findings().size(), 2u) << Lines(t.Findings());
  EXPECT_TRUE(t.Findings(engine::kLeastLetter).empty()) << Lines(t.Findings(engine::kLeastLetter));
}

}  // namespace
