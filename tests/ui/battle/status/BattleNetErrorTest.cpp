// The broken-connection panel in the sample match: the no-response
// count-down runs per real second whatever the game clock does and stops
// at 0, the opponent-gone panel closes after 2.5 s, and a running match
// closes it. The game clock is held still while the status is forced, or
// the match's own connection watch would set it back to online at once.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/status/UIBattleNetError.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace battle_test {
namespace {

TEST(BattleNetErrorSecondsTest, CountDownStopsAtZero) {
  struct Case {
    float timeout, elapsed;
    int32_t left;
  };
  for (const Case& c : {Case{30, 0, 30}, Case{30, 0.5f, 30}, Case{30, 29.5f, 1}, Case{30, 30, 0}, Case{30, 45, 0}}) {
    EXPECT_EQ(UIBattleNetError::SecondsLeft(c.timeout, c.elapsed), c.left) << c.elapsed;
  }
}

// The match's status as its connection watch sets it (a member pointer
// reaches the protected setter without a cast of the object).
struct StatusAccess : MatchManager {
  using MatchManager::setMatchStatus;
};
constexpr void (MatchManager::*kSetStatus)(int32_t) = &StatusAccess::setMatchStatus;

class BattleNetErrorTest : public BattleFixture {
 protected:
  void SetStatus(int32_t status) { (match->match().*kSetStatus)(status); }
  void SetUp() override {
    BattleFixture::SetUp();
    engine::GameObject* root = WidgetSamples::Rect("NetError", screen.battle->gameObject(), {0, 0}, {600, 240});
    panel = root->AddComponent<UIBattleNetError>();
    panel->title_row = WidgetSamples::Rect("Title", root, {0, 80}, {560, 40});
    panel->txt_title = panel->title_row->AddComponent<engine::Text>();
    panel->txt_message = WidgetSamples::Rect("Message", root, {0, 0}, {560, 60})->AddComponent<engine::Text>();
    panel->txt_message->set_fontSize(24);
    panel->txt_title->set_fontSize(28);
    root->SetActive(false);
  }
  bool Shown() { return panel->gameObject()->activeSelf(); }
  UIBattleNetError* panel = nullptr;
};

TEST_F(BattleNetErrorTest, NoResponseCountsRealSecondsAndStopsAtZero) {
  panel->net_timeout = 3.0f;
  SetStatus(UIBattleNetError::kStatusNoResponse);
  panel->Show();
  EXPECT_NE(panel->txt_message->text().find('3'), std::string::npos) << panel->txt_message->text();
  match->engine().time().setTimeScale(0.0f);
  ui->Step(static_cast<int>(1.05 / HeadlessMatch::kStepSeconds));
  EXPECT_NE(panel->txt_message->text().find('2'), std::string::npos) << panel->txt_message->text();
  ui->Screenshot("battle_net_error");
  ui->Step(static_cast<int>(5.0 / HeadlessMatch::kStepSeconds));
  EXPECT_NE(panel->txt_message->text().find('0'), std::string::npos) << panel->txt_message->text();
  EXPECT_EQ(panel->txt_message->text().find('-'), std::string::npos) << panel->txt_message->text();
  match->engine().time().setTimeScale(1.0f);
  SetStatus(UIBattleNetError::kStatusRunning);
  ui->Step(1);
  EXPECT_FALSE(Shown());
}

TEST_F(BattleNetErrorTest, OpponentGoneClosesAfterTwoAndAHalfSeconds) {
  match->engine().time().setTimeScale(0.0f);
  SetStatus(UIBattleNetError::kStatusOpponentGone);
  panel->Show();
  ui->Step(static_cast<int>(2.3 / HeadlessMatch::kStepSeconds));
  EXPECT_TRUE(Shown());
  ui->Step(static_cast<int>(0.4 / HeadlessMatch::kStepSeconds));
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

// The battle screen's own panel answers the match's broken connection
// through the presentation, and the bar shows the player's own readout.
TEST_F(BattleNetErrorTest, TheBattleScreensPanelFollowsTheMatchAndTheBarShowsTheOwnLink) {
  UIBattleNetError* own = screen.net_error;
  ASSERT_NE(own, nullptr);
  EXPECT_FALSE(own->gameObject()->activeSelf());
  presentation.ShowNetworkError(UIBattleNetError::kStatusRunning);
  EXPECT_FALSE(own->gameObject()->activeSelf());
  SetStatus(UIBattleNetError::kStatusReconnecting);
  presentation.ShowNetworkError(UIBattleNetError::kStatusReconnecting);
  presentation.RefreshNetworkError(3);
  EXPECT_TRUE(own->gameObject()->activeSelf());
  EXPECT_EQ(own->shown_status(), UIBattleNetError::kStatusReconnecting);
  EXPECT_NE(own->txt_message->text().find('3'), std::string::npos) << own->txt_message->text();
  match->engine().time().setTimeScale(0.0f);
  ui->Step(12);
  ui->Screenshot("battle_screen_net_error");
  match->engine().time().setTimeScale(1.0f);
  // Offline: no latency measured.
  EXPECT_EQ(screen.status->txt_my_ping->text(), "-");
  EXPECT_EQ(screen.status->txt_net_type->text(), "WIFI");
}

}  // namespace
}  // namespace battle_test
