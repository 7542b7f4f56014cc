// The replay screen over a drawn replay of a sample match: its controls
// steer only the playback (a run paused and sped up computes the same
// state at every frame as one left alone), its clocks and panels read the
// replayed match, and its fixed texts.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/headless/HeadlessReplay.h"
#include "app/headless/ReplayStateHash.h"
#include "engine/log/Log.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "match/log/MatchLogRecorder.h"
#include "match/session/TimeScaleControl.h"
#include "replay/MatchManager_Replay.h"
#include "support/ScreenDriver.h"
#include "ui/battle/replay/ReplayPanels.h"
#include "ui/battle/replay/ReplayTexts.h"
#include "ui/battle/replay/UIReplay.h"
#include "ui/battle/replay/UIReplay_PlayerDeck.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Item.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Item_Hero.h"
#include "match/cards/MatchCard_Hero.h"
#include "refdata/actors/RefActorBasePower.h"
#include "engine/ui/RectTransform.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Status.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

constexpr int32_t kFrames = 300;

class ReplayScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BattleViews::InstallForHeadlessRuns();
    MatchPresentation::Install(&presentation_);
    log_ = PlayLive();
  }
  void TearDown() override {
    BattleHand::Install(nullptr);
    MatchPresentation::Install(nullptr);
    TimeScaleControl::reset();
  }

  static std::shared_ptr<MatchLog> PlayLive() {
    MatchLogRecorder* recorder = MatchLogRecorder::Install();
    HeadlessMatchOptions o;
    o.data_folder = PROJECT_DATA_DIR;
    o.bot_difficulty = 0;
    o.max_frames = kFrames;
    HeadlessMatch m(o, SampleScript());
    m.Run([](const HeadlessMatch&) {});
    std::shared_ptr<MatchLog> log = recorder->match_log_shared();
    if (log->elapsed_frame == 0) log->elapsed_frame = m.frame();
    MatchLogRecorder::Uninstall();
    return log;
  }

  std::unique_ptr<HeadlessReplay> OpenReplay() {
    HeadlessReplayOptions o;
    o.data_folder = PROJECT_DATA_DIR;
    return std::make_unique<HeadlessReplay>(o, log_);
  }

  // The replay with its battle screen (the replay screen on it).
  BattleScreen ShowScreen(HeadlessReplay& r) {
    r.engine().screen() = engine::Screen{1080, 1920};
    EXPECT_TRUE(BattleView::Attach(r.engine(), *Field::instance()));
    return BattleScreen::Build(r.engine(), *Field::instance());
  }

  // Every frame's hash of a replay left alone.
  std::map<int32_t, uint64_t> Bare() {
    std::unique_ptr<HeadlessReplay> r = OpenReplay();
    std::map<int32_t, uint64_t> hashes;
    r->Run([&](const HeadlessReplay& h) { hashes[h.frame()] = ReplayStateHash(h.replay()); });
    return hashes;
  }

  UIMatchPresentation presentation_;
  std::shared_ptr<MatchLog> log_;
  engine::LogCapture quiet_;
};

// Paused two seconds at frame 100, then at x4 and at x0.5: every frame the
// screen's run reaches holds the bare run's state, and every frame is
// reached.
TEST_F(ReplayScreenTest, PauseAndSpeedChangeOnlyHowFastFramesComeNotWhatTheyHold) {
  const std::map<int32_t, uint64_t> bare = Bare();
  ASSERT_GE(bare.size(), 200u);

  std::unique_ptr<HeadlessReplay> r = OpenReplay();
  BattleScreen screen = ShowScreen(*r);
  ASSERT_NE(screen.replay, nullptr);
  screen_test::ScreenDriver ui(r->engine(), HeadlessMatch::kStepSeconds);
  std::map<int32_t, uint64_t> seen;
  auto note = [&] { seen[r->frame()] = ReplayStateHash(r->replay()); };
  auto step_until = [&](int32_t frame) {
    for (int i = 0; i < 4000 && !r->finished() && r->frame() < frame; ++i) {
      r->Step();
      note();
    }
  };
  step_until(100);
  ui.Tap(*screen.replay->btn_pause->gameObject());
  const int32_t paused_at = r->frame();
  EXPECT_TRUE(r->replay().is_paused());
  for (int i = 0; i < 20; ++i) r->Step();
  EXPECT_EQ(r->frame(), paused_at) << "two seconds paused, not a frame more";
  ui.Screenshot("replay_paused");
  ui.Tap(*screen.replay->btn_pause->gameObject());
  EXPECT_FALSE(r->replay().is_paused());

  ui.Tap(*screen.replay->btn_timescale->gameObject());
  EXPECT_EQ(screen.replay->text_timescale->text(), "x2");
  step_until(140);
  ui.Screenshot("replay_1v1_x2");
  ui.Tap(*screen.replay->btn_timescale->gameObject());
  EXPECT_EQ(TimeScaleControl::getScale(1), 4.0f);
  step_until(200);
  ui.Tap(*screen.replay->btn_timescale->gameObject());
  EXPECT_EQ(screen.replay->text_timescale->text(), "x0.5");
  step_until(bare.rbegin()->first);
  for (int i = 0; i < 200 && !r->finished(); ++i) {
    r->Step();
    note();
  }

  ASSERT_TRUE(r->replay().replay_finished());
  for (const auto& [frame, hash] : seen) {
    const auto it = bare.find(frame);
    ASSERT_NE(it, bare.end()) << "frame " << frame << " is not the bare run's";
    ASSERT_EQ(hash, it->second) << "first difference at frame " << frame;
  }
  EXPECT_EQ(seen.rbegin()->first, bare.rbegin()->first);
}

