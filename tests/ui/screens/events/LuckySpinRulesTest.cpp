// The lucky spin's rules on their own: the state predicates, the check of
// the server's slot against the sync data, the arrow's motion and stop
// window, the return to rest, the gauge text and what a prize flies.

#include <gtest/gtest.h>

#include "refdata/events/RefRoulette.h"
#include "ui/screens/events/spin/LuckySpinRules.h"
#include "userdata/events/RouletteAttendanceData.h"

namespace spinrules {

using namespace LuckySpinRules;

// The position in the list is the widget index, and each entry holds whether it is filled, the
// slot id, the reward type, the card reference and the amount. Slot 16 is thus widget 5, one card
// 102. Widget 4 is empty on purpose, so that ids and indices cannot be converted by a fixed
// offset.
std::vector<Prize> Board() {
  return {{true, 11, 10, 0, 150}, {true, 12, 30, 0, 10}, {true, 13, 70, 0, 25}, {true, 14, 90, 101, 2},
          {false, 0, 0, 0, 0},    {true, 16, 90, 102, 1}, {true, 17, 10, 0, 300}, {true, 18, 31, 0, 20}};
}

TEST(LuckySpinRules, PredicatesNeedRecordAndRow) {
  RefRoulette row;
  row.daily_roulette_count = 10;
  row.daily_roulette_count_free = 1;
  row.times_roulette_count = 5;
  UserRoulette record;
  EXPECT_FALSE(FreeRoulette(nullptr, &row));
  EXPECT_FALSE(UseMax(&record, nullptr));
  EXPECT_TRUE(FreeRoulette(&record, &row));
  // The one free spin is now used, and 5 of 5 spins of the period are made, which brings the
  // delay. The daily count is still 0 of 10, so the maximum is not reached until it is set to 10
  // below.
  record.daily_free_roulette_count = 1;
  record.times_roulette_count = 5;
  EXPECT_FALSE(FreeRoulette(&record, &row));
  EXPECT_TRUE(UseDelay(&record, &row));
  EXPECT_FALSE(UseMax(&record, &row));
  record.daily_roulette_count = 10;
  EXPECT_TRUE(UseMax(&record, &row));
}

TEST(LuckySpinRules, SlotIndexSkipsEmptyWidgets) {
  EXPECT_EQ(SlotIndex(Board(), 16), 5);
  EXPECT_EQ(SlotIndex(Board(), 0), -1);  // the empty widget holds no slot 0
  EXPECT_EQ(SlotIndex(Board(), 99), -1);
}

TEST(LuckySpinRules, CheckRewardKeepsOrRetargets) {
  struct Case {
    const char* name;
    int target;
    Granted granted;
    Before before;
    int expected;
  };
  // The player had 1000 gold and 50 rubies before the spin and no bonus was granted. The check
  // works on the difference: a synced total of 1300 is a gain of 300, which is widget 6, and 70
  // rubies are a gain of 20, which is widget 7. With a gold bonus of 30, a total of 1180 leaves
  // 150 for the prize, so widget 0 stays. A card that went from 5 to 7 gained 2, the amount on
  // widget 3.
  const Before plain{1000, 50, false, 0, 0};
  const std::vector<Case> cases = {
      {"no sync keeps the server's slot", 2, {}, plain, 2},
      {"matching gold stays", 0, {true, {}, 0, {}, 1150, {}}, plain, 0},
      {"gold of another slot retargets", 0, {true, {}, 0, {}, 1300, {}}, plain, 6},
      {"gold less the gold bonus matches", 0, {true, {}, 0, {}, 1180, {}}, {1000, 50, true, 10, 30}, 0},
      {"a ruby bonus is not taken off gold", 0, {true, {}, 0, {}, 1180, {}}, {1000, 50, true, 30, 30}, 0},
      {"gold without a matching slot stays", 0, {true, {}, 0, {}, 1077, {}}, plain, 0},
      {"ruby of a league slot retargets", 1, {true, {}, 0, {}, 1000, 70}, plain, 7},
      {"owned card with the right delta stays", 3, {true, 101, 7, 5, {}, {}}, plain, 3},
      {"card of another slot retargets", 3, {true, 102, 1, {}, {}, {}}, plain, 5},
      {"card without a slot stays", 3, {true, 555, 1, {}, {}, {}}, plain, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckReward(c.target, Board(), c.granted, c.before).target, c.expected) << c.name;
  }
  // The granted card is reported along with the new target, so the caller knows which card was
  // won.
  EXPECT_EQ(CheckReward(3, Board(), {true, 102, 1, {}, {}, {}}, plain).card_ref_id, 102);
}

TEST(LuckySpinRules, StopWindowDoesNotWrap) {
  EXPECT_TRUE(AtSlot(346.0f, 355.0f));
  EXPECT_TRUE(AtSlot(359.9f, 355.0f));
  EXPECT_FALSE(AtSlot(344.0f, 355.0f));
  EXPECT_FALSE(AtSlot(2.0f, 355.0f));  // past 360 the arrow reads 2, not 362
  EXPECT_FLOAT_EQ(NormalAngle(-30.0f), 330.0f);
  EXPECT_FLOAT_EQ(NormalAngle(720.0f), 0.0f);
}

// The arrow at 50 frames a second from the start of the spin to its stop.
struct WheelRun {
  // A time of -1 means the event never happened within the run.
  float seconds_to_limit = -1.0f;
  float seconds_to_stop = -1.0f;
  float stop_angle = 0.0f;
};
// Plays the part of the screen's frame loop, confirming the stop at `confirm_at`. The run is
// capped at 2000 frames, 40 seconds of wheel time, so a wheel that never stops returns with
// `seconds_to_stop` still at -1 instead of hanging.
WheelRun Spin(float last_angle, float confirm_at) {
  Wheel w;
  const float dt = 0.02f;
  double now = 0.0;
  w.Start(720.0f, 2.0f, 200.0f, now);
  float angle = 0.0f;
  WheelRun r;
  for (int i = 0; i < 2000; ++i) {
    now += dt;
    if (!w.get_confirm && now >= confirm_at) w.Confirm(now);
    // An empty result means the wheel has stopped at the current angle, so that angle is recorded
    // without a further turn.
    const auto turn = w.Step(now, dt, angle, last_angle);
    if (!turn) {
      r.seconds_to_stop = static_cast<float>(now);
      r.stop_angle = angle;
      return r;
    }
    if (r.seconds_to_limit < 0.0f && w.get_confirm && w.turn_speed <= 200.0f) r.seconds_to_limit = static_cast<float>(now);
    angle = NormalAngle(angle + *turn);
  }
  return r;
}

TEST(LuckySpinRules, SpeedFallsToLimitedThenCreepsOntoTheSlot) {
  const WheelRun r = Spin(355.0f, 0.5f);
  // Linear from 720 to 200 in the two seconds after stop.
  EXPECT_NEAR(r.seconds_to_limit, 2.5f, 0.1f);
  // Stops the test if the wheel never came to rest, since the angle checks below would then read
  // the default 0.
  ASSERT_GT(r.seconds_to_stop, 0.0f);
  EXPECT_GE(r.stop_angle, 345.0f);
  EXPECT_LT(r.stop_angle, 360.0f);
  // Never stops before stop is pressed.
  const WheelRun late = Spin(180.0f, 6.0f);
  EXPECT_GT(late.seconds_to_stop, 6.0f);
}

TEST(LuckySpinRules, ReturnToRestEndsWithAPositiveSpeed) {
  // The starts lie on both sides of 180. A full step of 200 times 0.02 is 4 degrees, which divides
  // none of these distances evenly, so the last step has to land on 0 and not pass it.
  for (float start : {30.0f, 179.0f, 181.0f, 350.0f}) {
    float angle = start;
    bool done = false;
    for (int i = 0; i < 500 && !done; ++i) {
      const Rest r = ReturnStep(angle, 200.0f, 0.02f);
      angle = r.angle;
      done = r.done;
    }
    EXPECT_TRUE(done) << start;
    EXPECT_FLOAT_EQ(angle, 0.0f) << start;
  }
}

TEST(LuckySpinRules, GaugeTextAndFill) {
  EXPECT_EQ(GaugeText(3.0f, 10), "3 / 10");
  EXPECT_TRUE(GaugeFull(5.0f, 5));
  EXPECT_FALSE(GaugeFull(4.0f, 5));
  EXPECT_FLOAT_EQ(GaugeFill(0.0f, 5), 0.0f);
  EXPECT_FLOAT_EQ(GaugeFill(4.0f, 5), 0.8f);
  // An interval of 0 gives an empty gauge and no division by zero.
  EXPECT_FLOAT_EQ(GaugeFill(3.0f, 0), 0.0f);
}

TEST(LuckySpinRules, PlanOfEachPrize) {
  // 150 gold with a 30 gold bonus: 20 icons; the bar counts to the total
  // less the bonus, then to the total.
  const Plan gold = PlanObtain(10, 150, {0, 0, true, 10, 30}, 5000, 40);
  EXPECT_EQ(gold.flight, Flight::Gold);
  EXPECT_EQ(gold.icons, 20);
  EXPECT_EQ(gold.gold_steps, (std::vector<int32_t>{20, 20}));
  EXPECT_EQ(gold.gold_totals, (std::vector<int64_t>{4970, 5000}));
  EXPECT_TRUE(gold.ruby_steps.empty());
  // A ruby bonus on a gold prize counts up on its own.
  const Plan mixed = PlanObtain(10, 5, {0, 0, true, 31, 7}, 5000, 40);
  EXPECT_EQ(mixed.gold_totals, (std::vector<int64_t>{5000}));
  EXPECT_EQ(mixed.ruby_totals, (std::vector<int64_t>{40}));
  EXPECT_EQ(mixed.ruby_steps, (std::vector<int32_t>{7}));
  struct Case {
    int32_t type, amount;
    Flight flight;
    int icons, menu_icons;
  };
  // Keys fly one icon each, 25 for 25, while 30 essences are held to 20 icons. Three VIP pieces
  // fly as three but count once on the menu, and a card flies as one whatever its amount.
  for (const Case& c : std::vector<Case>{{70, 25, Flight::Key, 25, 25},
                                         {120, 30, Flight::Essence, 20, 20},
                                         {170, 3, Flight::VipPiece, 3, 1},
                                         {90, 2, Flight::Card, 1, 1},
                                         {94, 2, Flight::Card, 1, 1},
                                         {91, 1, Flight::OwnIcon, 1, 1},
                                         {130, 1, Flight::OwnIcon, 1, 1}}) {
    const Plan p = PlanObtain(c.type, c.amount, {}, 0, 0);
    EXPECT_EQ(p.flight, c.flight) << c.type;
    EXPECT_EQ(p.icons, c.icons) << c.type;
    EXPECT_EQ(p.menu_icons, c.menu_icons) << c.type;
  }
}

}  // namespace spinrules
