// A game master's recording options over the sample match: the mask kept
// bit by bit in the account's preferences and applied at each preparation,
// a non-master's stored mask ignored, the lobby's toggles applied only at
// the next preparation, the fog kept in a live match, the player's tooltip
// choice kept, the zoom hold restored; and the battle menu's record row.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/battle/UIZoom.h"
#include "ui/battle/panels/UIBattleGameMenu.h"
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"
#include "ui/battle/panels/UIRecord_Option.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "userdata/LocalPref.h"

namespace battle_test {
namespace {

class RecordOptionTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    LocalPref::InitSingleton(*match->engine().CreateGameObject("LocalPref"));
    options = screen.record_option;
    ASSERT_NE(options, nullptr);
    options->set_use_authority(true);
  }
  void TearDown() override {
    UIRecord_Option::lobby_main_shown = nullptr;
    BattleFixture::TearDown();
  }
  bool BarsShown() { return screen.effect_root->gameObject()->activeSelf(); }
  bool Tooltip() { return UICardDeck_Item_Tooltip::instance()->battle_tooltip_option(); }
  UIRecord_Option* options = nullptr;
};

TEST_F(RecordOptionTest, EachOptionIsOneBitStoredAndAppliedAgainAtEveryPreparation) {
  for (int32_t i = 0; i < UIRecord_Option::key_index_index_max; ++i) {
    options->OnBtnCheckOption(i);
    EXPECT_EQ(options->disable_value(), (2u << i) - 1u) << i;
    EXPECT_EQ(static_cast<uint32_t>(LocalPref::getIntPrivate(Const::PrefID_Record_DIsable_Value, 0)),
              options->disable_value());
  }
  // Every option on: the overlays, bars and status bar hidden, the zoom held.
  EXPECT_FALSE(BarsShown());
  EXPECT_FALSE(screen.status->pivot_top->activeSelf());
  EXPECT_TRUE(screen.zoom->hold_zoom());
  EXPECT_FALSE(Tooltip());
  // Out of the table: ignored.
  options->OnBtnCheckOption(6);
  options->OnBtnCheckOption(-1);
  options->setShowOption_Index(9, false);
  EXPECT_EQ(options->disable_value(), 63u);
  EXPECT_FALSE(options->getShowOption_Index(6));

  // Cleared one by one, then stored on again through the zoom-hold path.
  for (int32_t i = 0; i < UIRecord_Option::key_index_index_max; ++i) options->OnBtnCheckOption(i);
  EXPECT_EQ(options->disable_value(), 0u);
  EXPECT_TRUE(BarsShown());
  EXPECT_TRUE(screen.status->pivot_top->activeSelf());
  options->setShowOption_Index(UIRecord_Option::key_index_zoom_hold, true);
  screen.zoom->ZoomHold(false);
  options->PrepareBattle();
  EXPECT_TRUE(screen.zoom->hold_zoom());
  options->RefreshCheck();
  EXPECT_TRUE(options->arr_tr_check[5]->activeSelf());
  EXPECT_FALSE(options->arr_tr_check[0]->activeSelf());
}

// A mask that another account left on this device does nothing for an
// account that is not a game master, and its record mode reads as off.
TEST_F(RecordOptionTest, ANonMastersStoredMaskAndModeAreIgnored) {
  LocalPref::setIntPrivate(Const::PrefID_Record_DIsable_Value, 2);
  LocalPref::setBoolPrivate(Const::PrefID_Record_Disable_Option, true);
  options->InitUserData();
  EXPECT_FALSE(options->use_authority());
  EXPECT_FALSE(options->active_option());
  screen.effect_root->PrepareBattle();
  options->PrepareBattle();
  EXPECT_TRUE(BarsShown());
  options->Show();
  EXPECT_FALSE(options->gameObject()->activeSelf());
  // The stored values stay as they were.
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_Record_DIsable_Value, 0), 2);
}

// The hold button is anyone's: it stores the hold, and the next preparation
// brings it back for a player who is not a game master too.
TEST_F(RecordOptionTest, TheZoomHoldButtonStoresTheHoldForTheNextMatch) {
  for (const bool master : {true, false}) {
    SCOPED_TRACE(master);
    options->set_use_authority(master);
    screen.zoom->ZoomHold();
    EXPECT_TRUE(options->getShowOption_Index(UIRecord_Option::key_index_zoom_hold));
    options->PrepareBattle();
    EXPECT_TRUE(screen.zoom->hold_zoom());
    screen.zoom->ZoomHold();
    EXPECT_FALSE(options->getShowOption_Index(UIRecord_Option::key_index_zoom_hold));
    options->PrepareBattle();
    EXPECT_FALSE(screen.zoom->hold_zoom());
  }
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_Record_DIsable_Value, -1), 0);
}

