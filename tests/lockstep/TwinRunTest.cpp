// Two runs of one seeded match give equal state hashes at every frame,
// whatever the pools and statics hold from earlier matches; and when they
// do not, the report names the first differing frame and field.

#include <gtest/gtest.h>

#include <functional>

#include "LockstepFixture.h"
#include "actors/BaseActor.h"
#include "engine/animation/AnimationEvent.h"
#include "field/Field.h"
#include "match/territory/DominationCell.h"
#include "match/territory/DominationData.h"
#include "match/brain/MatchBrain.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "net/wire/SyncConst.h"

namespace lockstep_test {
namespace {

// The first run meets the pools as earlier tests of the process left them;
// the second meets them after a whole other match (another seed) too, so
// pooled actors, effects and commands come back with other pasts.
TEST(TwinRunTest, EqualHashesAtEveryFrameWithDifferentPoolHistories) {
  RecordedRun first = PlayRecorded(Options(11, 900), true);
  ASSERT_GE(first.hashes.size(), 300u);
  PlayRecorded(Options(12, 1200), false);
  RecordedRun second = PlayRecorded(Options(11, 900), true);
  EXPECT_EQ(Disagreement(first, second), "");
}

// The building-heavy whole match (mine, camp, barracks, towers, each
// placement cutting the navigation mesh anew, fighters falling to the hall)
// repeats frame by frame after another match has churned the pools.
TEST(TwinRunTest, TheBuildingHeavyWholeMatchRepeatsWithOtherPoolHistories) {
  const MatchScript long_match = LoadMatchScript(PROJECT_DATA_DIR "/scripts/long_match.txt");
  RecordedRun first = PlayRecorded(Options(9, 2400), true, {}, long_match);
  ASSERT_GE(first.hashes.size(), 1400u);
  PlayRecorded(Options(14, 1200), false, {}, long_match);
  RecordedRun second = PlayRecorded(Options(9, 2400), true, {}, long_match);
  EXPECT_EQ(Disagreement(first, second), "");
}

// What a client plays to its own player (its camera, mute and fog decide
// which sounds it draws for) must not move the match: chance sounds drawn
// for every actor on one side only leave every frame's hash equal.
TEST(TwinRunTest, PresentationDrawsOnOneSideOnlyLeaveEveryFrameEqual) {
  RecordedRun quiet = PlayRecorded(Options(11, 900), true);
  engine::AnimationEvent chance;
  chance.floatParameter = 0.5f;
  RecordedRun loud = PlayRecorded(Options(11, 900), true, [&chance](HeadlessMatch&) {
    Field* field = Field::instance();
    if (field == nullptr) return;
    for (BaseActor* actor : field->actors()) actor->PlaySoundRandom(chance);
  });
  EXPECT_EQ(Disagreement(quiet, loud), "");
}

TEST(TwinRunTest, TheSeedDecidesTheMatch) {
  // Not a lockstep rule, but a twin test that cannot tell matches apart
  // would pass for nothing: different seeds must give different streams.
  RecordedRun a = PlayRecorded(Options(21, 300), false);
  RecordedRun b = PlayRecorded(Options(22, 300), false);
  EXPECT_NE(a.hashes.back(), b.hashes.back());
}

// A second run with one input more (a surrender the first did not make)
// parts at the frame that applies it, and the report shows the fields.
TEST(TwinRunTest, TheReportNamesTheFirstDifferingFrameAndItsFields) {
  RecordedRun plain = PlayRecorded(Options(31, 120), true);
  RecordedRun changed = PlayRecorded(Options(31, 120), true, [](HeadlessMatch& m) {
    if (m.frame() == 60 && m.player().req_play_events().empty()) {
      m.player().Add_PlayEvent(SyncConst::Event_Surrender, {0});
    }
  });
  std::optional<size_t> at = FirstDifference(plain.hashes, changed.hashes);
  ASSERT_TRUE(at);
  EXPECT_GE(*at + 1, 60u);
  const std::string report = Disagreement(plain, changed);
  EXPECT_NE(report.find("first difference at frame " + std::to_string(*at + 1)), std::string::npos) << report;
  EXPECT_NE(report.find("<<"), std::string::npos) << report;
  EXPECT_NE(report.find("member 0 / "), std::string::npos) << report;
}

// The fog and territory cells decide what units and the computer may see,
// target and build on: a client whose cells part from the others' shows it
// at that very frame, under the array's name.
TEST(TwinRunTest, ACellOfTheFogOrTheTerritoryThatPartsShowsAtItsFrame) {
  RecordedRun plain = PlayRecorded(Options(31, 80), true);
  struct Case {
    const char* field;
    std::function<void(MatchManager&)> part;
  };
  const Case cases[] = {
      {"territory.cells",
       [](MatchManager& m) {
         DominationCell* corner = m.domination().GetCell(0, 44);
         corner->can_construct = !corner->can_construct;
       }},
      {"fog.reveals",
       [](MatchManager& m) {
         m.match_fog().createInstanceReveal(0, 999, 0, m.domination().MakeCellPos(12, 30), IntFloat(1), 5.0f, false, -1);
       }},
  };
  for (const Case& c : cases) {
    RecordedRun parted = PlayRecorded(Options(31, 80), true, [&c](HeadlessMatch& m) {
      if (m.frame() == 40) c.part(m.match());
    });
    std::optional<size_t> at = FirstDifference(plain.hashes, parted.hashes);
    ASSERT_TRUE(at) << c.field;
    EXPECT_EQ(*at + 1, 41u) << c.field;
    const std::string report = Disagreement(plain, parted);
    const size_t line = report.find(c.field);
    ASSERT_NE(line, std::string::npos) << report;
    EXPECT_NE(report.find("<<", line), std::string::npos) << report;
  }
}

TEST(StateHashReportTest, FirstDifferenceCountsAMissingFrame) {
  EXPECT_EQ(FirstDifference({1, 2, 3}, {1, 2, 3}), std::nullopt);
  EXPECT_EQ(FirstDifference({1, 2, 3}, {1, 5, 3}), 1u);
  EXPECT_EQ(FirstDifference({1, 2}, {1, 2, 3}), 2u);
  const std::string text = SideBySide(7, {{"a", 1}, {"b", 2}}, {{"a", 1}, {"b", 3}, {"c", 4}});
  EXPECT_NE(text.find("first difference at frame 7: 2 of 3 fields differ"), std::string::npos) << text;
  EXPECT_NE(text.find("(none)"), std::string::npos) << text;
}

}  // namespace
}  // namespace lockstep_test
