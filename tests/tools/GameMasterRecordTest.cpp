// A game master's battle in the client (the sample server's login names the
// player grade 100): the battle menu offers the recording mode, whose switch
// lets the status panel's record button open the recording options; a
// player without the grade is offered none of it.

#include <memory>
#include <string>

#include "app/headless/HeadlessMatch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "match/session/MatchManager.h"
#include "support/ScreenDriver.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientMatch.h"
#include "ui/battle/panels/UIBattleGameMenu.h"
#include "ui/battle/panels/UIRecord_Option.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "userdata/LocalPref.h"
#include "refdata/constants/ConstKeys.h"
#include "userdata/UserDataManager.h"

namespace clienttest {
namespace {

class GameMasterRecordTest : public LobbyClientTest {
 protected:
  // A battle against the computer, the menu opened by its button.
  void OpenMenuInBattle(bool gm) {
    server->answers().SetGameMaster(gm);
    EnterLobby(10);
    ASSERT_EQ(UserDataManager::instance().is_gm(), gm);
    match_ = std::make_unique<ClientMatch>(PROJECT_DATA_DIR, ClientMatch::Request{});
    ASSERT_TRUE(match_->BuildScreen());
    battle_ = std::make_unique<screen_test::ScreenDriver>(match_->match().engine(), HeadlessMatch::kStepSeconds);
    battle_->StepUntil([] { return MatchManager::instance()->start_game(); }, 300);
    battle_->Step(10);
    battle_->Tap(*match_->screen().menu->btn_open);
    battle_->Step(3);
    ASSERT_TRUE(match_->screen().menu->shown());
  }
  void TearDown() override {
    battle_.reset();
    match_.reset();
    LobbyClientTest::TearDown();
  }
  std::unique_ptr<ClientMatch> match_;
  std::unique_ptr<screen_test::ScreenDriver> battle_;
};

TEST_F(GameMasterRecordTest, TheRecordSwitchLetsTheStatusPanelsButtonOpenTheRecordingOptions) {
  OpenMenuInBattle(true);
  if (HasFatalFailure()) return;
  UIBattleGameMenu& menu = *match_->screen().menu;
  ASSERT_TRUE(menu.record_mode_btn_root->activeInHierarchy());
  UIPlayerStatus* status = UIPlayerStatus::instance();
  ASSERT_NE(status, nullptr);
  EXPECT_FALSE(status->btn_record_mode->interactable()) << "record mode starts off";
  battle_->Tap(*menu.record_mode_btn_root);
  battle_->Step(2);
  EXPECT_TRUE(menu.img_check_record_mode->gameObject()->activeSelf());
  EXPECT_TRUE(status->btn_record_mode->interactable());
  battle_->Screenshot("client_battle_menu_record_mode");
  menu.OnClose();
  battle_->Step(3);
  battle_->Tap(*status->btn_record_mode->gameObject());
  battle_->Step(5);
  UIRecord_Option* options = match_->screen().record_option;
  ASSERT_TRUE(options->gameObject()->activeInHierarchy());
  EXPECT_TRUE(options->use_authority());
  battle_->Screenshot("client_battle_recording_options");
  // Record mode stays on for the account's next battle; switched off again here.
  EXPECT_TRUE(LocalPref::getBoolPrivate(Const::PrefID_Record_Disable_Option, false));
  LocalPref::setBoolPrivate(Const::PrefID_Record_Disable_Option, false);
}

TEST_F(GameMasterRecordTest, APlayerWithoutTheGradeIsOfferedNoRecording) {
  OpenMenuInBattle(false);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(match_->screen().menu->record_mode_btn_root->activeInHierarchy());
  EXPECT_FALSE(UIPlayerStatus::instance()->btn_record_mode->interactable());
}

}  // namespace
}  // namespace clienttest
