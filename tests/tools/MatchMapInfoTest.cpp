// The map tooltip: the map row is kept while the same map is asked again,
// an unknown map or no target shows nothing, the touch that opened it is
// let through and the next touch down closes it and ends its touch
// registration.

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "tools/LobbyFixture.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/history/HistoryHooks.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/match/intro/UIMatchMapInfo.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "engine/ui/widgets/Button.h"

namespace clienttest {
namespace {

class MatchMapInfoTest : public LobbyClientTest {};

TEST_F(MatchMapInfoTest, TheMapRowIsKeptAndTheSecondTouchCloses) {
  EnterLobby(5);
  player.reset();
  UIMatchMapInfo* info = UIMatchMapInfo::instance();
  ASSERT_NE(info, nullptr);
  engine::GameObject* target = UIMainBattle::instance()->mainbattle_battlebutton->btn_start->gameObject();

  info->Show(404, target, false);
  EXPECT_FALSE(info->gameObject()->activeSelf()) << "an unknown map shows nothing";
  info->Show(3, nullptr, false);
  EXPECT_FALSE(info->gameObject()->activeSelf()) << "no target shows nothing";
  const int loads = info->map_loads();
  info->pick_check = false;
  info->Show(3, target, false);
  ASSERT_TRUE(info->gameObject()->activeSelf());
  EXPECT_EQ(info->map_loads(), loads) << "the same map is not looked up again";
  EXPECT_EQ(info->icon_mini_map->sprite(), "minimap_meadow");
  EXPECT_EQ(info->tr_base->transform().position(), target->transform().position());
  Driver().Screenshot("map_info_tooltip");

  // The opening touch passes; the next closes.
  info->OnTouchEvent(UITouchManager::touch_down);
  EXPECT_TRUE(info->gameObject()->activeSelf());
  Driver().Tap(*target);
  Frames(2);
  EXPECT_FALSE(info->gameObject()->activeSelf());
  EXPECT_FALSE(UITouchManager::instance().Contains(UITouchManager::touch_down, info->gameObject()));

  // The rooms reach it through their hooks.
  ASSERT_TRUE(RoomHooks::Get().map_info_shown);
  EXPECT_FALSE(RoomHooks::Get().map_info_shown());
}

// The battle log's map button: after a touch elsewhere closed the popup,
// the next opening passes its own touch and a second press closes it.
TEST_F(MatchMapInfoTest, TheBattleLogMapButtonClosesOnItsSecondPressEveryTime) {
  EnterLobby(5);
  player.reset();
  UIMatchMapInfo* info = UIMatchMapInfo::instance();
  ASSERT_NE(info, nullptr);
  const auto& toggle = HistoryHooks::Get().map_tooltip_toggle;
  ASSERT_TRUE(toggle);
  auto* anchor = UIMainBattle::instance()->mainbattle_battlebutton->btn_start->gameObject()->GetComponent<engine::RectTransform>();
  ASSERT_NE(anchor, nullptr);
  for (int round = 0; round < 2; ++round) {
    toggle(3, anchor);
    ASSERT_TRUE(info->gameObject()->activeSelf()) << "round " << round;
    info->OnTouchEvent(UITouchManager::touch_down);  // the press that opened it
    EXPECT_TRUE(info->gameObject()->activeSelf()) << "round " << round;
    info->OnTouchEvent(UITouchManager::touch_down);  // a touch elsewhere
    EXPECT_FALSE(info->gameObject()->activeSelf()) << "round " << round;
  }
  toggle(3, anchor);
  info->OnTouchEvent(UITouchManager::touch_down);  // the press of the second button press
  toggle(3, anchor);
  EXPECT_FALSE(info->gameObject()->activeSelf()) << "the second press closes it";
}

}  // namespace
}  // namespace clienttest
