#include "app/headless/HeadlessMatch.h"

#include <gtest/gtest.h>

#include "app/headless/HeadlessMatchResult.h"
#include "engine/log/Log.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

HeadlessMatchOptions Options(int32_t max_frames) {
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.seed = 3;
  o.max_frames = max_frames;
  return o;
}

const MatchScript& Script() {
  static const MatchScript s = LoadMatchScript(PROJECT_DATA_DIR "/scripts/opening.txt");
  return s;
}

TEST(HeadlessMatchTest, PlaysFramesWithTheComputerOnTeamOneAndGivesScriptedInputs) {
  engine::LogCapture quiet;
  HeadlessMatch m(Options(200), Script());
  EXPECT_EQ(m.player().team_type(), 0);
  EXPECT_EQ(m.computer().team_type(), 1);
  EXPECT_TRUE(m.computer().is_ai());
  EXPECT_TRUE(m.match().offline_mode());
  m.Run([](const HeadlessMatch&) {});
  EXPECT_EQ(m.frame(), 200);
  EXPECT_TRUE(m.finished());
  // The opening's inputs before frame 200 have all been given or refused
  // (those of frame 200 would go with the next step).
  int32_t due = 0;
  for (const MatchScriptEvent& e : Script().events) due += e.frame < 200;
  EXPECT_EQ(m.inputs_given() + m.inputs_refused(), due);
  EXPECT_GT(m.inputs_given(), 0);
  HeadlessMatchResult r = ResultOf(m);
  EXPECT_EQ(r.final_frame, 200);
}

// Whatever stops the frames (here a pause nothing lifts), the run ends
// within its tick limit and says it stalled, instead of spinning.
TEST(HeadlessMatchTest, ARunWhoseFramesStopEndsAtItsTickLimit) {
  engine::LogCapture quiet;
  {
    HeadlessMatch m(Options(300), Script());
    m.Run([&m](const HeadlessMatch&) {
      if (m.frame() == 50) m.match().SetPauseGame(true);
    });
    EXPECT_EQ(m.frame(), 50);
    EXPECT_TRUE(m.finished());
    EXPECT_TRUE(m.stalled());
  }
  HeadlessMatch whole(Options(60), Script());
  whole.Run([](const HeadlessMatch&) {});
  EXPECT_EQ(whole.frame(), 60);
  EXPECT_FALSE(whole.stalled());
}

TEST(HeadlessMatchTest, BadSetUpIsOneClearError) {
  engine::LogCapture quiet;
  HeadlessMatchOptions unknown_map = Options(10);
  unknown_map.map_id = 77;
  EXPECT_THROW(
      {
        try {
          HeadlessMatch m(unknown_map, Script());
        } catch (const HeadlessMatchError& e) {
          EXPECT_STREQ(e.what(), "unknown map id 77");
          throw;
        }
      },
      HeadlessMatchError);
  // The team map plays a team match, not a mode's 1v1.
  HeadlessMatchOptions team_map = Options(10);
  team_map.map_id = 300;
  team_map.mode = "single";
  EXPECT_THROW(HeadlessMatch(team_map, Script()), HeadlessMatchError);
  HeadlessMatchOptions no_data = Options(10);
  no_data.data_folder = "/nonexistent";
  EXPECT_THROW(HeadlessMatch(no_data, Script()), HeadlessMatchError);
  MatchScript bad = Script();
  bad.computer.hero = 4242;
  EXPECT_THROW(HeadlessMatch(Options(10), bad), MatchScriptError);
  // Nothing is left running after a refused set-up: a match starts again.
  HeadlessMatch again(Options(5), Script());
  again.Run([](const HeadlessMatch&) {});
  EXPECT_EQ(again.frame(), 5);
}

}  // namespace

namespace {

// The team map plays a team match: six members, the player team 0's main
// and five computers. Asked for a 1v1 it stays one, under the rules of a
// 1v1 on such a map (its own start mana key, not the plain 1v1's).
TEST(HeadlessMatchTest, ATeamMapPlaysATeamMatchOrAOneAgainstOneByItsRules) {
  engine::LogCapture quiet;
  const MatchScript team_script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/team.txt");
  HeadlessMatchOptions team = Options(30);
  team.map_id = 300;
  {
    HeadlessMatch m(team, team_script);
    EXPECT_TRUE(m.team());
    EXPECT_EQ(m.match().match_type(), Const::MatchType_TeamMatch3v3);
    EXPECT_EQ(m.match().brains().size(), 6u);
    EXPECT_FALSE(m.player().is_ai());
    EXPECT_EQ(m.player().user_data().role_type, 0);
    EXPECT_TRUE(m.computer().is_ai());
    EXPECT_EQ(m.computer().team_type(), 1);
    EXPECT_EQ(m.computer().user_data().role_type, 0);
    m.Run([](const HeadlessMatch&) {});
    EXPECT_EQ(m.frame(), 30);
  }
  HeadlessMatchOptions duel = team;
  duel.one_against_one = true;
  HeadlessMatch m(duel, team_script);
  EXPECT_FALSE(m.team());
  EXPECT_TRUE(m.match().is_3v3_map_style());
  EXPECT_EQ(m.match().brains().size(), 2u);
  EXPECT_EQ(m.player().mana_ifloat(),
            RefMatchConfig::GetValueIntFloat(Const::MatchConfig_1v1_3v3_Rule::mana_startup));
  EXPECT_NE(m.player().mana_ifloat(), RefMatchConfig::GetValueIntFloat(Const::MatchConfig_ManaStartup));
  m.Run([](const HeadlessMatch&) {});
  EXPECT_EQ(m.frame(), 30);
}

}  // namespace
