// The challenge play-time gauge: items at equal distances with and without
// a threshold at 0, the threshold texts, the fill on the equal-distance
// scale and its ends, the ready, locked and claimed rewards, and the fill
// animation waiting for the opponent search.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/stats/gauge/GaugeSamples.h"
#include "ui/screens/stats/gauge/UIGauge_Board.h"
#include "ui/screens/stats/gauge/UIGauge_RewardItem.h"

namespace socialscreen {
namespace {

// Builds a gauge board, feeds it reward rows and a synced play time, and reads back where the
// items sit, what state they are in and how full the gauge is. Played comes before Setup, which is
// given only the rows and a tap callback and takes the time and the claimed rewards from the
// synced user data. The fixture owns the rows and the board's items refer to them by plain
// pointer, so they live until the test ends. The board's two static hooks are shared by all boards
// and are cleared after each test.
class GaugeTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    board_ = GaugeSamples::BuildGauge(*ui_root);
  }
  void TearDown() override {
    // The hooks are static and may hold lambdas that capture a finished test's locals by
    // reference; left set, they could be called by the next test's board.
    UIGauge_Board::search_shown = nullptr;
    UIGauge_Board::refresh_reward_info = nullptr;
    SocialScreenTest::TearDown();
  }
  // Reward rows of these thresholds (tenths of a minute).
  std::vector<const RefChallengeModeAccTimeReward*> Rows(const std::vector<int32_t>& thresholds) {
    std::vector<const RefChallengeModeAccTimeReward*> out;
    for (int32_t t : thresholds) {
      auto row = std::make_unique<RefChallengeModeAccTimeReward>();
      // Counts on over all calls within a test, so two sets of rows never share a key.
      row->key = static_cast<int32_t>(rows_.size()) + 1;
      row->season_acc_play_time = t;
      row->reward_type_0 = 1;
      row->reward_amount_0 = 100;
      // The pointer is taken before the row is moved into rows_. It stays valid as rows_ grows,
      // because only the owning pointers move, not the rows.
      out.push_back(row.get());
      rows_.push_back(std::move(row));
    }
    return out;
  }
  static void Played(int32_t time, const std::vector<int32_t>& claimed = {}) {
    json rows = json::array();
    // Slot ids start at 1: claimed {300} becomes the single row [1, 300].
    for (size_t i = 0; i < claimed.size(); ++i) rows.push_back({static_cast<int>(i) + 1, claimed[i]});
    const json mode = {{"c", {"cur_season_acc_play_time"}}, {"r", {{time}}}};
    const json taken = {{"c", {"slot_id", "season_acc_play_time"}}, {"r", rows}};
    json tree;
    // The empty key holds a node's own table, next to its children, whose keys start with a slash.
    tree["/user"]["/challengemode"][""] = mode;
    tree["/user"]["/challengemode"]["/acc"]["/time"]["/reward"][""] = taken;
    Sync(tree);
  }
  float X(size_t i) const { return board_->list_reward_item()[i]->transform().localPosition().x; }
  float Fill() const { return board_->img_gauge->fillAmount(); }

  UIGauge_Board* board_ = nullptr;
  std::vector<std::unique_ptr<RefChallengeModeAccTimeReward>> rows_;
};

TEST_F(GaugeTest, ItemsSitAtEqualDistancesWithTheEndItemsInsideTheGauge) {
  Played(0);
  // A threshold at 0 is the start of the scale and ends no section, so three rows make two
  // sections; without it three rows make three.
  board_->Setup(Rows({0, 600, 1200}), {});
  EXPECT_EQ(board_->max_section_count(), 2);
  EXPECT_FLOAT_EQ(X(0), -400 + 30) << "the left end, shifted right by half an item";
  EXPECT_FLOAT_EQ(X(1), 0);
  EXPECT_FLOAT_EQ(X(2), 400 - 30);
  board_->RemoveItem();
  board_->Setup(Rows({600, 1200, 1800}), {});
  EXPECT_EQ(board_->max_section_count(), 3);
  // Three sections of 800 / 3 put the first item near -133.3. It is no longer at the gauge's end,
  // so it gets no half-item shift.
  EXPECT_NEAR(X(0), -400 + 800.0f / 3, 0.01f);
  EXPECT_FLOAT_EQ(X(2), 400 - 30);
  // 150 tenths are 15 minutes, 600 are one hour, and 630 are 1 hour 3 minutes, written without a
  // leading zero.
  for (auto [t, text] : {std::pair<int32_t, std::string>{150, "0:15"}, {600, "1"}, {630, "1:3"}, {0, "0"}}) {
    EXPECT_EQ(UIGauge_RewardItem::LineValue(t), text) << t;
  }
  EXPECT_EQ(board_->list_reward_item()[0]->txt_line_value->text(), "1");
}

