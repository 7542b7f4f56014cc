// A challenge replay gives the computer its waves' mana at the waves'
// frames: wave 1 at its start time, each next one at its row's start time
// (whole seconds, from the clock rounded up), 10 s on when no row follows;
// a missing row gives the last found row's mana again.
#include "replay/ChallengeReplayWaves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "foundation/FrameTime.h"
#include "refdata/challenge/RefChallengeMode.h"

namespace {

std::map<int32_t, RefChallengeModeWave>& Rows() {
  static std::map<int32_t, RefChallengeModeWave> rows;
  return rows;
}

const RefChallengeModeWave* Find(int32_t id) {
  auto it = Rows().find(id);
  return it != Rows().end() ? &it->second : nullptr;
}

void SetRows(std::initializer_list<std::pair<float, int32_t>> waves, std::initializer_list<int32_t> skip = {}) {
  Rows().clear();
  int32_t id = 0;
  for (const auto& [start, mana] : waves) {
    ++id;
    if (std::find(skip.begin(), skip.end(), id) != skip.end()) continue;
    RefChallengeModeWave& w = Rows()[id];
    w.wave_id = id;
    w.start_time = start;
    w.ai_mana = mana;
  }
}

// The match clock a replay sets: 0.1 s frames.
class ChallengeReplayWavesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameTime::interval = 0.1f;
    FrameTime::interval_ifloat = IntFloat(0.1f);
  }
  void TearDown() override {
    FrameTime::interval = 0.0f;
    FrameTime::interval_ifloat = IntFloat{};
  }
};

TEST_F(ChallengeReplayWavesTest, WavesComeAtTheirRowsTimesWithTheirMana) {
  SetRows({{5.0f, 10}, {12.7f, 20}, {30.0f, 40}});
  ChallengeReplayWaves waves(&Find);
  waves.Start();
  EXPECT_EQ(waves.next_wave_frame(), 50);
  EXPECT_FALSE(waves.is_due(49));
  ASSERT_TRUE(waves.is_due(50));
  int32_t sequence = 0;
  EXPECT_EQ(waves.Step(50, sequence), 10);
  EXPECT_EQ(sequence, 1);
  // 12.7 s truncated to 12, less the 5 s already on the clock.
  EXPECT_EQ(waves.next_wave_frame(), 50 + 70);
  // A late step: the clock is rounded up (12.1 s -> 13 s), 30 - 13 = 17 s on.
  EXPECT_EQ(waves.Step(121, sequence), 20);
  EXPECT_EQ(waves.next_wave_frame(), 121 + 170);
  // The last row: the next wave is 10 s on, and gives that row's mana again.
  EXPECT_EQ(waves.Step(300, sequence), 40);
  EXPECT_EQ(waves.next_wave_frame(), 400);
  EXPECT_EQ(waves.Step(400, sequence), 40);
  EXPECT_EQ(sequence, 4);
}

TEST_F(ChallengeReplayWavesTest, MissingRows) {
  // No wave 1: no wave ever comes.
  SetRows({{5.0f, 10}}, {1});
  ChallengeReplayWaves none(&Find);
  none.Start();
  EXPECT_EQ(none.next_wave_frame(), 0);
  EXPECT_FALSE(none.is_due(100000));

  // A gap in the rows: the wave without a row repeats the last one's mana.
  SetRows({{1.0f, 7}, {2.0f, 8}, {3.0f, 9}}, {2});
  ChallengeReplayWaves gap(&Find);
  gap.Start();
  int32_t sequence = 0;
  EXPECT_EQ(gap.Step(10, sequence), 7);
  EXPECT_EQ(gap.next_wave_frame(), 110);  // no row 2: 10 s on
  EXPECT_EQ(gap.Step(110, sequence), 7);
  EXPECT_EQ(gap.Step(gap.next_wave_frame(), sequence), 9);

  // Before any row was found, a missing one gives nothing.
  ChallengeReplayWaves cold(&Find);
  int32_t from_two = 1;
  EXPECT_EQ(cold.Step(0, from_two), 0);
}

}  // namespace

namespace {

TEST_F(ChallengeReplayWavesTest, NoWaveIsDueBeforeFrameOne) {
  // A first wave below 1 s would truncate to frame 0, which means none.
  SetRows({{0.5f, 3}, {0.0f, 4}, {1.0f, 5}});
  ChallengeReplayWaves waves(&Find);
  waves.Start();
  EXPECT_EQ(waves.next_wave_frame(), 1);
  int32_t sequence = 0;
  EXPECT_EQ(waves.Step(1, sequence), 3);
  // A next row whose time is already past: due at once, never at 0 or below.
  EXPECT_EQ(waves.next_wave_frame(), 1);
  EXPECT_TRUE(waves.is_due(2));
  EXPECT_EQ(waves.Step(2, sequence), 4);
  EXPECT_EQ(waves.next_wave_frame(), 2);
}

}  // namespace
