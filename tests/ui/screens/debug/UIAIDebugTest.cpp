// The computer opponent's overlay without a brain: its time text, the two
// logs' limits, tabs by first argument (the last tab collected, not shown; a
// key past the tabs in the main log only; no argument, the main log only),
// the panel toggle, and the sink that formats nothing until one attaches.

#include <gtest/gtest.h>

#include <string>

#include "ai/AIDebugLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "foundation/FrameTime.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/screens/debug/AIDebugSamples.h"
#include "ui/screens/debug/UIAIDebug.h"

namespace {

// Builds the overlay with three tab lists and a fixed frame number, so every time text in these
// tests is known. The frame number and the log sink are shared state and are put back after each
// test.
class UIAIDebugTest : public uitest::PopupTest {
 protected:
  void SetUp() override {
    uitest::PopupTest::SetUp();
    debug = AIDebugSamples::Build(*ui_root, 3);
    UISingletonBase::InitSingletons(*ui_root);
    FrameTime::frame = 12345;
  }
  void TearDown() override {
    FrameTime::frame = 0;
    // The sink attached in the last test refers to the fixture and to a local of that test, so it
    // has to go before either could be used again.
    AIDebugLog::Detach();
    uitest::PopupTest::TearDown();
  }
  UIAIDebug* debug = nullptr;
};

TEST_F(UIAIDebugTest, TheTimeTextAndTheMainLogKeepsItsLastTwentyOneLines) {
  // Ten frames count as a second: 12345 frames are 1234 whole seconds, or 20 minutes and 34
  // seconds. Five frames are less than one second and read 0:00.
  EXPECT_EQ(UIAIDebug::MakeTimeString(12345), "12345-20:34");
  EXPECT_EQ(UIAIDebug::MakeTimeString(5), "5-0:00");
  EXPECT_FALSE(debug->gameObject()->activeSelf()) << "hidden when registered";
  for (int i = 0; i < 22; ++i) debug->WriteLog("line " + std::to_string(i));
  ASSERT_EQ(debug->_log.size(), 21u);
  EXPECT_EQ(debug->_log.front(), "12345-20:34:line 1");
  EXPECT_EQ(debug->_log.back(), "12345-20:34:line 21");
}

TEST_F(UIAIDebugTest, TabsFollowTheFirstArgumentAndTheLastTabIsCollectedButNotShown) {
  // A key gets its tab in the order of first appearance: attack 0, defense 1, spell 2. The fourth
  // finds no list left.
  const std::string a = "attack", b = "defense", c = "spell", d = "late";
  debug->WriteNewLog("a1", &a);
  debug->WriteNewLog("b1", &b);
  debug->WriteNewLog("a2", &a);
  debug->WriteNewLog("c1", &c);
  debug->WriteNewLog("d1", &d);  // a fourth key, past the three tab lists
  debug->WriteNewLog("plain", nullptr);
  ASSERT_EQ(debug->_arr_new_log.size(), 3u);
  EXPECT_EQ(debug->_arr_new_log[0].size(), 2u);
  EXPECT_EQ(debug->_arr_new_log[1].size(), 1u);
  EXPECT_EQ(debug->_arr_new_log[2].size(), 1u);
  EXPECT_EQ(debug->_new_log.size(), 6u) << "every line, the late key's and the plain one too";
  // Both logs go past their limit: the main one would reach 6 + 205 = 211 lines and tab 0 would
  // reach 2 + 205 = 207. Each is cut to 201.
  for (int i = 0; i < 205; ++i) debug->WriteNewLog("many", &a);
  EXPECT_EQ(debug->_new_log.size(), 201u);
  EXPECT_EQ(debug->_arr_new_log[0].size(), 201u);

  // Selects the log panel directly, so that the redraw writes the tab texts.
  debug->_show_pre = false;
  debug->Redraw();
  EXPECT_EQ(debug->arr_txt_log[0]->text(), "") << "text 0 is not written";
  EXPECT_NE(debug->arr_txt_log[1]->text().find("many"), std::string::npos) << "tab list 0 in text 1";
  EXPECT_EQ(debug->arr_txt_log[2]->text(), "12345-20:34:b1");
  // The number is that of the text, not of the list: 2 shows tab list 1, the "defense" lines.
  debug->OnBtnChangeLog(2);
  EXPECT_TRUE(debug->arr_txt_log[2]->gameObject()->activeSelf());
  EXPECT_FALSE(debug->arr_txt_log[1]->gameObject()->activeSelf());
}

TEST_F(UIAIDebugTest, ThePanelToggleAndTheSinkThatFormatsNothingUnattached) {
  EXPECT_FALSE(debug->tr_root_pre->activeSelf());
  EXPECT_TRUE(debug->tr_root_ai_data->activeSelf());
  debug->OnBtnChangeShow();
  EXPECT_TRUE(debug->tr_root_pre->activeSelf());
  EXPECT_FALSE(debug->tr_root_ai_data->activeSelf());

  // Counts the calls of the sink, which come to three for the three writes after it is attached;
  // the write before it leaves no trace.
  int formatted = 0;
  AIDebugLog::Write("x {}", 1);  // nothing attached: nothing happens
  // The flag tells the tabbed log from the plain one. The first argument comes as a pointer,
  // because a line without arguments has none and must go to the main log alone.
  AIDebugLog::Attach([this, &formatted](bool tabbed, std::string_view line, const std::string* first) {
    ++formatted;
    if (tabbed) {
      debug->WriteNewLog(line, first);
    } else {
      debug->WriteLog(line);
    }
  });
  AIDebugLog::Write("setup bot : id:{}", 7);
  AIDebugLog::WriteNew("{} ready", "attack");
  AIDebugLog::WriteNew("no argument");
  EXPECT_EQ(formatted, 3);
  EXPECT_EQ(debug->_log.back(), "12345-20:34:setup bot : id:7");
  // "attack" is the first key seen, so it opens tab 0. The line without an argument adds to the
  // main log's two lines but not to a tab.
  EXPECT_EQ(debug->_arr_new_log[0].size(), 1u);
  EXPECT_EQ(debug->_new_log.size(), 2u);
  EXPECT_EQ(debug->_dic_log_index.size(), 1u) << "the line without an argument has no tab";
}

}  // namespace