TEST_F(GaugeTest, TheFillShowsPlayTimeOnTheEqualDistanceScale) {
  struct Case {
    int32_t played;
    float fill;
  };
  // Sections of 300, 900 and 600: each takes a third of the gauge.
  for (const Case& c : {Case{0, 0.0f}, Case{300, 1.0f / 3}, Case{1800, 1.0f}, Case{2500, 1.0f}, Case{1200, 2.0f / 3}}) {
    Played(c.played);
    board_->Setup(Rows({300, 1200, 1800}), {});
    // 300 tells the scales apart: it ends the first of three sections, so a third is filled, where
    // plain time would give 300 / 1800, a sixth. 2500 is held at full.
    EXPECT_NEAR(Fill(), c.fill, 0.002f) << c.played;
  }
  // A lone row at 0 makes no section and a 0 maximum: nothing divides.
  Played(50);
  board_->Setup(Rows({0}), {});
  EXPECT_EQ(board_->max_section_count(), 0);
  EXPECT_EQ(Fill(), 0.0f);
}

TEST_F(GaugeTest, ARepeatedThresholdEntersTheTableOnce) {
  engine::LogCapture log;
  Played(600);
  board_->div_section = 2;
  board_->Setup(Rows({600, 600, 1200}), {});
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "repeated: entered once"));
  // The repeated 600 would make a section of no length. A fill of NaN from dividing by it would
  // fail both comparisons.
  EXPECT_GE(Fill(), 0.0f);
  EXPECT_LE(Fill(), 1.0f);
}

TEST_F(GaugeTest, OnlyAReadyRewardTakesATap) {
  // 300 is already claimed, 600 is reached but unclaimed, and 1200 is still ahead: one item in
  // each state.
  Played(700, {300});
  std::vector<int32_t> claimed_taps;
  board_->Setup(Rows({300, 600, 1200}),
                [&](UIGauge_RewardItem* item) { claimed_taps.push_back(item->ref_challenge_acc_data()->season_acc_play_time); });
  const auto& items = board_->list_reward_item();
  EXPECT_EQ(items[0]->reward_state(), UIGauge_RewardItem::kClaimed);
  EXPECT_EQ(items[1]->reward_state(), UIGauge_RewardItem::kReady);
  EXPECT_EQ(items[2]->reward_state(), UIGauge_RewardItem::kLocked);
  EXPECT_TRUE(items[0]->tr_check->activeSelf());
  EXPECT_TRUE(items[1]->tr_complete_effect->activeSelf());
  // Calls the handler on the claimed and locked items too, so the refusal is the item's own and
  // not the button's.
  for (UIGauge_RewardItem* item : items) item->OnBtnGetReward();
  EXPECT_EQ(claimed_taps, (std::vector<int32_t>{600}));
}

TEST_F(GaugeTest, TheFillAnimationWaitsForTheSearchThenAsksForANewSetUp) {
  Played(300);
  board_->Setup(Rows({300, 1200, 1800}), {});
  ASSERT_TRUE(board_->CheckProcessUpdateFill(900));
  bool searching = true;
  int refreshed = 0;
  UIGauge_Board::search_shown = [&] { return searching; };
  UIGauge_Board::refresh_reward_info = [&] { ++refreshed; };
  board_->ProductFillGauge(900);
  // Longer than the 0.5 s delay and the 1 s fill together, so an animation that ignored the search
  // would have finished by now.
  ui.Step(100);  // 2 s
  EXPECT_NEAR(Fill(), 1.0f / 3, 0.002f) << "still waiting for the search";
  searching = false;
  ui.Step(20);  // 0.4 s: not yet
  EXPECT_NEAR(Fill(), 1.0f / 3, 0.002f);
  // 1.6 s have now passed since the search ended, and the refresh is due at 2.5 s; the next 60
  // steps reach 2.8 s.
  ui.Step(60);  // past 0.5 s and the 1 s fill
  // 900 lies inside the second section, whose end needs no correction.
  EXPECT_NEAR(Fill(), 0.5f, 0.01f);
  EXPECT_EQ(refreshed, 0) << "the completion comes a second after the fill";
  ui.Step(60);
  EXPECT_EQ(refreshed, 1);
}

TEST_F(GaugeTest, PictureOfTheGaugeHalfFull) {
  Played(600, {300});
  board_->Setup(Rows({300, 600, 1200, 1800}), {});
  Settle();
  // 600 ends the second of four sections, hence half, although it is only a third of 1800.
  EXPECT_NEAR(Fill(), 0.5f, 0.01f);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("stats_gauge_half")));
}

}  // namespace
}  // namespace socialscreen