TEST_F(RecordOptionTest, ALobbyToggleIsStoredAndAppliedAtTheNextPreparation) {
  UIRecord_Option::lobby_main_shown = [] { return true; };
  options->OnBtnCheckOption(UIRecord_Option::key_index_hp_bar);
  EXPECT_TRUE(options->getShowOption_Index(UIRecord_Option::key_index_hp_bar));
  EXPECT_TRUE(BarsShown());
  UIRecord_Option::lobby_main_shown = [] { return false; };
  screen.effect_root->PrepareBattle();
  options->PrepareBattle();
  EXPECT_FALSE(BarsShown());
}

// The fog option acts only in replays: in a live match the other side
// would show.
TEST_F(RecordOptionTest, TheFogOptionChangesNothingInALiveMatch) {
  options->OnBtnCheckOption(UIRecord_Option::key_index_fog);
  options->PrepareBattle();
  EXPECT_TRUE(MatchManager::instance()->render_fog());
}

// The player's own tooltip choice survives a preparation with option 0 off;
// option 0 on hides the tooltip for the match, and the player's toggle of
// it stores what it shows.
TEST_F(RecordOptionTest, APreparationKeepsThePlayersTooltipChoice) {
  LocalPref::setBoolPrivate(Const::PrefID_ShowBattle_Tooltip, false);
  options->PrepareBattle();
  EXPECT_FALSE(Tooltip());
  EXPECT_FALSE(LocalPref::getBoolPrivate(Const::PrefID_ShowBattle_Tooltip, true));
  LocalPref::setBoolPrivate(Const::PrefID_ShowBattle_Tooltip, true);
  options->PrepareBattle();
  EXPECT_TRUE(Tooltip());
  options->OnBtnCheckOption(UIRecord_Option::key_index_match_all);
  EXPECT_FALSE(Tooltip());
  EXPECT_FALSE(LocalPref::getBoolPrivate(Const::PrefID_ShowBattle_Tooltip, true));
  EXPECT_TRUE(LocalPref::getBoolPrivate(Const::PrefID_Record_Disable_Option, false));
  options->OnBtnCheckOption(UIRecord_Option::key_index_match_all);
  EXPECT_TRUE(Tooltip());
  EXPECT_TRUE(LocalPref::getBoolPrivate(Const::PrefID_ShowBattle_Tooltip, false));
  // Switching option 0 off leaves record mode on.
  EXPECT_TRUE(LocalPref::getBoolPrivate(Const::PrefID_Record_Disable_Option, false));
}

// Option 0 applied by a preparation stores record mode on as the switch
// does, but leaves the player's stored tooltip choice alone.
TEST_F(RecordOptionTest, APreparationWithTheOverlaysHiddenStoresRecordMode) {
  LocalPref::setBoolPrivate(Const::PrefID_ShowBattle_Tooltip, true);
  options->setShowOption_Index(UIRecord_Option::key_index_match_all, true);
  ASSERT_FALSE(LocalPref::getBoolPrivate(Const::PrefID_Record_Disable_Option, false));
  options->PrepareBattle();
  EXPECT_TRUE(LocalPref::getBoolPrivate(Const::PrefID_Record_Disable_Option, false));
  EXPECT_FALSE(Tooltip());
  EXPECT_TRUE(LocalPref::getBoolPrivate(Const::PrefID_ShowBattle_Tooltip, false));
}

TEST_F(RecordOptionTest, TheMenusRecordRowShowsForMastersAndSwitchesRecordMode) {
  UIBattleGameMenu& menu = *screen.menu;
  // The sample account is not a game master.
  EXPECT_FALSE(menu.record_mode_btn_root->activeSelf());
  menu.Show();
  EXPECT_FALSE(menu.img_check_record_mode->gameObject()->activeSelf());
  engine::Button* record = UIPlayerStatus::instance()->btn_record_mode;
  record->set_interactable(false);
  menu.OnBtnRecordBtn();
  EXPECT_TRUE(menu.img_check_record_mode->gameObject()->activeSelf());
  EXPECT_TRUE(options->active_option());
  EXPECT_TRUE(LocalPref::getBoolPrivate(Const::PrefID_Record_Disable_Option, false));
  EXPECT_TRUE(record->interactable());
  menu.OnBtnRecordBtn();
  EXPECT_FALSE(options->active_option());
  EXPECT_FALSE(record->interactable());
}

}  // namespace
}  // namespace battle_test
