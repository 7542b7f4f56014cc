// The replay screen over logs the host saved: a 1v1 held to the end of
// sudden death (the last-minute mark of the clock, then the sudden-death
// look once), a challenge (its own clock and wave, the player's panel
// alone) and a team match (three panels a side, the player in the middle).

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/headless/HeadlessReplay.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/territory/MatchScoreCaculator.h"
#include "match/session/TimeScaleControl.h"
#include "replay/MatchLogFile.h"
#include "replay/MatchManager_Replay.h"
#include "support/ScreenDriver.h"
#include "ui/battle/replay/ReplayTerritory.h"
#include "ui/battle/replay/ReplayTexts.h"
#include "ui/battle/replay/UIReplay.h"
#include "ui/battle/replay/UIReplay_PlayerDeck.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Item.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Item_Hero.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Item_HeroSkill.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Status.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

class ReplayLogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BattleViews::InstallForHeadlessRuns();
    MatchPresentation::Install(&presentation_);
  }
  void TearDown() override {
    Close();
    MatchPresentation::Install(nullptr);
  }
  void Close() {
    driver_.reset();
    screen_ = {};
    replay_.reset();
    BattleHand::Install(nullptr);
    TimeScaleControl::reset();
  }

  // The saved log replayed under the battle screen, with the replay screen
  // laid out.
  UIReplay& Open(const std::string& file) {
    std::string error;
    std::shared_ptr<MatchLog> log = MatchLogFile::Load(std::string(TEST_DATA_DIR) + "/match_log/" + file, error);
    EXPECT_NE(log, nullptr) << error;
    HeadlessReplayOptions o;
    o.data_folder = PROJECT_DATA_DIR;
    replay_ = std::make_unique<HeadlessReplay>(o, log);
    replay_->engine().screen() = engine::Screen{1080, 1920};
    EXPECT_TRUE(BattleView::Attach(replay_->engine(), *Field::instance()));
    screen_ = BattleScreen::Build(replay_->engine(), *Field::instance());
    driver_ = std::make_unique<screen_test::ScreenDriver>(replay_->engine(), HeadlessMatch::kStepSeconds);
    return *screen_.replay;
  }
  // Steps until `done` holds (false when the replay ended first).
  template <typename F>
  bool StepUntil(F done, int limit = 40000) {
    for (int i = 0; i < limit && !replay_->finished(); ++i) {
      if (done()) return true;
      replay_->Step();
    }
    return done();
  }
  MatchManager_Replay& Session() { return replay_->replay(); }
  float TimerRatio(UIReplay& r) { return r.timer_animator->GetFloat(engine::NameHash("timer_ratio")); }

  UIMatchPresentation presentation_;
  std::unique_ptr<HeadlessReplay> replay_;
  BattleScreen screen_;
  std::unique_ptr<screen_test::ScreenDriver> driver_;
  engine::LogCapture quiet_;
};

// 61 s left keeps the clock's last-minute mark off, 60 s turns it on; at
// sudden death the clock gives way to its text once, and the panels show
// their halls' health.
TEST_F(ReplayLogsTest, TheLastMinuteMarksTheClockAndSuddenDeathReplacesIt) {
  UIReplay& r = Open("sudden_death_1v1.log");
  // The clock is redrawn once a second: check it on the frame after each redraw.
  ASSERT_TRUE(StepUntil([&] { return Session().match_remain_time() == 61 && r.txt_remain_time->text() == "01:01"; }));
  EXPECT_EQ(TimerRatio(r), 0.0f) << "61 s left";
  ASSERT_TRUE(StepUntil([&] { return r.txt_remain_time->text() == "01:00"; }));
  EXPECT_EQ(TimerRatio(r), 1.0f) << "60 s left";
  EXPECT_FALSE(r.sudden_death_shown());
  EXPECT_TRUE(r.tr_match_clock->activeSelf());

  ASSERT_TRUE(StepUntil([&] { return r.sudden_death_shown(); }));
  EXPECT_TRUE(Session().sudden_death_mode());
  EXPECT_FALSE(r.tr_match_clock->activeSelf());
  EXPECT_TRUE(r.txt_sta_burning_time->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return r.player_deck->text_burning_hp->gameObject()->activeSelf(); }, 50));
  EXPECT_TRUE(r.opponent_deck->text_burning_hp->gameObject()->activeSelf());
  // The replay's own clock still runs.
  const std::string replay_clock = r.txt_replay_remain_time->text();
  for (int i = 0; i < 30; ++i) replay_->Step();
  EXPECT_NE(r.txt_replay_remain_time->text(), replay_clock);
  EXPECT_FALSE(r.tr_match_clock->activeSelf()) << "the clock stays off";
  driver_->Screenshot("replay_sudden_death");
}

