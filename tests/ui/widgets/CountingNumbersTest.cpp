// Counted numbers: the texts along the count, the pulses, ranks, and the
// fixed-point counter with its delay.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/count/IntFloatCounter.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "ui/widgets/EngineFrameFixture.h"

namespace uitest {
namespace {

class NumberCountTest : public EngineFrameTest {
 protected:
  void SetUp() override {
    engine::GameObject* o = engine.CreateGameObject("Gold");
    text = o->AddComponent<engine::Text>();
    count = o->AddComponent<NumberCount>();
  }
  // The text of each frame until it stops changing for a while.
  std::vector<std::string> Run(int frames) {
    // Holds one entry for each frame of the run, repeated texts included.
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      seen.push_back(text->text());
    }
    return seen;
  }
  engine::Text* text = nullptr;
  NumberCount* count = nullptr;
  int calls = 0;
};

TEST_F(NumberCountTest, CountsWithGroupingAndCallsBackOnceAtTheEnd) {
  count->StartCount(0, int64_t{1500}, "{0}", "N0", [this] { ++calls; });
  EXPECT_EQ(text->text(), "0");  // the first step runs at once
  const auto seen = Run(60);
  bool grouped_midway = false;
  // Stopping at the final text and leaving out the last entry keep the landing value from passing
  // as a midway one. A text such as "1,234" before that shows that grouping applies during the
  // count.
  for (size_t i = 0; i + 1 < seen.size() && seen[i] != "1,500"; ++i)
    grouped_midway |= seen[i].size() == 5 && seen[i][1] == ',';
  EXPECT_TRUE(grouped_midway);
  EXPECT_EQ(seen.back(), "1,500");
  EXPECT_EQ(calls, 1);
}

TEST_F(NumberCountTest, AStartAtTheTargetEndsOnlyAfterTheDuration) {
  count->StartCount(7.0f, 7.0f, "+{0}", "N0", [this] { ++calls; });
  EXPECT_EQ(text->text(), "+7");
  // Nothing is left to count, yet the duration still runs: no callback after 45 frames (0.9 s),
  // one after 55 (1.1 s).
  Frames(45);
  EXPECT_EQ(calls, 0);
  Frames(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(NumberCountTest, ARestartReplacesTheCallbackWhichIsNeverCalled) {
  int first = 0;
  count->StartCount(0, int64_t{10}, "{0}", "N0", [&first] { ++first; });
  Frames(10);
  count->StartCount(100, int64_t{200}, "{0}", "N0", [this] { ++calls; });
  EXPECT_EQ(text->text(), "100");
  Frames(60);
  EXPECT_EQ(text->text(), "200");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(calls, 1);
}

// A running count started again at new ends (in place, as a plain count
// is) shows frame by frame what a count newly started there shows, and
// lands on its new target; one with a callback still starts over.
TEST_F(NumberCountTest, ARunningCountStartedAgainPlaysAsANewCount) {
  engine::GameObject* o = engine.CreateGameObject("Fresh");
  engine::Text* fresh_text = o->AddComponent<engine::Text>();
  auto* fresh = o->AddComponent<NumberCount>();
  count->StartCount(0, int64_t{100}, "{0}", "N0", nullptr);
  Frames(20);
  count->StartCount(40, int64_t{70}, "{0}", "N0", nullptr);
  // Both are started in the same frame, so their times agree and the texts can be compared frame
  // by frame, although the other count was already 20 frames in.
  fresh->StartCount(40, int64_t{70}, "{0}", "N0", nullptr);
  EXPECT_EQ(text->text(), "40");
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    ASSERT_EQ(text->text(), fresh_text->text()) << "frame " << i;
  }
  EXPECT_EQ(text->text(), "70");

  count->StartCount(0, int64_t{10}, "{0}", "N0", nullptr);
  Frames(5);
  count->StartCount(20, int64_t{30}, "{0}", "N0", [this] { ++calls; });
  Frames(60);
  EXPECT_EQ(text->text(), "30");
  EXPECT_EQ(calls, 1);
}

TEST_F(NumberCountTest, FormatsOfTheCallers) {
  struct Case {
    float value;
    const char* composite;
    const char* number;
    const char* shown;
  };
  // "####" writes no digit for zero, which leaves the text empty. 12.25 is an exact tie in binary
  // and goes up to 12.3. What stands around {0} is copied as it is, markup included.
  for (const Case c : {Case{0, "{0}", "####", ""}, Case{12.25f, "{0}%", "F1", "12.3%"},
                       Case{42, "{0}<size=19>%</size>", "N0", "42<size=19>%</size>"}, Case{3, "x{0}", "####", "x3"}}) {
    count->StartCount(c.value, c.value, c.composite, c.number, nullptr);
    Frames(60);
    EXPECT_EQ(text->text(), c.shown) << c.composite << " " << c.number;
  }
}

TEST_F(NumberCountTest, WholeCountsAreGroupedByThousands) {
  struct Case {
    int64_t value;
    const char* shown;
  };
  // 999 and 1000 sit on either side of the first separator; -999 shows that the sign is not
  // counted as a digit, which would give "-,999".
  for (const Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{100000, "100,000"},
                       Case{-1234567, "-1,234,567"}, Case{-999, "-999"}}) {
    count->StartCount(c.value, c.value, "{0}", "N0", nullptr);
    Frames(60);
    EXPECT_EQ(text->text(), c.shown) << c.value;
  }
}

TEST_F(NumberCountTest, LongTargetsStayExactBeyondSinglePrecision) {
  // 2^24 + 1 is the first positive whole number a float cannot hold. It would round to 16,777,216,
  // so a target passed through float would miss by one.
  count->StartCount(0, int64_t{16777217}, "{0}", "N0", nullptr);
  Frames(60);
  EXPECT_EQ(text->text(), "16,777,217");
}

TEST_F(NumberCountTest, PulsesRunFourQuarterSecondHalvesAndEndAtScaleOne) {
  count->add_tweenkle_animation = true;
  count->StartCount(0, int64_t{100}, "{0}", "N0", nullptr);
  EXPECT_EQ(count->transform().localScale().x, 1.0f);
  EXPECT_NE(count->tweenID(), -1);
  // 0.02 s frames; each half of 0.25 s ends on its 13th frame of running.
  std::vector<float> scale;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    scale.push_back(count->transform().localScale().x);
  }
  EXPECT_NEAR(scale[6], 0.85f, 0.03f);  // halfway down to 0.7
  // The starting values 2 and 0 lie outside the pulse's range of 0.7 to 1.4, so the first sample
  // replaces both. The first 26 frames are the first pulse, two halves of 13.
  float lowest = 2, highest = 0;
  for (size_t i = 0; i < 26; ++i) lowest = std::min(lowest, scale[i]), highest = std::max(highest, scale[i]);
  EXPECT_NEAR(lowest, 0.7f, 1e-5f);
  // 1.4 itself lasts only inside the frame its half ends in: the next pulse
  // starts from 1 at once.
  EXPECT_GT(highest, 1.34f);
  EXPECT_LT(highest, 1.4f);
  // The second pulse returns to 1, not to 1.4.
  float second_high = 0;
  // A second pulse rising to 1.4 would show up here. The four halves take 4 x 13 = 52 frames, so
  // by the 60th the tween is over and its id is back at -1.
  for (size_t i = 27; i < 60; ++i) second_high = std::max(second_high, scale[i]);
  EXPECT_NEAR(second_high, 1.0f, 1e-5f);
  EXPECT_EQ(count->tweenID(), -1);
  EXPECT_EQ(scale.back(), 1.0f);
}

