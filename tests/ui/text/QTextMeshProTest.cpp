// The rich-text localized widget: font assets by language and outline, and
// the reveal of one more character per frame.

#include "ui/framework/text/QTextMeshPro.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MainControl.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

// Checks which font asset the rich-text widget picks and how it uncovers its text frame by frame.
// SetUp installs a root object holding two lists of thirteen fonts, one with outlines and one
// without, from which the widget takes its font by language. Make returns the widget inactive, so
// a test can set its fields and text before SetActive(true) starts it.
class QTextMeshProTest : public ::testing::Test {
 protected:
  QTextMeshProTest() : engine(Options()) {}
  engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.clock = &clock;
    return o;
  }
  void SetUp() override {
    StringManager::set_cur_language_type(StringManager::JP);
    root = engine.CreateGameObject("MainControl")->AddComponent<MainControl>();
    root->InstallAsRoot();
    for (int i = 0; i < 13; ++i) {
      // Each name carries its list and index, so the font's name alone shows both choices:
      // Japanese uses index 7 and German 11.
      root->ref_tmp_font.push_back(std::make_shared<engine::Font>("outline_" + std::to_string(i)));
      root->ref_tmp_font_no_outline.push_back(std::make_shared<engine::Font>("plain_" + std::to_string(i)));
    }
  }
  void TearDown() override {
    // The installed root belongs to this test's engine, so it is uninstalled before the fixture,
    // and the engine with it, goes away.
    engine::MainControl::Install(nullptr);
    StringManager::set_cur_language_type(StringManager::EN);
  }
  QTextMeshPro* Make(float outline, bool reveal = false) {
    engine::GameObject* o = engine.CreateGameObject("text");
    o->SetActive(false);
    auto* text = o->AddComponent<QTextMeshPro>();
    text->custom_out_line_width = outline;
    text->action_word = reveal;
    return text;
  }
  // Declared before the engine, which keeps its address and is destroyed first.
  engine::ManualClock clock;
  engine::Engine engine;
  MainControl* root = nullptr;
};

TEST_F(QTextMeshProTest, FontAssetsByLanguageAndOutline) {
  QTextMeshPro* plain = Make(-1.0f);
  QTextMeshPro* outlined = Make(2.0f);
  plain->gameObject()->SetActive(true);
  outlined->gameObject()->SetActive(true);
  EXPECT_EQ(plain->fontAsset()->name(), "plain_7");
  EXPECT_EQ(outlined->fontAsset()->name(), "outline_7");
  // The same language again changes nothing, not even a later width.
  plain->custom_out_line_width = 2.0f;
  // The refresh goes by the language alone: the new width has no effect until the switch to
  // German, which then picks from the outline list.
  plain->RefreshFontAsset();
  EXPECT_EQ(plain->fontAsset()->name(), "plain_7");
  EXPECT_EQ(plain->fontUpdates(), 1);
  StringManager::set_cur_language_type(StringManager::DE);
  plain->RefreshFontAsset();
  EXPECT_EQ(plain->fontAsset()->name(), "outline_11");
}

TEST_F(QTextMeshProTest, RevealShowsOneMoreCharacterPerFrame) {
  QTextMeshPro* text = Make(-1.0f, true);
  text->SetQText("a<b>b</b>c");
  text->gameObject()->SetActive(true);
  // The tags are not counted: "a<b>b</b>c" has the three characters a, b and c.
  EXPECT_EQ(text->characterCount(), 3);
  std::vector<int> visible{text->maxVisibleCharacters()};
  for (int i = 0; i < 6; ++i) {
    engine.Tick(0.02);
    visible.push_back(text->maxVisibleCharacters());
  }
  // Nothing shows on activation, then one more character per tick; after the third the count stays
  // at 3.
  EXPECT_EQ(visible, (std::vector<int>{0, 1, 2, 3, 3, 3, 3}));
  EXPECT_TRUE(text->IsFinishActionWording());

  // Finishing a reveal shows everything at once.
  text->SetQText("longer text");
  // The first reveal began with activation; for a new text on an active widget it is started by
  // hand.
  text->RevealCharacters();
  EXPECT_TRUE(text->IsActionWording());
  text->FinishActionWord();
  EXPECT_FALSE(text->IsActionWording());
  EXPECT_EQ(text->maxVisibleCharacters(), 11);
}

TEST_F(QTextMeshProTest, RevealOfAnEmptyTextEndsAtOnce) {
  QTextMeshPro* text = Make(-1.0f, true);
  text->gameObject()->SetActive(true);
  EXPECT_EQ(text->maxVisibleCharacters(), 0);
  EXPECT_FALSE(text->IsActionWording());
  // An empty text is neither being revealed nor finished, unlike the completed reveal above, so
  // waiting for the finished flag would not end here.
  EXPECT_FALSE(text->IsFinishActionWording());
}

}  // namespace
