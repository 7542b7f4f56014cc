// The status bar's show and its left-side buttons: each show starts the
// bar's animation over from "ready"; the unlock board puts the quest and
// emotion buttons away while it is open (closing the emotion board) and
// brings them back when it closes. A show hides the team score and the
// recording indicator and brings back the quest and menu buttons with
// their resting scales; while the tutorial has steps left the buttons, the
// ranked badge and the emotion board stay away.

#include <gtest/gtest.h>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "match/session/MatchManager.h"
#include "ui/battle/BattleHudHooks.h"
#include "ui/battle/status/OpponentTrophy.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/panels/UIQuestMiniInfo.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/battle/emotion/UIEmotionBoard.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/battle/status/UIPlayerStatus.h"

namespace battle_test {
namespace {

class MatchStatusShowTest : public BattleFixture {
 protected:
  void TearDown() override {
    BattleHudHooks::tutorial_remains = nullptr;
    BattleFixture::TearDown();
  }
  bool Triggered(const char* name) const {
    return screen.status->ui_animator->IsTriggerSet(engine::NameHash(name));
  }
};

TEST_F(MatchStatusShowTest, AShowHidesTheScoreAndRecordingAndBringsBackTheButtonsAtTheirScale) {
  UIMatchStatus& bar = *screen.status;
  ASSERT_NE(bar.txt_team_score, nullptr);
  ASSERT_NE(bar.image_recoding_state, nullptr);
  ASSERT_NE(bar.btn_menu, nullptr);
  bar.txt_team_score->gameObject()->SetActive(true);
  bar.image_recoding_state->SetActive(true);
  bar.btn_menu->SetActive(false);
  bar.btn_quest->SetActive(false);
  // The buttons' resting scale is taken again from what they show now.
  bar.btn_menu->transform().SetLocalScale({0.8f, 0.8f, 1.0f});
  bar.Show();
  EXPECT_FALSE(bar.txt_team_score->gameObject()->activeSelf());
  EXPECT_FALSE(bar.image_recoding_state->activeSelf());
  EXPECT_TRUE(bar.btn_menu->activeSelf());
  EXPECT_EQ(bar.btn_quest->activeSelf(), bar.quest_mini_info->GetQuestCount() > 0);
  const auto* menu = bar.btn_menu->GetComponent<QButton>();
  ASSERT_NE(menu, nullptr);
  EXPECT_FLOAT_EQ(menu->ori_scale().x, 0.8f);
  EXPECT_FLOAT_EQ(menu->down_scale.x, 0.8f * QButton::kDownRatio);
  ASSERT_NE(bar.btn_quest->GetComponent<QButton>(), nullptr);
}

TEST_F(MatchStatusShowTest, WhileTheTutorialHasStepsLeftTheBarKeepsItsButtonsAndBadgesAway) {
  UIMatchStatus& bar = *screen.status;
  // As a ranked match, its badge shows until the tutorial runs.
  MatchManager::instance()->SetMatchType(opponent_trophy::kRankedMatch);
  bar.PrepareBattle();
  ASSERT_TRUE(bar.opponent_trophy->gameObject()->activeSelf());
  BattleHudHooks::tutorial_remains = [] { return true; };
  bar.btn_menu->SetActive(false);
  bar.btn_quest->SetActive(false);
  bar.Show();
  EXPECT_FALSE(bar.btn_menu->activeSelf());
  EXPECT_FALSE(bar.btn_quest->activeSelf());
  // The tutorial's own intro; no timer intro after it.
  bar.PlayUIAnimation(1);
  EXPECT_TRUE(Triggered("in_name_tutorial"));
  EXPECT_FALSE(Triggered("in_name"));
  bar.PlayUIAnimation(7);
  bar.PlayUIAnimation(2);
  EXPECT_FALSE(Triggered("in_timer"));
  // The unlock board cannot bring the buttons back, the board stays shut.
  bar.ShowLeftSideBtn(true);
  EXPECT_FALSE(bar.btn_quest->activeSelf());
  screen.emotion_board->Show();
  EXPECT_FALSE(screen.emotion_board->gameObject()->activeSelf());
  // No ranked badge, even in a ranked match.
  bar.PrepareBattle();
  EXPECT_FALSE(bar.opponent_trophy->gameObject()->activeSelf());
}

TEST_F(MatchStatusShowTest, EachShowStartsTheBarsAnimationOverFromReady) {
  UIMatchStatus& bar = *screen.status;
  ASSERT_NE(bar.ui_animator, nullptr);
  bar.ui_animator->SetTrigger(engine::NameHash("match_over"));
  bar.ui_animator->SetTrigger(engine::NameHash("in_name"));
  bar.ui_animator->set_enabled(false);
  bar.Show();
  EXPECT_TRUE(bar.ui_animator->enabled());
  EXPECT_FALSE(bar.ui_animator->IsTriggerSet(engine::NameHash("match_over")));
  EXPECT_FALSE(bar.ui_animator->IsTriggerSet(engine::NameHash("in_name")));
  EXPECT_TRUE(bar.ui_animator->IsTriggerSet(engine::NameHash("ready")));
}

TEST_F(MatchStatusShowTest, TheUnlockBoardPutsTheLeftSideButtonsAwayWhileOpen) {
  UIMatchStatus& bar = *screen.status;
  ASSERT_NE(bar.btn_quest, nullptr);
  engine::GameObject* emotion = UIPlayerStatus::instance()->btn_emotion;
  ASSERT_NE(emotion, nullptr);
  // Past the intro's name animation.
  bar.PlayUIAnimation(7);
  screen.emotion_board->Show();
  screen.unlock_board->Show(1);
  ASSERT_TRUE(screen.unlock_board->shown());
  EXPECT_FALSE(bar.btn_quest->activeSelf());
  EXPECT_FALSE(emotion->activeSelf());
  EXPECT_FALSE(screen.emotion_board->gameObject()->activeSelf());
  screen.unlock_board->Hide();
  EXPECT_TRUE(bar.btn_quest->activeSelf());
  EXPECT_TRUE(emotion->activeSelf());
}

}  // namespace
}  // namespace battle_test