TEST_F(NumberCountTest, StoppingResetsTheScaleAndTheCount) {
  count->StartCount(0, int64_t{100}, "{0}", "N0", [this] { ++calls; });
  // No pulse is asked for here, so the scale is set by hand to give the reset something to undo.
  count->transform().SetLocalScale({2, 2, 2});
  Frames(5);
  count->OnDisable();
  EXPECT_EQ(count->transform().localScale().x, 1.0f);
  // Taken as a copy, so the later comparison is with the text as it stood at the stop.
  const std::string stopped = text->text();
  Frames(60);
  EXPECT_EQ(text->text(), stopped);
  EXPECT_EQ(calls, 0);
}

TEST_F(NumberCountTest, RanksEndWithTheirOrdinalSuffix) {
  struct Case {
    int rank;
    const char* shown;
  };
  // 12 and 112 take "th" in spite of their last digit, while 102 takes "nd", so the last two
  // digits have to be looked at. The 30 passed below becomes the size in the tag.
  for (const Case c : {Case{21, "21<size=30>st</size>"}, Case{12, "12<size=30>th</size>"},
                       Case{3, "3<size=30>rd</size>"}, Case{1234, "1,234<size=30>th</size>"},
                       Case{112, "112<size=30>th</size>"}, Case{102, "102<size=30>nd</size>"}}) {
    count->StartRankCount(0, c.rank, 30, "{0}", "N0", nullptr);
    EXPECT_EQ(text->text(), "0<size=30>th</size>");
    Frames(60);
    EXPECT_EQ(text->text(), c.shown);
  }
}