// Once the recorded end is played, pause and speed are done, and a resume
// from there does not run the replay past its end.
TEST_F(ReplayScreenTest, TheEndDisablesPauseAndSpeedAndAResumeStaysAtTheLastFrame) {
  std::unique_ptr<HeadlessReplay> r = OpenReplay();
  BattleScreen screen = ShowScreen(*r);
  r->Run([](const HeadlessReplay&) {});
  ASSERT_TRUE(r->replay().replay_finished());
  EXPECT_FALSE(screen.replay->btn_pause->interactable());
  EXPECT_FALSE(screen.replay->btn_timescale->interactable());
  const int32_t last = r->frame();
  screen.replay->OnBtnPause();
  r->replay().Pause(false);
  for (int i = 0; i < 10; ++i) r->Step();
  EXPECT_EQ(r->frame(), last);
  EXPECT_FALSE(r->replay().start_game());
}

// The clocks and the two panels read the replayed match once the screen
// laid itself out; close cancels the playback once.
TEST_F(ReplayScreenTest, TheClocksAndPanelsShowTheReplayedMatchAndCloseCancelsIt) {
  std::unique_ptr<HeadlessReplay> r = OpenReplay();
  BattleScreen screen = ShowScreen(*r);
  UIReplay& replay = *screen.replay;
  for (int i = 0; i < 120; ++i) r->Step();
  EXPECT_TRUE(replay.pivot_top->activeSelf());
  EXPECT_TRUE(replay.player_deck->gameObject()->activeSelf());
  EXPECT_TRUE(replay.opponent_deck->gameObject()->activeSelf());
  EXPECT_FALSE(replay.tr_player_3v3->activeSelf());
  // The clocks are redrawn once a second.
  const int32_t replay_left = r->replay().replay_remain_time();
  EXPECT_TRUE(replay.txt_replay_remain_time->text() == ReplayTexts::Clock(replay_left) ||
              replay.txt_replay_remain_time->text() == ReplayTexts::Clock(replay_left + 1));
  const int32_t match_left = r->replay().match_remain_time();
  EXPECT_TRUE(replay.txt_remain_time->text() == ReplayTexts::Clock(match_left) ||
              replay.txt_remain_time->text() == ReplayTexts::Clock(match_left + 1));
  EXPECT_EQ(replay.player_deck->player(), r->replay().player());
  EXPECT_EQ(replay.opponent_deck->player(), r->replay().opponent());
  EXPECT_EQ(replay.player_deck->status->shown_mana(), static_cast<int32_t>(r->replay().player()->mana()));
  const auto& slots = replay.player_deck->card_items();
  ASSERT_FALSE(slots.empty());
  EXPECT_EQ(slots[0]->card(), r->replay().player()->card_deck()->card(0));
  EXPECT_NE(slots[0]->cur_state(), UIReplay_PlayerDeck_Item_Base::State_Empty) << "the goblin was slotted at frame 5";
  EXPECT_TRUE(slots[0]->image_icon->gameObject()->IsChildOf(*slots[0]->gameObject())) << "a copy's own parts";

  // The hero's health gauge is cut into its bars: g bars, g - 1 marks.
  const MatchCard_Hero* hero = r->replay().player()->hero();
  ASSERT_NE(hero, nullptr);
  const int32_t grid = hero->ref_base_power() != nullptr ? hero->ref_base_power()->hp_grid : 0;
  const auto& marks = replay.player_deck->item_hero->grid_marks();
  ASSERT_EQ(marks.size(), static_cast<size_t>(grid > 1 ? grid - 1 : 0));
  const float w = replay.player_deck->item_hero->gauge_grid_root->size().x;
  for (size_t i = 0; i < marks.size(); ++i) {
    EXPECT_FLOAT_EQ(marks[i]->anchoredPosition().x, w / static_cast<float>(grid) * static_cast<float>(i + 1));
  }

  replay.player_deck->SetRandomCard(static_cast<int32_t>(slots.size()));  // past the slots: nothing
  replay.OnAddDeckItemRandomCard(r->replay().opponent()->team_type(), 1);
  EXPECT_TRUE(replay.opponent_deck->card_items()[1]->icon_random->gameObject()->activeSelf());
  EXPECT_FALSE(slots[1]->icon_random->gameObject()->activeSelf());

  replay.OnBtnClose();
  EXPECT_FALSE(replay.gameObject()->activeSelf());
  EXPECT_FALSE(r->replay().start_game());
  replay.OnBtnClose();  // a second press does nothing more
  EXPECT_FALSE(replay.btn_close->interactable());
}

