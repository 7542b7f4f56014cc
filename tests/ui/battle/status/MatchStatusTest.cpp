// The bar across the top of the battle in the sample match: the remaining
// time and its urgent look, the one-way switch to sudden death with both
// town halls' hit points, the debug win buttons, and the bar over a replay
// changing nothing.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/headless/HeadlessReplay.h"
#include "app/headless/ReplayStateHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "match/log/MatchLogRecorder.h"
#include "match/server/MatchServerLink.h"
#include "net/http/ServerConfig.h"
#include "replay/MatchManager_Replay.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/status/MatchClock.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/battle/status/UINetAntenna.h"
#include "ui/battle/status/UIOpponentDeck.h"

namespace battle_test {
namespace {

// Checks the clock's text helpers as plain functions, then the live bar, then the bar laid over a
// recorded match. The live tests step the match through the fixture, read labels back by their
// path, and take their expected text from the same helpers. The replay test records one short
// match, plays its log twice, without and with the bar, and compares the state hashes of the two
// runs. The config, the recorder, the server link and the hand are reached through static calls
// and outlive a single test, so the fixtures' TearDown resets them.
TEST(MatchClockTest, TimesAndPercentages) {
  struct Remain {
    int32_t seconds;
    const char* text;
    bool hurry;
  };
  // The urgent look starts at 60 s inclusive, so 61 is still calm. Time below zero reads as 0:00
  // instead of going negative.
  for (const Remain& c : {Remain{61, "1:01", false}, Remain{60, "1:00", true}, Remain{0, "0:00", true},
                          Remain{-3, "0:00", true}, Remain{185, "3:05", false}}) {
    EXPECT_EQ(match_clock::RemainTimeText(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(match_clock::IsHurry(c.seconds), c.hurry) << c.seconds;
  }
  // The challenge time counts tenths of a second: 1234 is 123.4 s, so this part gives 2:03 with
  // the trailing point and the next helper gives the 4.
  EXPECT_EQ(match_clock::ChallengeTimeText(1234), "2:03.");
  EXPECT_EQ(match_clock::ChallengeTenthText(1234), "4");
  EXPECT_EQ(match_clock::ChallengeTimeText(0), "0:00.");

  struct Hall {
    float hp, hp_max;
    const char* text;
  };
  // A hall with any health left never reads 0.0: 4 of 10000 is 0.04 %, which plain rounding would
  // show as 0.0, yet the text is 0.1. Negative health and a maximum of 0 both give 0.0.
  for (const Hall& c : {Hall{4, 10000, "0.1"}, Hall{0.01f, 10000, "0.1"}, Hall{0, 10000, "0.0"},
                        Hall{-5, 10000, "0.0"}, Hall{10000, 10000, "100.0"}, Hall{5000, 10000, "50.0"},
                        Hall{1234, 10000, "12.3"}, Hall{10, 0, "0.0"}}) {
    EXPECT_EQ(match_clock::PercentText(match_clock::HallPercent(c.hp, c.hp_max)), c.text) << c.hp << "/" << c.hp_max;
  }
}

class MatchStatusTest : public BattleFixture {
 protected:
  // Runs even when an ASSERT leaves a test early, so a switch turned off there does not carry over
  // into the next test.
  void TearDown() override {
    ServerConfig::current().skip_tutorial = true;
    BattleFixture::TearDown();
  }
  UIMatchStatus& bar() { return *screen.status; }
  std::string Expected(const MatchBrain& brain) {
    const BaseActor* hall = brain.town_hall_actor();
    return match_clock::PercentText(
        match_clock::HallPercent(static_cast<float>(hall->hp()), static_cast<float>(hall->hp_max())));
  }
};

TEST_F(MatchStatusTest, TheBarShowsTheRemainingTime) {
  while (match->frame() < 250) ui->Step(1);
  ui->Step(1);
  ASSERT_NE(screen.status, nullptr);
  EXPECT_EQ(bar().opponent(), &match->computer());
  EXPECT_EQ(ui->TextOf("MatchStatus/Timer/RemainTime"),
            match_clock::RemainTimeText(match->match().match_remain_time()));
  EXPECT_TRUE(ui->IsActive("MatchStatus/Timer"));
  EXPECT_FALSE(ui->IsActive("MatchStatus/TimerSuddenDeath"));
  EXPECT_FALSE(ui->IsActive("MatchStatus/Timer/ChallengeTime"));
  EXPECT_EQ(screen.status->opponent_deck->brain(), &match->computer());
  // The computer's antenna: this client's latency (unknown offline) with jitter.
  ASSERT_NE(bar().opponent_antenna, nullptr);
  // Read once, so that the range checks and the animator check below judge the same value. The
  // jitter rules out expecting one exact level.
  const int32_t level = bar().opponent_antenna->level();
  EXPECT_GE(level, 0);
  EXPECT_LE(level, 4);
  // The animator takes the level as a fifth, so the best level, 4, gives 0.8 and not 1.
  EXPECT_FLOAT_EQ(bar().opponent_antenna->ani_antenna->GetFloat(engine::NameHash("antenna")),
                  static_cast<float>(level) / 5.0f);
  ui->Screenshot("match_status_bar");
}

TEST_F(MatchStatusTest, SuddenDeathSwitchesOnceAndShowsBothHalls) {
  match->match().StartSuddenDeathMode();
  ui->Step(3);
  EXPECT_TRUE(bar().sudden_death_shown());
  EXPECT_FALSE(ui->IsActive("MatchStatus/Timer"));
  EXPECT_TRUE(ui->IsActive("MatchStatus/TimerSuddenDeath/PlayerScore"));
  EXPECT_TRUE(ui->IsActive("MatchStatus/TimerSuddenDeath/OpponentScore"));
  // Sudden death stays on for these 40 steps, so a switch repeated on every update would push the
  // count below past 1.
  ui->Step(40);
  EXPECT_EQ(bar().sudden_death_switches(), 1);
  EXPECT_TRUE(bar().timer_animator_sudden_death->IsTriggerSet(engine::NameHash("burning_time")));
  EXPECT_EQ(ui->TextOf("MatchStatus/TimerSuddenDeath/PlayerScore"), Expected(player()));
  EXPECT_EQ(ui->TextOf("MatchStatus/TimerSuddenDeath/OpponentScore"), Expected(match->computer()));
  // The normal timer is no longer redrawn.
  const std::string frozen = ui->TextOf("MatchStatus/Timer/RemainTime");
  ui->Step(20);
  EXPECT_EQ(ui->TextOf("MatchStatus/Timer/RemainTime"), frozen);
  ui->Screenshot("match_status_sudden_death");
}

TEST_F(MatchStatusTest, TestWinButtonsNeedTheSwitchAndActOnlyOnTheOwnComputer) {
  ServerConfig::current().skip_tutorial = false;
  bar().PrepareBattle();
  EXPECT_FALSE(ui->IsActive("MatchStatus/BtnWin"));
  EXPECT_FALSE(ui->IsActive("MatchStatus/BtnModeWin"));
  ASSERT_EQ(match->match().surrender_member_id(), -1);
  // The handler is called directly, past the hidden button: with the switch off the click itself
  // must do nothing, and the id stays at -1.
  bar().OnClickWin();
  Settle();
  EXPECT_EQ(match->match().surrender_member_id(), -1);

  ServerConfig::current().skip_tutorial = true;
  bar().PrepareBattle();
#ifndef NDEBUG
  EXPECT_TRUE(ui->IsActive("MatchStatus/BtnWin"));
  bar().OnClickWin();
  Settle();
  // The win comes from the computer's side being entered as the one that surrendered.
  EXPECT_EQ(match->match().surrender_member_id(), match->computer().member_id());
#else
  EXPECT_FALSE(ui->IsActive("MatchStatus/BtnWin"));
#endif
}

// Counts what a replay would send to a match server.
class CountingLink : public MatchServerLink {
 public:
  void SyncReq(const ::SyncReq&) override { ++sent; }
  void SyncReqSinglePlay(const SyncReq_SinglePlay&) override { ++sent; }
  void MatchEndReq(const TcpMapPacket&) override { ++sent; }
  // One count for all three kinds of message, so zero means none of them was sent.
  int sent = 0;
};

class MatchStatusReplayTest : public ::testing::Test {
 protected:
  void SetUp() override { BattleViews::InstallForHeadlessRuns(); }
  void TearDown() override {
    BattleHand::Install(nullptr);
    MatchLogRecorder::Uninstall();
    MatchServerLink::Install(nullptr);
  }
  std::shared_ptr<MatchLog> PlayLive() {
    MatchLogRecorder* recorder = MatchLogRecorder::Install();
    HeadlessMatchOptions o;
    o.data_folder = PROJECT_DATA_DIR;
    o.bot_difficulty = 0;
    o.max_frames = 300;
    HeadlessMatch m(o, SampleScript());
    m.Run([](const HeadlessMatch&) {});
    // The shared pointer is taken before the recorder is uninstalled, so the log stays valid for
    // the replays.
    std::shared_ptr<MatchLog> log = recorder->match_log_shared();
    // A length of 0 is filled in with the frame the match reached; a recorded length is kept.
    if (log->elapsed_frame == 0) log->elapsed_frame = m.frame();
    MatchLogRecorder::Uninstall();
    return log;
  }
  // Returns one hash per callback of the run. Without the bar the link is not installed, so sent
  // is then 0 whatever the replay does.
  std::vector<uint64_t> Replay(const std::shared_ptr<MatchLog>& log, bool with_bar, int& sent) {
    HeadlessReplayOptions o;
    o.data_folder = PROJECT_DATA_DIR;
    HeadlessReplay r(o, log);
    CountingLink link;
    if (with_bar) {
      r.engine().screen() = engine::Screen{1080, 1920};
      EXPECT_TRUE(BattleView::Attach(r.engine(), *Field::instance()));
      EXPECT_NE(BattleScreen::Build(r.engine(), *Field::instance()).status, nullptr);
      MatchServerLink::Install(&link);
    }
    std::vector<uint64_t> hashes;
    r.Run([&](const HeadlessReplay& h) { hashes.push_back(ReplayStateHash(h.replay())); });
    // The link is a local, so it must be uninstalled before this method returns or the installed
    // pointer would dangle.
    MatchServerLink::Install(nullptr);
    BattleHand::Install(nullptr);
    sent = link.sent;
    return hashes;
  }
  engine::LogCapture quiet_;
};

TEST_F(MatchStatusReplayTest, TheBarOverAReplaySendsNothingAndChangesNothing) {
  std::shared_ptr<MatchLog> log = PlayLive();
  int bare_sent = 0;
  int shown_sent = 0;
  const std::vector<uint64_t> bare = Replay(log, false, bare_sent);
  const std::vector<uint64_t> shown = Replay(log, true, shown_sent);
  // Two empty runs would compare equal and prove nothing.
  ASSERT_FALSE(bare.empty());
  // Compares length as well as every hash, so a run that ends sooner or drifts at a single frame
  // fails.
  EXPECT_EQ(bare, shown);
  EXPECT_EQ(shown_sent, 0);
}

}  // namespace
}  // namespace battle_test
