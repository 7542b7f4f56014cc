// The director file of a headless tutorial battle: its forms, and its bad
// lines refused with their line numbers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scripted/MatchScript.h"
#include "app/scripted/TutorialDirectorScript.h"

namespace {

using Kind = TutorialDirectorLine::Kind;

// One text holds all eight actions, and entries are then checked by index. The comment line and
// the blank last line give no entry, so ten lines of text become eight entries.
TEST(TutorialDirectorScriptTest, ReadsEveryForm) {
  const auto lines = ParseTutorialDirector(
      "# the director\n"
      "10 release 2   # two seconds\n"
      "10 skill\n20 return\n20 remove-buff\n30 funnel\n30 halve\n40 cure 100\n40 hp-buff 101\n\n");
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0].kind, Kind::Release);
  EXPECT_EQ(lines[0].value, 2);
  EXPECT_EQ(lines[0].line, 2);
  EXPECT_EQ(lines[3].kind, Kind::RemoveBuff);
  EXPECT_EQ(lines[6].kind, Kind::Cure);
  EXPECT_EQ(lines[7].kind, Kind::HpBuff);
  EXPECT_EQ(lines[7].value, 101);
  // Empty text is a valid director with no entries, not an error.
  EXPECT_TRUE(ParseTutorialDirector("").empty());
}

TEST(TutorialDirectorScriptTest, RefusesBadLinesWithTheirNumbers) {
  struct Case {
    std::string text;
    int32_t line;
    std::string says;
  };
  const std::vector<Case> cases = {
      {"10 release\n", 1, "takes one value"},
      {"10 skill 3\n", 1, "takes no value"},
      {"1\n", 1, "expected"},
      {"10 jump\n", 1, "unknown action"},
      {"0 skill\n", 1, "frame 0 is outside"},
      {"x skill\n", 1, "not a whole number"},
      {"10 release -1\n", 1, "outside"},
      {"10 release 99999\n", 1, "outside"},
      {"10 cure 0\n", 1, "outside"},
      {"20 skill\n10 skill\n", 2, "comes before"},
      {"10 skill\n" + std::string(600, 'a') + "\n", 2, "longer than"},
      {std::string("10 sk\0ill\n", 10), 1, "zero byte"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    try {
      ParseTutorialDirector(c.text);
      // Reached only when nothing was thrown; the failure is recorded and the remaining cases
      // still run.
      ADD_FAILURE() << "accepted";
    } catch (const MatchScriptError& e) {
      EXPECT_EQ(e.line(), c.line);
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // Blank lines are accepted, so only the size, one byte over the limit, can cause this refusal.
  EXPECT_THROW(ParseTutorialDirector(std::string(kMatchScriptMaxBytes + 1, '\n')), MatchScriptError);
  EXPECT_THROW(LoadTutorialDirector("/nonexistent/director.txt"), MatchScriptError);
}

TEST(TutorialDirectorScriptTest, TheSampleDirectorsAreValid) {
  for (int step = 0; step < 5; ++step) {
    const std::string path = std::string(PROJECT_DATA_DIR) + "/scripts/tutorial/step" + std::to_string(step) + "_director.txt";
    EXPECT_NO_THROW(LoadTutorialDirector(path)) << path;
  }
}

}  // namespace
