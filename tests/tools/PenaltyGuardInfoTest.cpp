// The battle page's penalty-guard information: one row per league group
// whose first level grants guards each day, opened by the guard button and
// closed by the next touch anywhere, which also ends its touch registration.

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "tools/LobbyFixture.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/match/battlepage/UIPenaltyGuardInfo.h"

namespace clienttest {
namespace {

class PenaltyGuardInfoTest : public LobbyClientTest {};

TEST_F(PenaltyGuardInfoTest, TheGuardButtonShowsTheGrantingFirstLevelsAndAnyTouchClosesIt) {
  EnterLobby(10);
  player.reset();
  UIPenaltyGuardInfo* info = UIPenaltyGuardInfo::instance();
  ASSERT_NE(info, nullptr);
  // The sample leagues: groups of three levels (sub-ids 3, 2, 1) and the
  // champion league (sub-id 0); the wood group grants none.
  ASSERT_EQ(info->rows().size(), 3u);
  for (const UIPenaltyGuard_Item* row : info->rows()) {
    EXPECT_EQ(row->txt_count->text(), "1");
    EXPECT_EQ(row->txt_count->gameObject()->parent(), row->gameObject()) << "each row writes its own label";
  }
  EXPECT_EQ(info->source_league_set->txt_count->text(), "") << "the template is never set up";

  MainBattle_BattleButton* panel = UIMainBattle::instance()->mainbattle_battlebutton;
  Driver().Tap(*panel->btn_penaltyGuard->gameObject());
  Frames(2);
  ASSERT_TRUE(info->gameObject()->activeSelf());
  EXPECT_TRUE(UITouchManager::instance().Contains(UITouchManager::touch_down, info->gameObject()));
  EXPECT_TRUE(UITouchManager::instance().Contains(UITouchManager::touch_drag, info->gameObject()));
  Driver().Screenshot("penalty_guard_info");

  // A touch on the popup itself closes it too.
  Driver().Tap(*info->gameObject());
  Frames(2);
  EXPECT_FALSE(info->gameObject()->activeSelf());
  EXPECT_FALSE(UITouchManager::instance().Contains(UITouchManager::touch_down, info->gameObject()));
  EXPECT_FALSE(UITouchManager::instance().Contains(UITouchManager::touch_drag, info->gameObject()));
}

}  // namespace
}  // namespace clienttest
