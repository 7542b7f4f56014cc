// The practice list's league tabs in the client on the sample server's
// practice player (league 1: stages 1 and 2 cleared, and the first level of
// stage 3, its special stage; no record in league 2): one tab per league that has stages, the chosen
// one lit; a tap lists that league's stages with their own stars and locks,
// and a level started there is that league's.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/strings/StringManager.h"
#include "tools/LobbyFixture.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/modes/hub/UIGameMode.h"
#include "ui/screens/practice/PracticeHooks.h"
#include "ui/screens/practice/PracticeLook.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"
#include "ui/screens/practice/UIPracticeModeInfo_desc.h"
#include "ui/screens/practice/UIPracticeModeInfo_slot.h"
#include "ui/screens/practice/UIPracticeModeInfo_tab.h"

namespace clienttest {
namespace {

class PracticeLeagueTabsTest : public LobbyClientTest {
 protected:
  // The practice list opened from the game-mode page.
  void OpenPractice() {
    server->answers().SetPracticeSamples(true);
    EnterLobby(10);
    Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[4]->gameObject()));
    FramesUntil([] { return UIGameMode::instance() != nullptr && UIGameMode::instance()->gameObject()->activeSelf(); }, 200);
    Driver().Tap(Driver().Centre(Driver().Get("UIGameMode/Practice")));
    screen = UIPracticeModeInfo::instance();
    ASSERT_NE(screen, nullptr);
    FramesUntil([this] { return screen->gameObject()->activeSelf(); }, 200);
    Frames(30);
  }
  void TapTab(size_t index) {
    Driver().Tap(Driver().Centre(*screen->league_tabs->shown().at(index)->gameObject()));
    Frames(5);
  }
  std::vector<UIPracticeModeInfo_slot*> ShownSlots() const {
    std::vector<UIPracticeModeInfo_slot*> out;
    for (UIPracticeModeInfo_slot* slot : screen->slots()) {
      if (slot->gameObject()->activeSelf()) out.push_back(slot);
    }
    return out;
  }
  // Per shown stage: its title, its lit stars, whether it is open.
  struct StageState {
    std::string title;
    int lit;
    bool open;
    bool operator==(const StageState&) const = default;
  };
  std::vector<StageState> States() const {
    std::vector<StageState> out;
    for (const UIPracticeModeInfo_slot* slot : ShownSlots()) {
      int lit = 0;
      for (const engine::Image* star : slot->stars()) lit += star->sprite() == "star_lit" ? 1 : 0;
      out.push_back({slot->txt_chapter->text(), lit, slot->desc_show()});
    }
    return out;
  }
  std::vector<bool> Selected() const {
    std::vector<bool> out;
    for (const UIPracticeModeInfo_tab* tab : screen->league_tabs->shown()) out.push_back(tab->tr_selected->activeSelf());
    return out;
  }
  static std::string Stage(int id) { return StringManager::FormatUIString("MODE_PRACTICE_STAGE_TITLE", {std::to_string(id)}); }

  UIPracticeModeInfo* screen = nullptr;
};

TEST_F(PracticeLeagueTabsTest, EachLeaguesTabListsItsStagesWithTheirOwnStarsAndLocks) {
  OpenPractice();
  const std::vector<UIPracticeModeInfo_tab*> tabs = screen->league_tabs->shown();
  ASSERT_EQ(tabs.size(), 2u) << "leagues 1 and 2 have stages";
  EXPECT_EQ(Driver().TextOf(*tabs[0]->gameObject()), StringManager::FormatUIString("MODE_PRACTICE_LEAGUE_TAB", {"1"}));
  EXPECT_EQ(Driver().TextOf(*tabs[1]->gameObject()), StringManager::FormatUIString("MODE_PRACTICE_LEAGUE_TAB", {"2"}));
  // Stage 3 is league 1's special stage, open with every normal level cleared.
  const std::vector<StageState> league_1 = {
      {Stage(1), 3, true}, {Stage(2), 3, true}, {StringManager::FindUIString("MODE_PRACTICE_STAGE_SPECIAL"), 1, true}};
  EXPECT_EQ(States(), league_1);
  EXPECT_EQ(Selected(), (std::vector<bool>{true, false}));

  TapTab(1);
  EXPECT_EQ(screen->cur_league_id(), 2);
  EXPECT_EQ(Selected(), (std::vector<bool>{false, true}));
  EXPECT_EQ(States(), (std::vector<StageState>{{Stage(1), 0, true}, {Stage(2), 0, false}}))
      << "no record in league 2: its first stage open and unstarred, the second locked";
  const UIPracticeModeInfo_desc* first = screen->descs()[0];
  ASSERT_EQ(first->rows().size(), 3u);
  EXPECT_FALSE(PracticeLook::IsGrey(first->rows()[0]->img_button)) << "2's level 1-1 starts";
  EXPECT_TRUE(PracticeLook::IsGrey(first->rows()[1]->img_button));
  EXPECT_FALSE(screen->descs()[2]->gameObject()->activeSelf()) << "league 1's third stage is not listed";
  Frames(120);  // the stages' level panels fold
  const std::filesystem::path shot = Driver().Screenshot("practice_league_2");
  EXPECT_TRUE(std::filesystem::exists(shot));

  // A level started from this list is league 2's.
  std::vector<int32_t> started;
  PracticeHooks::Get().start_search = [&started](int32_t type, int32_t, std::shared_ptr<MsgPackMessage> params) {
    started = {type, static_cast<int32_t>(params->getLong(NetConst::Message_LeagueID)),
               static_cast<int32_t>(params->getLong(NetConst::Message_StageID))};
  };
  first->rows()[0]->OnBtnStart();
  EXPECT_EQ(started, (std::vector<int32_t>{9, 2, 1}));
  EXPECT_EQ(screen->GetCurSelectedInfo().league_id, 2);
  PracticeHooks::Get().start_search = nullptr;

  TapTab(0);
  EXPECT_EQ(screen->cur_league_id(), 1);
  EXPECT_EQ(Selected(), (std::vector<bool>{true, false}));
  EXPECT_EQ(States(), league_1) << "back on league 1 as it was";
}

TEST_F(PracticeLeagueTabsTest, TheChosenTabKeepsTheOpenStageAnotherFoldsItAndStartsAtTheTop) {
  OpenPractice();
  screen->slots()[2]->btn_desc_open->Click();
  Frames(30);
  ASSERT_EQ(screen->select_desc(), screen->descs()[2]);
  TapTab(0);
  EXPECT_EQ(screen->select_desc(), screen->descs()[2]) << "the shown league's tab changes nothing";
  TapTab(1);
  EXPECT_EQ(screen->select_desc(), nullptr);
  EXPECT_FLOAT_EQ(screen->view_scroll->verticalNormalizedPosition(), 1.0f);
  // League 2 lists two of the three slots: its second stage is the bottom.
  screen->slots()[1]->btn_desc_open->Click();
  Frames(14);
  EXPECT_LT(screen->view_scroll->verticalNormalizedPosition(), 0.15f);
}

}  // namespace
}  // namespace clienttest
