// The battle screen's touches through the engine's input, as a finger and
// as a window's mouse: taps, holds and drags that deploy cards, the scroll that drops them, the alarms, the
// closed input gate, and the map-focus marker and order.

#include "engine/app/DeviceState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "refdata/constants/Const.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/UICardDrag.h"
#include "ui/battle/overlays/UIHeroSkillTarget.h"
#include "ui/battle/overlays/UISpawnPing.h"

namespace battle_test {
namespace {

using Pointer = screen_test::ScreenDriver::Pointer;

// Each test runs twice: with a finger, and with the mouse of a window.
class BattleTouchTest : public BattleFixture, public ::testing::WithParamInterface<Pointer> {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    ui->set_pointer(GetParam());
    // Mana enough for every deployment a test makes.
    player().AddMana(IntFloat(200), 0);
  }
  // A slot of the hand on the screen: a control at the bottom edge.
  engine::GameObject* SlotObject(const BattleHand::Slot* slot) {
    engine::GameObject* o = Control("Slot");
    hand.entries.push_back({*slot, o});
    return o;
  }
};

TEST_P(BattleTouchTest, ATapDeploysOneUnitAndTheUnitStaysSelected) {
  SelectCard(100);
  ui->Tap(CellOnScreen(home));
  Settle();
  EXPECT_EQ(Deployed(100), 1);
  EXPECT_EQ(hand.deselects, 0);
  EXPECT_EQ(screen.battle->cur_card(), &Card(100));
  ui->Tap(CellOnScreen(home));
  Settle();
  EXPECT_EQ(Deployed(100), 2);  // the next tap places the same card again
}

TEST_P(BattleTouchTest, AHeldFingerRepeatsAtTheIntervalAndOnceMoreOnRelease) {
  SelectCard(100);
  // Down for 1 s: repeats at 0.2, 0.5 and 0.8 s (interval 0.3), then the release.
  ui->Hold(CellOnScreen(home), 1.0);
  Settle();
  EXPECT_EQ(Deployed(100), 4);
}

TEST_P(BattleTouchTest, ADragFromTheSlotDeploysOnceOnTheFieldAndNeverOverAControl) {
  const BattleHand::Slot slot{BattleHand::SlotKind::Card, &Card(100), nullptr, true};
  engine::GameObject* slot_object = SlotObject(&slot);
  const Vector2f from = ui->Centre(*slot_object);
  ui->Down(from);
  ui->Step();
  // Short of width / 30 (36 px) the icon does not start.
  ui->Move(from + Vector2f{0, 30});
  ui->Step();
  EXPECT_FALSE(screen.battle->drag_card());
  ui->Move(from + Vector2f{0, 40});
  ui->Step();
  EXPECT_TRUE(screen.battle->drag_card());
  EXPECT_TRUE(screen.battle->card_drag->gameObject()->activeInHierarchy());  // over the slot: the icon
  const Vector2f to = CellOnScreen(home);
  for (int i = 1; i <= 10; ++i) {
    ui->Move(from + (to - from) * (static_cast<float>(i) / 10.0f));
    ui->Step();
  }
  EXPECT_FALSE(screen.battle->card_drag->gameObject()->activeInHierarchy());  // over the field: the preview
  ui->Up();
  ui->Step();
  Settle();
  EXPECT_EQ(Deployed(100), 1);  // no repeats on this path

  ui->Drag(from, from + Vector2f{0, 60}, 5);  // lifted over the slot again
  Settle();
  EXPECT_EQ(Deployed(100), 1);
}

TEST_P(BattleTouchTest, ABuildingIsDeselectedOnceDeployed) {
  SelectCard(2);
  ui->Tap(CellOnScreen({12, 6}));
  Settle();
  EXPECT_EQ(Deployed(2), 1);
  EXPECT_EQ(hand.deselects, 1);
  EXPECT_EQ(screen.battle->cur_card(), nullptr);
}

TEST_P(BattleTouchTest, OneFingerScrollsOnlyWithZoomHoldAndThenDropsTheCard) {
  screen.zoom->ChangeZoom(CellOnScreen(home), 2.0f);
  const Vector2f start = screen.zoom->zoom_root->anchoredPosition();
  SelectCard(100);
  ui->Drag(CellOnScreen(home), CellOnScreen(home) + Vector2f{60, 0}, 3);
  Settle();
  // In a 1v1 match a moving finger drags the card (held past 0.2 s: one
  // repeat, then the release), never the view.
  EXPECT_EQ(screen.zoom->zoom_root->anchoredPosition(), start);
  EXPECT_EQ(Deployed(100), 2);

  screen.zoom->ZoomHold(true);
  ui->Drag(CellOnScreen(home), CellOnScreen(home) + Vector2f{60, 0}, 3);
  Settle();
  EXPECT_NE(screen.zoom->zoom_root->anchoredPosition().x, start.x);
  EXPECT_EQ(screen.battle->cur_card(), nullptr);
  EXPECT_EQ(Deployed(100), 2);
}

// Shows the match as a 3v3 one, where one finger scrolls.
struct AsTeamMatch : MatchManager {
  static void Set(int32_t type) {
    static constexpr int32_t MatchManager::*match_type = &AsTeamMatch::_match_type;
    MatchManager::instance()->*match_type = type;
  }
};

TEST_P(BattleTouchTest, InA3v3MatchTenPixelsWithinTheFirstFifthOfASecondScrollAndDropTheCard) {
  screen.zoom->ChangeZoom(CellOnScreen(home), 2.0f);
  const Vector2f start = screen.zoom->zoom_root->anchoredPosition();
  const int32_t type = MatchManager::instance()->match_type();
  AsTeamMatch::Set(12);
  SelectCard(100);
  const Vector2f at = CellOnScreen(home);
  auto press_and_move = [&](float px) {
    ui->Down(at);
    ui->Step();
    ui->Move(at + Vector2f{px, 0});  // 0.1 s after the touch-down
    ui->Step();
  };
  press_and_move(8);  // short of 10 px: no scroll; the card is dragged
  EXPECT_EQ(screen.zoom->zoom_root->anchoredPosition(), start);
  EXPECT_EQ(screen.battle->cur_card(), &Card(100));
  ui->Move(at);
  ui->Step();
  ui->Up();
  ui->Step();
  Settle();
  const int deployed = Deployed(100);
  EXPECT_GE(deployed, 1);
  press_and_move(14);
  EXPECT_NE(screen.zoom->zoom_root->anchoredPosition(), start);
  EXPECT_EQ(screen.battle->cur_card(), nullptr);  // dropped
  ui->Up();
  ui->Step();
  AsTeamMatch::Set(type);
  Settle();
  EXPECT_EQ(Deployed(100), deployed);
}

TEST_P(BattleTouchTest, AReleaseWithNoLegalCellRaisesTheMistAlarm) {
  SelectCard(2);
  ui->Tap(CellOnScreen({12, 40}));  // deep in the other side's fog
  Settle();
  EXPECT_EQ(screen.battle->last_alarm(), "ALARM_BATTLE_MIST");
  EXPECT_EQ(Deployed(2), 0);
  EXPECT_EQ(hand.deselects, 0);
}

TEST_P(BattleTouchTest, ASkillReleasedOverAControlOrOffTheGridRaisesItsAlarm) {
  MatchHeroSkill* focus = player().hero()->skill(Const::HeroSkillType_FocusMap);
  ASSERT_NE(focus, nullptr);
  const BattleHand::Slot slot{BattleHand::SlotKind::FocusMap, nullptr, focus, true};
  const Vector2f control = ui->Centre(*SlotObject(&slot));
  // Pressed on the slot itself and released there: the marker only.
  ui->Tap(control);
  EXPECT_EQ(screen.battle->last_alarm(), "");
  // Pending from the selection, released over a control.
  hand.Select(&slot);
  ui->Drag(CellOnScreen(home), control, 3);
  EXPECT_EQ(screen.battle->last_alarm(), "ALARM_BATTLE_SKILL_NEED_TARGET");
  // Released above the grid, in the screen's margin.
  ui->Drag(CellOnScreen(home), {540, 1910}, 3);
  EXPECT_EQ(screen.battle->last_alarm(), "ALARM_BATTLE_SKILL_INVALID_TARGET");
  Settle();
  EXPECT_TRUE(screen.pings->pings().empty());  // no order went out
}

TEST_P(BattleTouchTest, TheScreenKeepsTheDeviceAwakeOnlyWhileItIsUp) {
  screen.battle->Hide();
  engine::DeviceState::SetSleepTimeout(30);
  screen.battle->PrepareBattle();
  EXPECT_EQ(engine::DeviceState::sleepTimeout(), engine::DeviceState::kNeverSleep);
  screen.battle->PrepareBattle();  // a second preparation keeps the first time-out
  screen.battle->Hide();
  EXPECT_EQ(engine::DeviceState::sleepTimeout(), 30);
  engine::DeviceState::Reset();
}

TEST_P(BattleTouchTest, DuringTheCatchUpTouchesDoNothingAndTheFlagsReset) {
  SelectCard(100);
  MatchManager::instance()->setWaitSyncRemainFrame(1000);
  ui->Hold(CellOnScreen(home), 0.6);
  MatchManager::instance()->setWaitSyncRemainFrame(0);
  Settle();
  EXPECT_EQ(Deployed(100), 0);
  EXPECT_FALSE(screen.battle->drag_card());
}

TEST_P(BattleTouchTest, TheFocusMarkerAndTheFocusOrderUseOppositeValuesAndTheTeamSeesAPing) {
  MatchHeroSkill* focus = player().hero()->skill(Const::HeroSkillType_FocusMap);
  ASSERT_NE(focus, nullptr);
  const BattleHand::Slot slot{BattleHand::SlotKind::FocusMap, nullptr, focus, true};
  const Vector2f from = ui->Centre(*SlotObject(&slot));
  ui->Down(from);
  ui->Step();
  ui->Move(CellOnScreen(home));
  ui->Step();
  UIHeroSkillTarget& marker = *screen.battle->hero_skill_target;
  // Inside the deployable area the marker shows image 1 (value 2) ...
  EXPECT_FALSE(marker.rt_ping[0]->activeSelf());
  EXPECT_TRUE(marker.rt_ping[1]->activeSelf());
  ui->Up();
  ui->Step();
  Settle();
  // ... and the order carries 1, which the ping shows as look 1.
  ASSERT_EQ(screen.pings->pings().size(), 1u);
  EXPECT_EQ(screen.pings->pings()[0]->flag_index(), 1);
  EXPECT_EQ(hand.focus_deselects, 1);
}

INSTANTIATE_TEST_SUITE_P(FingerAndMouse, BattleTouchTest, ::testing::Values(Pointer::Finger, Pointer::Mouse),
                         [](const ::testing::TestParamInfo<Pointer>& info) {
                           return info.param == Pointer::Finger ? "Finger" : "Mouse";
                         });

}  // namespace
}  // namespace battle_test