// Close waits while the view zooms and while the entry or the result sits
// over the replay; neither keeps the playback from running.
TEST_F(ReplayScreenTest, CloseIsIgnoredWhileZoomingAndUnderTheResult) {
  std::unique_ptr<HeadlessReplay> r = OpenReplay();
  BattleScreen screen = ShowScreen(*r);
  UIReplay& replay = *screen.replay;
  ASSERT_NE(screen.zoom, nullptr);
  for (int i = 0; i < 30; ++i) r->Step();

  screen.zoom->set_zoom_end(false);
  replay.OnBtnClose();
  EXPECT_TRUE(replay.gameObject()->activeSelf()) << "zooming";
  EXPECT_TRUE(replay.btn_close->interactable());
  screen.zoom->set_zoom_end(true);

  bool result_shown = true;
  UIReplay::hooks().entry_or_result_shown = [&] { return result_shown; };
  replay.OnBtnClose();
  EXPECT_TRUE(replay.gameObject()->activeSelf()) << "under the result";
  EXPECT_TRUE(r->replay().start_game());

  result_shown = false;
  replay.OnBtnClose();
  UIReplay::hooks().entry_or_result_shown = nullptr;
  EXPECT_FALSE(replay.gameObject()->activeSelf());
  EXPECT_FALSE(r->replay().start_game());
}

TEST(ReplayTextsTest, TheFixedTextsAndSteps) {
  float speed = 1.0f;
  std::string steps;
  for (int i = 0; i < 4; ++i) {
    speed = ReplayTexts::NextSpeed(speed);
    steps += ReplayTexts::SpeedLabel(speed) + " ";
  }
  EXPECT_EQ(steps, "x2 x4 x0.5 x1 ");
  EXPECT_EQ(ReplayTexts::Clock(61), "01:01");
  EXPECT_EQ(ReplayTexts::Clock(0), "00:00");
  EXPECT_EQ(ReplayTexts::Clock(599), "09:59");
  EXPECT_EQ(ReplayTexts::Clock(6000), "100:00");
  EXPECT_EQ(ReplayTexts::ChallengeClock(12345), "20:34");
  EXPECT_EQ(ReplayTexts::ChallengeTenths(12345), ".5");
  EXPECT_FLOAT_EQ(ReplayTexts::HallHealthTarget(3.0f, 10000.0f), 0.1f);
  EXPECT_FLOAT_EQ(ReplayTexts::HallHealthTarget(0.0f, 10000.0f), 0.0f);
  EXPECT_FLOAT_EQ(ReplayTexts::HallHealthTarget(5000.0f, 10000.0f), 50.0f);
  EXPECT_EQ(ReplayTexts::Score(537), "53<size=20>%</size>");
  EXPECT_EQ(ReplayTexts::Population("12", "20", false), "<color=#D8DC5FFF>12</color><size=12>/20</size>");
  EXPECT_EQ(ReplayTexts::Population("12", "20", true), "<color=#D8DC5FFF>12</color>");
  struct Name {
    int32_t type;
    bool computer;
    bool gm;
    std::string shown;
  };
  const Name names[] = {
      {4, true, false, "<size=13><i><color=#fbcb6f>Lv.7</color></i></size> Bot"},
      {2, false, false, "Ann"},
      {1, false, false, "<size=13><i><color=#fbcb6f>Lv.7</color></i></size> Ann"},
      {1, false, true, "<size=13><i><color=#fbcb6f>Lv.7</color></i></size> <color=#ffdc51>Ann</color>"},
  };
  for (const Name& n : names) {
    SCOPED_TRACE(n.type);
    EXPECT_EQ(ReplayTexts::MemberName(n.type, n.computer, 7, "Ann", n.gm, "Bot"), n.shown);
  }
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

// The player is in the middle panel of its side whatever its place in the
// team; a short side leaves its other panels empty.
TEST(ReplayPanelsTest, ThePlayerIsAlwaysInTheMiddle) {
  int a = 0, b = 0, c = 0;
  struct Case {
    std::vector<int*> team;
    int* player;
    std::array<int*, 3> panels;
  };
  const Case cases[] = {
      {{&a, &b, &c}, &a, {&b, &a, &c}},
      {{&a, &b, &c}, &b, {&a, &b, &c}},
      {{&a, &b, &c}, &c, {&a, &c, &b}},
      {{&a}, &a, {nullptr, &a, nullptr}},
      {{&a, &b}, &a, {&b, &a, nullptr}},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(ReplayPanels::TeamPanels<int>(k.team, k.player), k.panels);
  }
}

}  // namespace
}  // namespace battle_test
