// Localized text widgets: reload on the string revision, fonts by language,
// typing out with whole colour runs, and the five-line split of long texts.

#include "ui/framework/text/QText.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/MainControl.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/text/QBigText.h"

namespace {

// Exercises the localized text widgets with the real interface strings and four named fonts. Make
// creates a text that is already active, and its string and font arrive with the next tick; after
// that a reload needs a raised revision. Typing starts with ActionWord and advances with the
// ticks, which the Typed helper runs while collecting each text shown. Language, reference data
// and the installed root are shared state, so TearDown resets all three.
class QTextTest : public ::testing::Test {
 protected:
  QTextTest() : engine(Options()) {}
  engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.clock = &clock;
    return o;
  }
  void SetUp() override {
    StringManager::set_cur_language_type(StringManager::EN);
    reftest::LoadFresh(
        {{"RefUIString", uitest::ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefUIString.json")}});
    root = engine.CreateGameObject("MainControl")->AddComponent<MainControl>();
    root->InstallAsRoot();
    // The order is the font index: display 0, korean 1, common 2 and thai 3, as the font tests
    // expect.
    for (const char* name : {"display", "korean", "common", "thai"}) {
      root->ref_font.push_back(std::make_shared<engine::Font>(name));
    }
  }
  void TearDown() override {
    engine::MainControl::Install(nullptr);
    StringManager::set_cur_language_type(StringManager::EN);
    RefDataManager::Clear();
  }
  QText* Make(int32_t type, int32_t id) {
    engine::GameObject* o = engine.CreateGameObject("text");
    // Kept inactive until the string type and id are set, so the widget never starts with unset
    // ones.
    o->SetActive(false);
    auto* text = o->AddComponent<QText>();
    text->str_type = type;
    text->str_id = id;
    o->SetActive(true);
    return text;
  }
  // The texts shown while typing, each once, in order.
  std::vector<std::string> Typed(QText& text, int frames = 400) {
    std::vector<std::string> seen;
    // Runs at least one frame, even if typing has already ended, and stops with the typing or
    // after 400 frames, which is 8 s.
    for (int i = 0; i < frames && (seen.empty() || text.IsActionWording()); ++i) {
      engine.Tick(0.02);
      // A text that stays for several frames is recorded once.
      if (seen.empty() || seen.back() != text.text()) seen.push_back(text.text());
    }
    return seen;
  }
  // Declared before the engine, which holds a pointer to it.
  engine::ManualClock clock;
  engine::Engine engine;
  MainControl* root = nullptr;
};

TEST_F(QTextTest, ReloadsTextAndFontWhenTheRevisionIsRaised) {
  QText* text = Make(QText::kUIStringType, Util::MakeHashCode("POPUP_COMMON_BUTTON_OK"));
  EXPECT_EQ(text->text(), "");  // nothing before its first frame
  engine.Tick(0.02);
  EXPECT_EQ(text->text(), "OK");
  EXPECT_EQ(text->font()->name(), "common");
  StringManager::set_cur_language_type(StringManager::KO);
  engine.Tick(0.02);
  EXPECT_EQ(text->text(), "OK");  // not before the revision moves
  // Widgets reload when this shared counter differs from what they last saw, so changing the
  // language alone leaves the old text and font in place.
  ++QText::RefString_Revision;
  engine.Tick(0.02);
  EXPECT_EQ(text->text(), "확인");
  EXPECT_EQ(text->font()->name(), "korean");
}

TEST_F(QTextTest, FontIndexByLanguage) {
  struct Case {
    int32_t language;
    bool display_face;
    int index;
  };
  // The display face counts for English, 0 instead of 2, but Korean gets its own font even when
  // the display face is asked for. A language without a font of its own, Unknown included, falls
  // back to 2.
  for (Case c : {Case{StringManager::TH, false, 3}, Case{StringManager::EN, true, 0}, Case{StringManager::EN, false, 2},
                 Case{StringManager::DE, false, 2}, Case{StringManager::KO, true, 1}, Case{StringManager::Unknown, false, 2}}) {
    EXPECT_EQ(QText::FontIndex(c.language, c.display_face), c.index) << c.language;
  }
}

TEST_F(QTextTest, TypingAppendsUpToTheCounterAndColourRunsWhole) {
  QText* text = Make(0, 0);
  text->action_word = true;
  text->SetString("abcdef");
  text->ActionWord();
  // One character first, then two more per step: 1, 3, 5, and the last step takes the single one
  // left.
  EXPECT_EQ(Typed(*text), (std::vector<std::string>{"a", "abc", "abcde", "abcdef"}));

  text->SetString("ab<color=#f00>cd</color>ef");
  text->ActionWord();
  // The second step has room for two characters, takes b and then meets the run, which goes in
  // whole with both its tags. Cutting it would show half a tag on screen.
  EXPECT_EQ(Typed(*text),
            (std::vector<std::string>{"a", "ab<color=#f00>cd</color>", "ab<color=#f00>cd</color>ef"}));

  // Never closed: the rest types as one run.
  text->SetString("x<color=#f00>yz");
  text->ActionWord();
  EXPECT_EQ(Typed(*text), (std::vector<std::string>{"x", "x<color=#f00>yz"}));
}

// A text that opens with a colour run shows the run on the first step; one
// that is nothing but a run shows it and finishes.
TEST_F(QTextTest, ALeadingColourRunShowsAtOnce) {
  QText* text = Make(0, 0);
  text->action_word = true;
  text->SetString("<color=#f00>hi</color>yo");
  text->ActionWord();
  const std::vector<std::string> typed = Typed(*text);
  ASSERT_FALSE(typed.empty());
  // The run counts as one unit even on the first step, where plain text would show a single
  // character.
  EXPECT_EQ(typed.front(), "<color=#f00>hi</color>");
  EXPECT_EQ(typed.back(), "<color=#f00>hi</color>yo");

  text->SetString("<color=#f00>hi</color>");
  text->ActionWord();
  // The single step shows everything, so typing is over as well.
  EXPECT_EQ(Typed(*text), (std::vector<std::string>{"<color=#f00>hi</color>"}));
  EXPECT_FALSE(text->IsActionWording());
}

TEST_F(QTextTest, FinishShowsTheWholeTextAtOnce) {
  QText* text = Make(0, 0);
  text->action_word = true;
  text->SetString("long sentence");
  text->ActionWord();
  engine.Tick(0.02);
  // One tick has typed one character, so the finish below really has something left to skip.
  ASSERT_EQ(text->text(), "l");
  text->FinishActionWord();
  EXPECT_EQ(text->text(), "long sentence");
  EXPECT_FALSE(text->IsActionWording());
  EXPECT_EQ(text->GetUIStringLength(), 13);
}

TEST_F(QTextTest, BigTextMakesOneItemPerFiveLines) {
  engine::GameObject* o = engine.CreateGameObject("big");
  auto* big = o->AddComponent<QBigText>();
  big->_item_source = engine.CreateGameObject("item", o)->AddComponent<engine::Text>();
  std::string twelve;
  // Builds "1" to "12" on separate lines; groups of five give items of 5, 5 and 2 lines.
  for (int i = 1; i <= 12; ++i) twelve += (i > 1 ? "\n" : "") + std::to_string(i);
  big->set_text(twelve);
  ASSERT_EQ(big->item_list.size(), 3u);
  EXPECT_EQ(big->item_list[0]->text(), "1\n2\n3\n4\n5");
  EXPECT_EQ(big->item_list[2]->text(), "11\n12");
  // A shorter text needs one item instead of three, so two have to be given up.
  big->set_text("a\nb\nc");
  ASSERT_EQ(big->item_list.size(), 1u);
  EXPECT_EQ(big->item_list[0]->text(), "a\nb\nc");
  int active = 0;
  // Looks at the children rather than the list, so an item dropped from the list but left visible
  // would be counted.
  for (int i = 0; i < o->childCount(); ++i) active += o->GetChild(i)->activeSelf() ? 1 : 0;
  EXPECT_EQ(active, 1);  // the earlier items went back to the pool
  // The source serves only as the pattern for the items and stays hidden itself.
  EXPECT_FALSE(big->_item_source->gameObject()->activeSelf());
}

}  // namespace