TEST_F(NumberCountTest, RanksWhileCountingAreWrittenWithoutGrouping) {
  // The values from 1000 to 3000 all have four digits, so a comma would show in the middle of the
  // count if grouping applied there, as it does to a final rank.
  count->StartRankCount(1000, 3000, 20, "{0}", "N0", nullptr);
  Frames(20);
  EXPECT_EQ(text->text().find(','), std::string::npos) << text->text();
}

// The value is shown by two texts: Layer1 gets the prefix and the whole part, Layer2 the decimals
// and the postfix.
class IntFloatCounterTest : public EngineFrameTest {
 protected:
  void SetUp() override {
    engine::GameObject* o = engine.CreateGameObject("Mana");
    counter = o->AddComponent<IntFloatCounter>();
    counter->Layer1 = engine.CreateGameObject("Whole", o)->AddComponent<engine::Text>();
    counter->Layer2 = engine.CreateGameObject("Decimals", o)->AddComponent<engine::Text>();
    counter->preFix = "x";
  }
  IntFloatCounter* counter = nullptr;
};

TEST_F(IntFloatCounterTest, SplitsTheValueIntoTheWholePartAndTwoDecimals) {
  struct Case {
    double value;
    const char* whole;
    const char* decimals;
  };
  counter->postFix = "/s";
  // -1.5 carries its sign on the whole part alone, and 1.125, an exact tie, goes up to .13.
  for (const Case c : {Case{12.5, "x12", ".50/s"}, Case{-1.5, "x-1", ".50/s"}, Case{0, "x0", ".00/s"}, Case{1.125, "x1", ".13/s"}}) {
    counter->SetImmediateValue(IntFloat(c.value));
    EXPECT_EQ(counter->Layer1->text(), c.whole);
    EXPECT_EQ(counter->Layer2->text(), c.decimals);
  }
}

TEST_F(IntFloatCounterTest, WaitsThenCountsThenLandsExactlyOnTheTarget) {
  int calls = 0;
  Frames(5);
  EXPECT_EQ(counter->Layer1->text(), "");  // disabled until started
  counter->StartCount(IntFloat(10.0), [&calls] { ++calls; });
  Frames(7);  // 0.14 s
  EXPECT_EQ(counter->value().value, 0);
  Frames(30);
  // The raw value counts ten-thousandths, so 10.0 is 100000. After 37 frames (0.74 s) the count is
  // past its delay but not yet done.
  const int64_t midway = counter->value().value;
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 100000);
  Frames(30);
  EXPECT_EQ(counter->value().value, 100000);
  EXPECT_EQ(counter->Layer1->text(), "x10");
  EXPECT_EQ(calls, 1);
  // Landing switches the component off, and ten more frames bring no second callback.
  EXPECT_FALSE(counter->enabled());
  Frames(10);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace uitest
