// The status bar's show and its left-side buttons: each show starts the
// bar's animation over from "ready"; the unlock board puts the quest and
// emotion buttons away while it is open (closing the emotion board) and
// brings them back when it closes.

#include <gtest/gtest.h>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/emotion/UIEmotionBoard.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/battle/status/UIPlayerStatus.h"

namespace battle_test {
namespace {

class MatchStatusShowTest : public BattleFixture {};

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