// A challenge shows the player's panel alone with the survival time to
// the tenth and the wave.
TEST_F(ReplayLogsTest, AChallengeShowsItsClockAndWaveAndThePlayerAlone) {
  UIReplay& r = Open("challenge.log");
  ASSERT_TRUE(StepUntil([&] { return Session().frame() >= 400; }));
  EXPECT_TRUE(r.tr_challenge_left->activeSelf());
  EXPECT_TRUE(r.tr_challenge_right->activeSelf());
  EXPECT_TRUE(r.player_deck->gameObject()->activeSelf());
  EXPECT_FALSE(r.opponent_deck->gameObject()->activeSelf());
  EXPECT_FALSE(r.tr_match_clock->activeSelf());
  EXPECT_FALSE(r.tr_player_3v3->activeSelf());
  // Redrawn every tenth of a second: within a frame of the replay's.
  const int32_t frame = Session().frame();
  EXPECT_TRUE(r.txt_challenge_time->text() == ReplayTexts::ChallengeClock(frame) ||
              r.txt_challenge_time->text() == ReplayTexts::ChallengeClock(frame - 1));
  EXPECT_EQ(r.txt_challenge_frame->text().substr(0, 1), ".");
  EXPECT_EQ(r.txt_wave_sequence->text(), std::to_string(Session().replay_wave_sequence()));
  driver_->Screenshot("replay_challenge");
}

// A team match: three panels a side, the player's own in the middle of its
// side, four card slots each.
TEST_F(ReplayLogsTest, ATeamMatchShowsThreePanelsASideWithThePlayerInTheMiddle) {
  UIReplay& r = Open("team_3v3.log");
  ASSERT_TRUE(StepUntil([&] { return Session().frame() >= 150; }));
  EXPECT_TRUE(r.tr_player_3v3->activeSelf());
  EXPECT_TRUE(r.tr_opponent_3v3->activeSelf());
  EXPECT_FALSE(r.player_deck->gameObject()->activeInHierarchy());
  EXPECT_FALSE(r.opponent_deck->gameObject()->activeSelf());
  EXPECT_EQ(r.player_deck_3v3[1]->player(), Session().player());
  for (UIReplay_PlayerDeck* deck : r.player_deck_3v3) {
    ASSERT_NE(deck->player(), nullptr);
    EXPECT_EQ(deck->player()->team_type(), Session().player()->team_type());
    EXPECT_EQ(deck->card_items().size(), 4u);
  }
  for (UIReplay_PlayerDeck* deck : r.opponent_deck_3v3) {
    ASSERT_NE(deck->player(), nullptr);
    EXPECT_NE(deck->player()->team_type(), Session().player()->team_type());
  }
  driver_->Screenshot("replay_3v3");
}

// The panels' kept territory scores equal a fresh count through whole
// replays, while buildings go up, come into work and fall: a kept score
// never outlives a change of the buildings it was counted from. One side is
// asked at every frame, the other once a second as the panels ask, so that
// several changes can come between two counts.
TEST_F(ReplayLogsTest, TheKeptTerritoryScoresFollowEveryChangeOfTheBuildings) {
  for (const char* file : {"team_3v3.log", "sudden_death_1v1.log"}) {
    SCOPED_TRACE(file);
    Open(file);
    std::set<int32_t> seen[2];
    int32_t last_frame = -1;
    while (!replay_->finished()) {
      replay_->Step();
      if (Session().frame() == last_frame) continue;
      last_frame = Session().frame();
      for (int32_t team = 0; team < 2; ++team) {
        if (team == 1 && last_frame % 10 != 0) continue;
        const int32_t kept = ReplayTerritory::TeamScore(team);
        ASSERT_EQ(kept, MatchScoreCaculator::CalcScore(team)) << "team " << team << " at frame " << last_frame;
        seen[team].insert(kept);
      }
    }
    EXPECT_GT(seen[0].size() + seen[1].size(), 2u) << "the territory moved during the replay";
    Close();
  }
}

// What a slot shows that moves with its card: state, gauges, countdown.
struct SlotLook {
  int32_t state = 0;
  float mana = 0.0f;
  float cool = 0.0f;
  std::string countdown;
  bool operator==(const SlotLook&) const = default;
};

