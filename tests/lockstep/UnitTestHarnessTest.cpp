// The battle-test harness on a headless match whose two members both play
// MatchBrain_UnitTest: the time table's events, the goal-line damage and
// the refusal of forged events.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "LockstepFixture.h"
#include "actors/BaseActor.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardBuilder.h"
#include "match/cards/MatchCardDeck.h"
#include "match/brain/PlayEvent.h"
#include "match/modes/battle_test/MatchBrain_UnitTest.h"
#include "match/modes/battle_test/MatchManager_UnitTest.h"
#include "net/wire/SyncConst.h"
#include "refdata/actors/RefActor.h"
#include "refdata/match/RefUnitTest_Match.h"

namespace lockstep_test {
namespace {

HeadlessMatchOptions HarnessOptions(int32_t max_frames) {
  HeadlessMatchOptions o = Options(3, max_frames);
  o.mode_hooks.make_session = [] { return MatchManager_UnitTest::InitSingleton_UnitTest(); };
  return o;
}

struct Harness {
  engine::LogCapture log;
  HeadlessMatch match{HarnessOptions(800), SampleScript()};
  MatchBrain_UnitTest& local() const { return dynamic_cast<MatchBrain_UnitTest&>(match.player()); }
  MatchBrain_UnitTest& other() const { return dynamic_cast<MatchBrain_UnitTest&>(match.computer()); }
  void PlayTo(int32_t frame) {
    while (match.frame() < frame && !match.finished()) match.Step();
  }
};

// Rows at 0, 30 and 60 s: the local side announces row 2 after 300 steps
// and row 3 after 600; a row takes effect when its event is applied.
TEST(UnitTestHarnessTest, TheTimeTableAnnouncesEachRowWhenItIsDue) {
  Harness h;
  ASSERT_EQ(h.local().cur_ref_match()->id, 1);
  EXPECT_EQ(h.local().cur_match_remain_time(), 300);
  EXPECT_EQ(h.local().mana_max_ifloat(), h.local().cur_ref_match()->mana_max);
  h.PlayTo(299);
  EXPECT_EQ(h.local().cur_ref_match()->id, 1);
  h.PlayTo(300);
  EXPECT_EQ(h.local().cur_ref_match()->id, 2);
  h.PlayTo(305);
  const RefUnitTest_Match& row2 = *h.local().cur_ref_match();
  EXPECT_EQ(h.local().mana_max_ifloat(), row2.mana_max) << "applied with its event";
  EXPECT_EQ(h.local().card_deck()->population_max(), row2.population);
  EXPECT_TRUE(h.local().card_builder().slot(2)->is_available()) << "row 2 opens three slots";
  h.PlayTo(600);
  EXPECT_EQ(h.local().cur_ref_match()->id, 3);
  EXPECT_EQ(h.local().next_ref_match(), nullptr);
  h.PlayTo(700);
  EXPECT_EQ(h.local().cur_ref_match()->id, 3) << "after the last row nothing changes";
  EXPECT_EQ(h.local().cur_match_remain_time(), 0);
}

TEST(UnitTestHarnessTest, SlotTwoNeedsARowOfThreeBuildSlots) {
  Harness h;
  EXPECT_TRUE(h.local().card_builder().slot(1)->is_available());
  EXPECT_FALSE(h.local().card_builder().slot(2)->is_available()) << "row 1 has 2 slots";
}

PlayEvent GoalLineEvent(float cost) {
  return MakePlayEvent(SyncConst::Event_UnitTest_ActorGoalLine, {0, cost});
}

// A crossing costs the other hall exactly its cost; a cost no unit of the
// deck has, a negative or non-finite one, or a row that does not exist is
// refused on every client.
TEST(UnitTestHarnessTest, ACrossingCostsItsCostAndForgedEventsAreRefused) {
  Harness h;
  h.PlayTo(20);  // the script's first cards are in the hand
  BaseActor& hall = *h.other().town_hall_actor();
  const int32_t cost = h.local().card_deck()->FindCard(100)->ref_card()->single_training_cost();
  ASSERT_GT(cost, 0);
  const IntFloat before = hall.hp();
  h.local().ProcessSync_Event(GoalLineEvent(static_cast<float>(cost)));
  // Exactly the cost, through the hall's own damage rule for type 1.
  const IntFloat dealt = IntFloat(static_cast<float>(cost));
  EXPECT_EQ(before - hall.hp(), dealt * hall.CalcDamageBonus(h.local().town_hall_actor(), dealt, 1));

  int32_t largest = 0;
  for (const auto& c : h.local().card_deck()->cards()) {
    if (c != nullptr && c->ref_card() != nullptr) largest = std::max(largest, c->ref_card()->single_training_cost());
  }
  const IntFloat kept = hall.hp();
  for (float forged : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1.0f,
                       static_cast<float>(largest) + 1.0f}) {
    SCOPED_TRACE(forged);
    h.local().ProcessSync_Event(GoalLineEvent(forged));
    EXPECT_EQ(hall.hp(), kept);
  }
  EXPECT_TRUE(h.log.Contains(engine::LogLevel::kError, "unit test goal line event refused"));

  const IntFloat mana_max = h.local().mana_max_ifloat();
  h.local().ProcessSync_Event(MakePlayEvent(SyncConst::Event_UnitTest_ApplyMatch, {0, 99}));
  EXPECT_EQ(h.local().mana_max_ifloat(), mana_max);
  EXPECT_TRUE(h.log.Contains(engine::LogLevel::kError, "unit test match event refused : no row 99"));
}

}  // namespace
}  // namespace lockstep_test
