// A tutorial battle, its routines acting between steps at the host's fixed
// step, computes the same bits at every frame on a new engine and on a
// kept one whose pools (brains included) earlier matches used.

#include <gtest/gtest.h>

#include "TutorialFixture.h"

namespace lockstep_test {
namespace {

std::vector<TutorialDirectorLine> StepOneDirector() {
  std::vector<TutorialDirectorLine> lines{Release(20), Release(120), Release(200), Release(280), Release(360)};
  TutorialDirectorLine skill;
  skill.frame = 300;
  skill.kind = TutorialDirectorLine::Kind::Skill;
  lines.insert(lines.begin() + 4, skill);
  return lines;
}

TEST(TutorialTwinTest, ATutorialBattleOnAKeptEngineEqualsItOnANewOneAtEveryFrame) {
  const RecordedRun fresh = PlayRecorded(TutorialOptions(1, 700, StepOneDirector()), true, {}, TutorialScript(1));
  // The battle ends by a fallen hall well before the frame limit; enough
  // frames for the routines to have acted.
  ASSERT_GT(fresh.hashes.size(), 300u);
  KeptEngine kept(PROJECT_DATA_DIR);
  PlayRecordedOn(kept, TutorialOptions(0, 300, {Release(20), Release(60)}), false, TutorialScript(0));
  const RecordedRun again = PlayRecordedOn(kept, TutorialOptions(1, 700, StepOneDirector()), true, TutorialScript(1));
  EXPECT_EQ(Disagreement(fresh, again), "");
}

}  // namespace
}  // namespace lockstep_test