SlotLook LookOf(const UIReplay_PlayerDeck_Item_Base& slot) {
  SlotLook look;
  look.state = slot.cur_state();
  if (slot.gauge_mana != nullptr) look.mana = slot.gauge_mana->target_ratio();
  if (slot.gauge_cooltime != nullptr) look.cool = slot.gauge_cooltime->target_ratio();
  if (slot.txt_unlock_remain_time != nullptr) look.countdown = slot.txt_unlock_remain_time->text();
  return look;
}

// A panel drives its widgets: the card slots look only when a revision
// they watch moved; the hero, skill and return slots and the status look
// from the panel's pass instead of their own. Through whole replays, a
// widget asked to look again right after the panel's pass finds nothing
// new: the panel never passed over one whose inputs had moved.
TEST_F(ReplayLogsTest, ThePanelsWidgetsNeverFallBehindTheMember) {
  for (const char* file : {"team_3v3.log", "sudden_death_1v1.log"}) {
    SCOPED_TRACE(file);
    UIReplay& r = Open(file);
    std::vector<UIReplay_PlayerDeck*> panels = {r.player_deck, r.opponent_deck};
    panels.insert(panels.end(), r.player_deck_3v3.begin(), r.player_deck_3v3.end());
    panels.insert(panels.end(), r.opponent_deck_3v3.begin(), r.opponent_deck_3v3.end());
    std::set<int32_t> states;
    auto caught_up = [&](UIReplay_PlayerDeck_Item_Base* slot) {
      if (slot == nullptr || slot->card() == nullptr || !slot->gameObject()->activeInHierarchy()) return true;
      const SlotLook before = LookOf(*slot);
      slot->Follow();
      states.insert(before.state);
      return LookOf(*slot) == before;
    };
    // The panels are bound at the end of the first frame and make their
    // first pass in the next.
    for (int i = 0; i < 2 && !replay_->finished(); ++i) replay_->Step();
    while (!replay_->finished()) {
      replay_->Step();
      for (UIReplay_PlayerDeck* panel : panels) {
        if (panel == nullptr || panel->player() == nullptr || !panel->gameObject()->activeInHierarchy()) continue;
        for (UIReplay_PlayerDeck_Item_Card* slot : panel->card_items()) {
          ASSERT_TRUE(caught_up(slot)) << "card slot at frame " << Session().frame();
        }
        ASSERT_TRUE(caught_up(panel->item_hero)) << "hero at frame " << Session().frame();
        ASSERT_TRUE(caught_up(panel->item_hero_skill)) << "skill at frame " << Session().frame();
        ASSERT_TRUE(caught_up(panel->item_return)) << "return at frame " << Session().frame();
        if (panel->status != nullptr) {
          const int32_t mana = panel->status->shown_mana();
          panel->status->Follow();
          ASSERT_EQ(panel->status->shown_mana(), mana) << "status at frame " << Session().frame();
        }
      }
    }
    EXPECT_GT(states.size(), 2u) << "the slots went through several states";
    Close();
  }
}

// A member widget hidden while what it shows moved looks again in the
// panel's first pass after it shows, though nothing moved since the last.
TEST_F(ReplayLogsTest, AHiddenMemberWidgetCatchesUpInThePassAfterItShows) {
  UIReplay& r = Open("team_3v3.log");
  for (int i = 0; i < 2 && !replay_->finished(); ++i) replay_->Step();
  UIReplay_PlayerDeck* panel = r.player_deck_3v3[1];
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->player(), nullptr);
  UIReplay_PlayerDeck_Item_Hero* hero = panel->item_hero;
  UIReplay_PlayerDeck_Status* status = panel->status;
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(status, nullptr);
  const MatchBrain& member = *panel->player();
  const int32_t hero_state = member.hero()->state();
  const int32_t shown_state = hero->cur_state();
  const int32_t shown_mana = status->shown_mana();
  hero->gameObject()->SetActive(false);
  status->gameObject()->SetActive(false);
  ASSERT_TRUE(StepUntil([&] {
    return member.hero()->state() != hero_state && static_cast<int32_t>(member.mana()) != shown_mana;
  }));
  ASSERT_EQ(hero->cur_state(), shown_state) << "hidden, it did not look";
  hero->gameObject()->SetActive(true);
  status->gameObject()->SetActive(true);
  panel->Update();
  EXPECT_EQ(status->shown_mana(), static_cast<int32_t>(member.mana()));
  EXPECT_NE(hero->cur_state(), shown_state);
  const SlotLook look = LookOf(*hero);
  hero->Follow();
  EXPECT_EQ(LookOf(*hero), look);
}

}  // namespace
}  // namespace battle_test
