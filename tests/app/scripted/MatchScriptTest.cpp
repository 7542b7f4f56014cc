#include "app/scripted/MatchScript.h"

#include <gtest/gtest.h>

#include <string>

#include "app/headless/GameData.h"
#include "refdata/constants/Const.h"

namespace {

const std::string kDecks =
    "deck player 1008 100 101 2\n"
    "deck computer 1009 100 101\n";

std::string ErrorOf(const std::string& text) {
  try {
    ParseMatchScript(text);
  } catch (const MatchScriptError& e) {
    return e.what();
  }
  return "";
}

TEST(MatchScriptTest, ReadsDecksAndEventsWithComments) {
  MatchScript s = ParseMatchScript(
      "# opening\n"
      "deck player 1008 100 101 2   # hero first\n"
      "\n"
      "deck computer 1009 100\n"
      "5 slot 0 100\r\n"
      "10\tcard 100 12 14\n"
      "10 skill 1 3 4\n"
      "20 upgrade\n"
      "30 surrender\n");
  EXPECT_EQ(s.player.hero, 1008);
  EXPECT_EQ(s.player.cards, (std::vector<int32_t>{100, 101, 2}));
  EXPECT_EQ(s.computer.hero, 1009);
  ASSERT_EQ(s.events.size(), 5u);
  EXPECT_EQ(s.events[0].kind, MatchScriptEvent::Kind::Slot);
  EXPECT_EQ(s.events[0].slot, 0);
  EXPECT_EQ(s.events[1].kind, MatchScriptEvent::Kind::Card);
  EXPECT_EQ(s.events[1].frame, 10);
  EXPECT_EQ(s.events[1].x, 12);
  EXPECT_EQ(s.events[1].y, 14);
  EXPECT_EQ(s.events[1].line, 6);
  EXPECT_EQ(s.events[2].kind, MatchScriptEvent::Kind::Skill);
  EXPECT_EQ(s.events[3].kind, MatchScriptEvent::Kind::Upgrade);
  EXPECT_EQ(s.events[4].kind, MatchScriptEvent::Kind::Surrender);
}

// Every refusal names the line it met, and nothing of the file is used.
TEST(MatchScriptTest, MalformedLinesAreRefusedWithTheirLineNumber) {
  struct Case {
    std::string body;
    std::string error;
  };
  const Case cases[] = {
      {"10 card 100 1", "line 3: expected \"FRAME card ID X Y\""},
      {"10 card 100 1 2 3", "line 3: expected \"FRAME card ID X Y\""},
      {"ten card 100 1 2", "line 3: frame is not a whole number: \"ten\""},
      {"0 upgrade", "line 3: frame 0 is outside 1..1000000"},
      {"99999999999 upgrade", "line 3: frame is not a whole number: \"99999999999\""},
      {"10 card 1x0 1 2", "line 3: card id is not a whole number: \"1x0\""},
      {"10 card -5 1 2", "line 3: card id -5 is outside 1..2147483647"},
      {"10 dance", "line 3: unknown action \"dance\" (slot, card, skill, upgrade or surrender)"},
      {"10", "line 3: a frame without an action"},
      {"10 skill 9 1 2", "line 3: skill type 9 is outside 0..6"},
      {"10 slot 8 100", "line 3: slot 8 is outside 0..7"},
      {"10 upgrade now", "line 3: expected \"FRAME upgrade\""},
      {"10 surrender now", "line 3: expected \"FRAME surrender\""},
      {"20 upgrade\n10 upgrade", "line 4: frame 10 comes before the frame of the line above (20)"},
      {"deck player 1000", "line 3: a second deck for player"},
      {"deck both 1000", "line 3: unknown side \"both\" (player or computer)"},
      {"deck computer", "line 3: expected \"deck player|computer HERO CARD...\""},
      {std::string("10 up\0grade", 11), "line 3: a zero byte"},
      {std::string(600, 'x'), "line 3: longer than 512 bytes"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(kDecks + c.body + "\n"), c.error) << c.body;
  EXPECT_EQ(ErrorOf("deck player 1000\n"), "the script gives no \"deck computer\" line");
  EXPECT_EQ(ErrorOf(""), "the script gives no \"deck player\" line");
  EXPECT_EQ(ErrorOf("deck player 1000 " + std::string(17 * 4, ' ') + "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17\n"),
            "line 1: more than 16 cards in a deck");
  EXPECT_EQ(ErrorOf(std::string(kMatchScriptMaxBytes + 1, '#')), "the script is larger than 1048576 bytes");
}

class MatchScriptRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(LoadReferenceData(PROJECT_DATA_DIR, error)) << error;
  }
  static std::string RuleError(const std::string& text) {
    try {
      ValidateMatchScript(ParseMatchScript(text), Const::GridCountX, Const::GridCountY);
    } catch (const MatchScriptError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(MatchScriptRulesTest, OutOfRangeEventsAndUnknownIdsAreRefused) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {kDecks + "10 card 100 25 3\n", "line 3: cell (25, 3) is off the map's 25 x 45 cells"},
      {kDecks + "10 card 100 -1 3\n", "line 3: cell (-1, 3) is off the map's 25 x 45 cells"},
      {kDecks + "10 skill 1 3 45\n", "line 3: cell (3, 45) is off the map's 25 x 45 cells"},
      {kDecks + "10 card 102 1 1\n", "line 3: card 102 is not in the player's deck"},
      {kDecks + "10 slot 0 1008\n", "line 3: card 1008 is not in the player's deck"},
      {"deck player 1008 99999\ndeck computer 1009\n", "line 1: unknown card id 99999"},
      {"deck player 1008\ndeck computer 4242\n", "line 2: unknown hero id 4242"},
      {"deck player 100\ndeck computer 1009\n", "line 1: the player's hero 100 is not a hero"},
  };
  for (const Case& c : cases) EXPECT_EQ(RuleError(c.text), c.error) << c.text;
  // The hero and the built-in mine and camp cards are the player's to play.
  EXPECT_EQ(RuleError(kDecks + "10 card 1008 0 0\n11 card 3 24 44\n12 card 5 1 1\n13 upgrade\n"), "");
}

TEST_F(MatchScriptRulesTest, TheSampleOpeningIsValid) {
  MatchScript s = LoadMatchScript(PROJECT_DATA_DIR "/scripts/opening.txt");
  EXPECT_NO_THROW(ValidateMatchScript(s, Const::GridCountX, Const::GridCountY));
  EXPECT_GT(s.events.size(), 20u);
}

TEST(MatchScriptFileTest, AMissingFileIsOneClearError) {
  try {
    LoadMatchScript("/nonexistent/opening.txt");
    FAIL();
  } catch (const MatchScriptError& e) {
    EXPECT_STREQ(e.what(), "cannot read the script \"/nonexistent/opening.txt\"");
    EXPECT_EQ(e.line(), 0);
  }
}

}  // namespace
