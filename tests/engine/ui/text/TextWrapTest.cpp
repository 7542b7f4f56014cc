// Where a text's lines break, on advances of 10 units a character: at line
// breaks always, and for a wrapping text before the word that would run
// past the width; a word longer than a line breaks between characters. A
// text's preferred height counts the lines it wraps into at its rectangle's
// width; its preferred width stays its widest line unwrapped.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextLines.h"

namespace {

std::vector<std::string> Lines(const std::string& text, std::optional<float> width) {
  std::vector<engine::TextLine> lines;
  engine::BreakLines(text, width, [](char32_t) { return 10; }, lines);
  std::vector<std::string> shown;
  for (const engine::TextLine& line : lines) shown.push_back(text.substr(line.begin, line.end - line.begin));
  return shown;
}

TEST(TextWrapTest, LinesBreakAtSpacesThenInsideLongWords) {
  using L = std::vector<std::string>;
  const struct {
    const char* text;
    std::optional<float> width;
    L lines;
  } cases[] = {
      {"", 50, {""}},
      {"abc def ghi", std::nullopt, {"abc def ghi"}},  // no wrap
      {"abc def", 70, {"abc def"}},                     // exactly as wide
      {"abc def", 69, {"abc", "def"}},
      {"abc  def ghi", 75, {"abc", "def ghi"}},        // the run of spaces goes
      {"ab   ", 20, {"ab   "}},                       // spaces hang past the edge
      {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
      {"hi abcdefgh", 40, {"hi", "abcd", "efgh"}},
      {"ab\ncd ef\n\ngh", 30, {"ab", "cd", "ef", "", "gh"}},
      {"  ab cd", 50, {"  ab", "cd"}},  // a line's own indent stays
      {"ab", 0, {"a", "b"}},             // a character a line, never none
      {"\xED\x95\x9C\xEA\xB5\xAD \xEC\x96\xB4", 25, {"\xED\x95\x9C\xEA\xB5\xAD", "\xEC\x96\xB4"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Lines(c.text, c.width), c.lines) << '"' << c.text << "\" in " << c.width.value_or(-1);
  }
}

TEST(TextWrapTest, PreferredHeightCountsTheWrappedLines) {
  engine::Engine engine;
  engine::GameObject* o = engine.CreateGameObject("label");
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSize({50, 20});
  auto* text = o->AddComponent<engine::Text>();
  text->set_fontSize(20);  // 10 units a character without a face
  text->set_text("abcd efgh");
  EXPECT_EQ(text->horizontalOverflow(), engine::HorizontalWrapMode::Wrap);
  EXPECT_EQ(engine::LayoutUtility::TextPreferredSize(*text, 0), 90.0f);
  EXPECT_EQ(engine::LayoutUtility::TextPreferredSize(*text, 1), 40.0f);
  text->set_horizontalOverflow(engine::HorizontalWrapMode::Overflow);
  EXPECT_EQ(engine::LayoutUtility::TextPreferredSize(*text, 1), 20.0f);
  rect->SetSize({90, 20});
  text->set_horizontalOverflow(engine::HorizontalWrapMode::Wrap);
  EXPECT_EQ(engine::LayoutUtility::TextPreferredSize(*text, 1), 20.0f);
}

// Tags take no room, and a line is as tall as its largest size.
TEST(TextWrapTest, ARichTextIsMeasuredWithoutItsTagsAtItsSpansSizes) {
  engine::Engine engine;
  engine::GameObject* o = engine.CreateGameObject("label");
  o->AddComponent<engine::RectTransform>()->SetSize({500, 20});
  auto* text = o->AddComponent<engine::Text>();
  text->set_fontSize(20);
  text->set_text("<color=#53E859FF>+20</color> <I>atk</I>");
  EXPECT_EQ(engine::LayoutUtility::TextPreferredSize(*text, 0), 70.0f);
  EXPECT_EQ(engine::LayoutUtility::TextPreferredSize(*text, 1), 20.0f);
  text->set_text("ab<size=40>c</size>\nd");
  EXPECT_EQ(engine::LayoutUtility::TextPreferredSize(*text, 0), 40.0f);
  EXPECT_EQ(engine::LayoutUtility::TextPreferredSize(*text, 1), 60.0f);
}

}  // namespace
