// What the modes show and hear of themselves, through the battle services:
// the challenge's orc hall counts down to every wave and flashes as it sends
// each unit; a tutorial's scripted opening places its buildings muted and
// gives the volume back. Shown only: with the services installed a match
// computes what it computes without them.

#include <gtest/gtest.h>

#include <vector>

#include "TutorialFixture.h"
#include "actors/BaseActor.h"
#include "actors/BattleServices.h"
#include "refdata/constants/ConstCodes.h"

namespace lockstep_test {
namespace {

struct Countdown {
  int32_t shown_at = 0;
  int32_t wave_frame = 0;
  bool boss = false;
  bool operator==(const Countdown&) const = default;
};

class RecordingServices : public BattleServices {
 public:
  void ShowNextWaveCountdown(const BaseActor& hall, int32_t wave_frame, bool boss) override {
    EXPECT_EQ(hall.ref_id(), Const::ActorID_TownHall);
    countdowns.push_back({frame ? frame() : 0, wave_frame, boss});
  }
  void PlaySpawnUnitEffect(const BaseActor& hall) override {
    (void)hall;
    ++flashes;
  }
  float GetMaxSfxVolume() override { return volume; }
  void SetMaxSfxVolume(float v) override {
    volume = v;
    volumes.push_back(v);
  }
  std::function<int32_t()> frame;
  std::vector<Countdown> countdowns;
  int flashes = 0;
  float volume = 0.7f;
  std::vector<float> volumes;
};

class ModePresentationTest : public ::testing::Test {
 protected:
  ~ModePresentationTest() override { BattleServices::Install(nullptr); }
  RecordingServices services;
};

HeadlessMatchOptions ChallengeOptions(int32_t frames) {
  HeadlessMatchOptions o = Options(4, frames);
  o.mode = "challenge";
  o.views = false;
  return o;
}

const MatchScript& ChallengeScript() {
  static const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/challenge.txt");
  return script;
}

TEST_F(ModePresentationTest, TheOrcHallCountsDownToEachWaveAndFlashesForEveryUnitItSends) {
  const RecordedRun plain = PlayRecorded(ChallengeOptions(420), false, {}, ChallengeScript());
  BattleServices::Install(&services);
  engine::LogCapture quiet;
  HeadlessMatch match(ChallengeOptions(420), ChallengeScript());
  services.frame = [&match] { return match.frame(); };
  const RecordedRun shown = Record(match, false);
  EXPECT_EQ(Disagreement(plain, shown), "");
  // Wave 1 at 5 s, wave 2 at 40 s, wave 3 at 80 s; none of them a boss.
  ASSERT_GE(services.countdowns.size(), 2u);
  EXPECT_EQ(services.countdowns[0], (Countdown{1, 50, false}));
  EXPECT_EQ(services.countdowns[1].wave_frame, 400);
  EXPECT_EQ(services.countdowns[2].wave_frame, 800);
  EXPECT_EQ(services.countdowns.size(), 3u);
  EXPECT_GT(services.flashes, 0);
}

TEST_F(ModePresentationTest, TheTutorialsOpeningIsPlacedMutedAndTheVolumeComesBack) {
  const RecordedRun plain = PlayRecorded(TutorialOptions(1, 200, {Release(20)}), false, {}, TutorialScript(1));
  BattleServices::Install(&services);
  const RecordedRun shown = PlayRecorded(TutorialOptions(1, 200, {Release(20)}), false, {}, TutorialScript(1));
  EXPECT_EQ(Disagreement(plain, shown), "");
  EXPECT_EQ(services.volumes, (std::vector<float>{0.0f, 0.7f}));
}

}  // namespace
}  // namespace lockstep_test
