// The battle menu over the sample match: opened by its button, volumes in
// steps of 0.1 held to 0…1 and stored on any hide, the debug row on test
// servers only, and surrender through a confirmation that queues the
// player's surrender input once.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "net/http/ServerConfig.h"
#include "net/wire/SyncConst.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Selected.h"
#include "ui/battle/panels/UIBattleGameMenu.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "userdata/LocalPref.h"

namespace battle_test {
namespace {

class BattleGameMenuTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // A production server unless a case says otherwise (the setting defaults on).
    ServerConfig::current().skip_tutorial = false;
    LocalPref::InitSingleton(*match->engine().CreateGameObject("LocalPref"));
    engine::GameObject* ui_root = PopupSamples::BuildUIRoot(screen_size.width, screen_size.height);
    popups = PopupSamples::BuildPopupRoot(*ui_root);
    popups->InitSingleton();
    menu = screen.menu;
    ASSERT_NE(menu, nullptr);
  }
  void TearDown() override {
    ServerConfig::current().skip_tutorial = false;
    BattleFixture::TearDown();
  }
  int Surrenders() {
    int n = 0;
    for (const PlayEvent& e : player().req_play_events()) n += e.type == SyncConst::Event_Surrender ? 1 : 0;
    return n;
  }
  UIPopupRoot* popups = nullptr;
  UIBattleGameMenu* menu = nullptr;
};

TEST_F(BattleGameMenuTest, TheButtonOpensTheMenuWithTheRowsThisMatchAllows) {
  ui->Tap("BtnMenu");
  ASSERT_TRUE(menu->shown());
  // Not a test server: no debug row, whatever the stored switch.
  EXPECT_FALSE(menu->battle_debug_root->activeSelf());
  EXPECT_FALSE(menu->emotion_block_root->activeSelf());
  const int32_t type = MatchManager::instance()->match_type();
  EXPECT_EQ(menu->enemy_level_root->activeSelf(), type == 1 || type == 4);
  EXPECT_TRUE(menu->btn_surrender->activeSelf());
  ui->Step();
  ui->Screenshot("battle_menu_open");
  menu->Hide();
  ServerConfig::current().skip_tutorial = true;
  menu->Show();
  EXPECT_TRUE(menu->battle_debug_root->activeSelf());
  ui->Tap("BattleGameMenu/BattleDebug");
  EXPECT_TRUE(MatchManager::instance()->config_battle_debug());
  EXPECT_TRUE(LocalPref::getBoolPrivate(Const::PrefID_Battle_Debug, false));
  EXPECT_TRUE(menu->img_check_battle_debug->gameObject()->activeSelf());
  ui->Tap("BattleGameMenu/BattleDebug");
  EXPECT_FALSE(MatchManager::instance()->config_battle_debug());
}

// Steps of 0.1 stop at the ends; a hide by any way stores the volumes.
TEST_F(BattleGameMenuTest, VolumesStepWithinTheirRangeAndSurviveAnyHide) {
  menu->Show();
  menu->slider_sfx->SetValueWithoutNotify(0.95f);
  menu->OnBtnSfxPlus();
  EXPECT_FLOAT_EQ(menu->slider_sfx->normalizedValue(), 1.0f);
  menu->OnBtnSfxPlus();
  EXPECT_FLOAT_EQ(menu->slider_sfx->normalizedValue(), 1.0f);
  menu->slider_bgm->SetValueWithoutNotify(0.05f);
  menu->OnBtnBGMMinus();
  EXPECT_FLOAT_EQ(menu->slider_bgm->normalizedValue(), 0.0f);
  menu->OnBtnBGMPlus();
  EXPECT_NEAR(menu->slider_bgm->normalizedValue(), 0.1f, 1e-6f);
  // Hidden by something other than its close button.
  menu->Hide();
  EXPECT_NEAR(LocalPref::getFloat(Const::PrefID_Sound_BgmVolume, -1.0f), 0.1f, 1e-6f);
  EXPECT_FLOAT_EQ(LocalPref::getFloat(Const::PrefID_Sound_EffectVolume, -1.0f), 1.0f);
}

// Hiding the menu closes the confirmation; confirming queues the player's
// surrender input, once however often it is asked.
TEST_F(BattleGameMenuTest, SurrenderGoesThroughItsConfirmationAsThePlayersInput) {
  menu->Show();
  ui->Tap("BattleGameMenu/BtnSurrender");
  UIPopup* popup = menu->popup_surrender();
  ASSERT_NE(popup, nullptr);
  ui->Step(5);
  ui->Screenshot("battle_menu_surrender_confirmation");
  menu->Hide();
  EXPECT_EQ(menu->popup_surrender(), nullptr);
  ui->Step(5);
  EXPECT_FALSE(player().send_surrender());
  EXPECT_EQ(Surrenders(), 0);

  menu->Show();
  ui->Tap("BattleGameMenu/BtnSurrender");
  popup = menu->popup_surrender();
  ASSERT_NE(popup, nullptr);
  ui->Step(5);
  ui->Tap(*popup->button_list[0]->gameObject());
  ui->Step();
  EXPECT_FALSE(menu->shown());
  // Queued as the player's input (sent with the next frame's inputs).
  EXPECT_TRUE(player().send_surrender());
  EXPECT_LE(Surrenders(), 1);
  menu->Show();
  ui->Tap("BattleGameMenu/BtnSurrender");
  ui->Step(5);
  ui->Tap(*menu->popup_surrender()->button_list[0]->gameObject());
  ui->Step();
  EXPECT_LE(Surrenders(), 1);
}

// The switch reaches the hand at once: its slots and the selected copy.
TEST_F(BattleGameMenuTest, TheLevelSwitchHidesAndShowsTheHandsCardLevelsAtOnce) {
  MatchManager::instance()->SetMatchType(1);
  UICardDeck& hand = *screen.hand;
  BattleHand::Install(&hand);
  hand.PrepareBattle();
  ui->Step();
  auto level_shown = [](const UICardDeck_Item& item) {
    return item.txt_level->transform().parent()->gameObject()->activeSelf();
  };
  UICardDeck_Item& goblin = *hand.items[0];
  ASSERT_TRUE(level_shown(goblin));
  ui->Tap(*hand.items[1]->gameObject());
  UICardDeck_Item_Selected* copy = hand.shown_copy();
  ASSERT_NE(copy, nullptr);
  ASSERT_TRUE(level_shown(*copy->copy));
  menu->OnBtnShowEnemyLevel();
  EXPECT_FALSE(level_shown(goblin));
  EXPECT_FALSE(level_shown(*copy->copy));
  menu->OnBtnShowEnemyLevel();
  EXPECT_TRUE(level_shown(goblin));
  EXPECT_TRUE(level_shown(*copy->copy));
}

}  // namespace
}  // namespace battle_test
