// A played match fills each member's summary from the rules that apply its
// inputs: cards put into slots (chosen, with their deck index and slot),
// one build per unit bought, the tier reached and when, the hero's return
// and its death. Its replay records the same into its fresh records, except
// the hero's death, which a replay does not count.

#include <gtest/gtest.h>

#include "actors/BaseActor.h"
#include "app/headless/GameData.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessReplay.h"
#include "engine/log/Log.h"
#include "match/brain/MatchBrain.h"
#include "match/log/MatchLogRecorder.h"
#include "match/session/MatchManager.h"
#include "replay/MatchManager_Replay.h"

namespace {

constexpr int32_t kFrames = 700;
// The scripted opening reaches no tier-up and calls no return before its
// hero push may end the match; the rules' own completions are run at this
// frame instead.
constexpr int32_t kRulesAt = 400;

int32_t Count(const IntMap& map, int32_t key) {
  auto it = map.find(key);
  return it != map.end() ? it->second : 0;
}

class MatchSummaryRecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(LoadReferenceData(PROJECT_DATA_DIR, error)) << error;
    script_ = LoadMatchScript(PROJECT_DATA_DIR "/scripts/opening.txt");
  }
  void TearDown() override { MatchLogRecorder::Uninstall(); }

  // The hall's upgrade to tier 2 completes and the hero's return is used;
  // with `kill_hero` the player's hero, once on the field, dies.
  static void RunRules(MatchBrain& player, bool kill_hero, bool& hero_killed) {
    if (player.frame() == kRulesAt) {
      player.OnTownHallUpgraded(player.town_hall_actor(), 2);
      player.UseHeroSkill_Return(10);
    }
    if (kill_hero && !hero_killed && player.hero_actor() != nullptr) {
      player.hero_actor()->Start_Dead(nullptr);
      hero_killed = true;
    }
  }

  std::shared_ptr<MatchLog> PlayLive(bool kill_hero) {
    MatchLogRecorder* recorder = MatchLogRecorder::Install();
    HeadlessMatchOptions o;
    o.data_folder = PROJECT_DATA_DIR;
    o.seed = 5;
    o.max_frames = kFrames;
    HeadlessMatch m(o, script_);
    m.Run([&](const HeadlessMatch& h) { RunRules(h.player(), kill_hero, hero_killed_); });
    std::shared_ptr<MatchLog> log = recorder->match_log_shared();
    if (log->elapsed_frame == 0) log->elapsed_frame = m.frame();
    MatchLogRecorder::Uninstall();
    return log;
  }

  MatchScript script_;
  bool hero_killed_ = false;
  engine::LogCapture quiet_;
};

TEST_F(MatchSummaryRecordingTest, TheRulesRecordWhatTheyApply) {
  std::shared_ptr<MatchLog> log = PlayLive(true);
  ASSERT_EQ(log->members.size(), 2u);
  const MatchLog_Summery& s = log->members[0].summery;

  // The opening's slots: 100, 101, 102, 400 (deck indexes 1, 2, 3, 5).
  ASSERT_GE(s.unit_unlock.size(), 4u);
  const int32_t expected[][2] = {{1, 0}, {2, 1}, {3, 2}, {5, 3}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(s.unit_unlock[i].card_id, expected[i][0]) << i;
    EXPECT_EQ(s.unit_unlock[i].slot_id, expected[i][1]) << i;
    EXPECT_EQ(s.unit_unlock[i].random, 0) << i;
    ASSERT_TRUE(s.unit_unlock[i].card.has_value());
    EXPECT_EQ(s.unit_unlock[i].card->ref_id, log->members[0].deck_list->at(size_t(expected[i][0])).ref_id);
  }
  EXPECT_GT(s.unit_unlock[0].frame, 0);

  // One build per unit bought; the hero is no build.
  EXPECT_GE(Count(s.unit_build_count, 100), 2);
  EXPECT_GE(Count(s.unit_build_count, 101), 1);
  EXPECT_EQ(Count(s.unit_build_count, 1008), 0);

  EXPECT_EQ(s.tier, 2);
  EXPECT_EQ(s.tier2_upgrade_frame, kRulesAt);
  EXPECT_EQ(s.tier3_upgrade_frame, 0);
  EXPECT_EQ(s.return_command_count, 1);
  ASSERT_TRUE(hero_killed_);
  EXPECT_EQ(Count(s.unit_build_count, MatchLog_Summery::hero_death_count), 1);

  // The computer did none of this.
  const MatchLog_Summery& c = log->members[1].summery;
  EXPECT_EQ(Count(c.unit_build_count, MatchLog_Summery::hero_death_count), 0);
  EXPECT_EQ(c.return_command_count, 0);
  EXPECT_EQ(c.tier, 1);
}

TEST_F(MatchSummaryRecordingTest, AReplayRecordsTheSameButNoHeroDeath) {
  std::shared_ptr<MatchLog> log = PlayLive(false);
  const MatchLog_Summery& live = log->members[0].summery;
  HeadlessReplayOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.viewer_user_id = 1001;
  HeadlessReplay r(o, log);
  bool killed = false;
  r.Run([&](const HeadlessReplay& h) { RunRules(*h.replay().player(), true, killed); });
  const MatchLog_Player* fresh = r.replay().fresh_record(0);
  ASSERT_NE(fresh, nullptr);
  const MatchLog_Summery& s = fresh->summery;
  EXPECT_EQ(s.unit_unlock, live.unit_unlock);
  EXPECT_EQ(s.building_construct_count, live.building_construct_count);
  EXPECT_EQ(s.unit_build_count, live.unit_build_count);
  EXPECT_EQ(s.use_spell_seer_count, live.use_spell_seer_count);
  EXPECT_EQ(s.return_command_count, live.return_command_count);
  EXPECT_EQ(s.tier2_upgrade_frame, live.tier2_upgrade_frame);
  ASSERT_TRUE(killed);
  EXPECT_EQ(Count(s.unit_build_count, MatchLog_Summery::hero_death_count), 0);
}

}  // namespace
