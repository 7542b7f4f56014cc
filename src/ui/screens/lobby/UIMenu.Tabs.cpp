// A tab press: the selected tab again closes what is open over its page;
// another tab moves the page.
#include <string>

#include "engine/ui/widgets/Button.h"
#include "engine/scene/GameObject.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"

namespace {

// The tutorial stage at which no tab may be used.
constexpr int kTabsClosedStage = 6;

// Silent while no SoundControl exists.
void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

// What a page's re-press closes over it, in order; the page's main screen
// comes last.
void CloseOver(std::initializer_list<std::string_view> screens) {
  for (std::string_view screen : screens) LobbyHooks::Close(screen);
}

// Screens a re-press hides plainly (a private room made stays made), where
// a page switch would close them.
void HideOver(std::initializer_list<std::string_view> screens) {
  // The hook name is built from the screen's name: "UIPrivateMatch" runs "UIPrivateMatch.Hide".
  for (std::string_view screen : screens) LobbyHooks::Run(std::string(screen) + ".Hide");
}

// The page's main screen back: activated directly, not through its show.
void BringBack(std::string_view screen) {
  // A main screen already up is left alone, so its show steps do not run again.
  if (!LobbyHooks::Shown(screen)) LobbyHooks::Activate(screen);
}

}  // namespace

// The sound, the closing of the penalty info and the hiding of the submenu come before the
// tutorial check, so they happen even on a press the tutorial then swallows.
void UIMenu::OnBtnMenu(int menu) {
  Sound(Const::UISound_Default_Touch01);
  LobbyHooks::Close("UIPenaltyGuardInfo");
  LobbyHooks::Run("UIMenu_Button_Submenu.HideSubmenu");
  // Both conditions must hold: with no step remaining, a stage index still at 6 does not block the
  // tabs.
  if (LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0 &&
      LobbyHooks::Ask("UITutorial_TEST.StageIndex") == kTabsClosedStage) {
    return;
  }
  if (UIScreenLock::IsShown()) UIScreenLock::instance()->Hide();
  TurnOnManager::StackClear();
  // The castle is left out because Reselect has no case for it. Pressing it while it is selected
  // goes through MoveTo, which closes the sub-screens again.
  if (menu != UIMenuPage::kCastle && menu == _current_menu) {
    Reselect(menu);
    return;
  }
  MoveTo(menu);
}

void UIMenu::Reselect(int menu) {
  switch (menu) {
    case UIMenuPage::kShop:
      // The spin closes the close button's way here (not mid-spin); a page
      // switch closes it outright.
      LobbyHooks::Run("UILuckySpin.OnbtnClose");
      CloseOver({"UICashShopMultipackBuy", "UIEventShop", "UIShopLevel"});
      BringBack("UICashShop");
      return;
    case UIMenuPage::kSocial:
      // Asked before the closing below, and only while the social page is up.
      if (LobbyHooks::Shown("UISocial")) LobbyHooks::Run("UISocial.check_n_Show_FriendshipMatchConfirm");
      HideOver({"UIPrivateMatch", "UIPrivateMatch_Create", "UIPrivateMatch_Join"});
      CloseOver({"UIGuild_FlagChange", "UIGuild_Info", "UIGuild_Setting", "UIGuild_Support", "UIFindGuild_Option",
                 "UISelectPopup", "UIGuild_SupportResponse", "UIGuildshipMatch_Confirm"});
      // Asked afresh after the closing. The account check is turned off before the page is
      // activated, not after.
      if (!LobbyHooks::Shown("UISocial")) {
        LobbyHooks::Run("UISocial.CheckAccountShow.Off");
        LobbyHooks::Activate("UISocial");
      }
      return;
    case UIMenuPage::kBattle:
      CloseOver({"UIRanking", "UIQuestInfoDetail_2", "UIWinnerCardpack", "UIProfile", "UISeasonRecord_Base",
                 "UIProfile_CardInfo", "UIWardrobe", "UIBattleLog"});
      // Runs whether or not the battle screen is up; the come-back hook below runs only when the
      // screen had to be activated.
      LobbyHooks::Run("UIMainBattle.SetInitMainBattle");
      if (!LobbyHooks::Shown("UIMainBattle")) {
        LobbyHooks::Activate("UIMainBattle");
        LobbyHooks::Run("UIMainBattle.ComeBackTurnOn");
      }
      return;
    case UIMenuPage::kGameModes:
      CloseOver({"UIBotTrainingMatch", "UIChallengeModeInfo", "UIPracticeModeInfo", "UIBestReplay",
                 "UIBestReplay_Option", "UIChellengeModeRank", "UIChellengeModeSeason_Info", "UIStoryPage"});
      BringBack("UIGameMode");
      return;
    default:
      return;
  }
}

// When the castle is pressed while selected, the tab looks are skipped but the page move still
// runs.
void UIMenu::MoveTo(int menu) {
  if (menu != _current_menu) {
    // Leaving the social page with its guild part active records the chat time. This must precede
    // MoveToPage, whose table closes UISocial.
    if (_current_menu == UIMenuPage::kSocial && LobbyHooks::Ask("UISocial_GuildPage.Active") != 0) {
      LobbyHooks::Run("UISocial_GuildPage.SetLastChatLocalTime");
    }
    // The range check is needed because _current_menu can be set from outside, as
    // SetCurrentSelectMenuForTutorial does without checking the value.
    if (_current_menu >= 0 && _current_menu < kTabCount) {
      if (UIMenu_Button* old = btns_menu_bottom[static_cast<size_t>(_current_menu)]) old->OnDeselected();
    }
    if (menu >= 0 && menu < kTabCount) {
      if (UIMenu_Button* now = btns_menu_bottom[static_cast<size_t>(menu)]) now->OnSelected();
    }
  }
  // Set before the page moves, so whatever asks CurrentSelectedMenu during the move gets the new
  // tab.
  _current_menu = menu;
  Sound(Const::UISound_Deck);
  if (UIMenuPage* page = UIMenuPage::instance()) page->MoveToPage(menu, false);
  LobbyHooks::Run("UIMenu_Button_SingleMode.RefreshBubbleFreeHero");
}

// Changes the tab looks and the record without moving the page. The next press of that tab
// therefore counts as a re-press and goes to Reselect, except for the castle.
void UIMenu::SetSelectedBtnState(int menu) {
  if (menu == _current_menu) return;
  if (_current_menu >= 0 && _current_menu < kTabCount) {
    if (UIMenu_Button* old = btns_menu_bottom[static_cast<size_t>(_current_menu)]) old->OnDeselected();
  }
  if (menu >= 0 && menu < kTabCount) {
    if (UIMenu_Button* now = btns_menu_bottom[static_cast<size_t>(menu)]) now->OnSelected();
  }
  _current_menu = menu;
}

// Leaves _current_menu as it was, so pressing that tab again is still a re-press, and Reselect
// does not call OnSelected to light it up.
void UIMenu::AllMenuDeselected() {
  for (UIMenu_Button* button : btns_menu_bottom) {
    if (button != nullptr) button->OnDeselected();
  }
}

// Switches the button component itself, while SetGrayScale sets its interactable flag, so neither
// undoes the other. LockTab writes the same enabled flag as this method, and the last call wins.
void UIMenu::SetMenuBtnsEnable(bool b) {
  for (UIMenu_Button* tab : btns_menu_bottom) {
    if (tab == nullptr) continue;
    if (auto* button = tab->GetComponent<engine::Button>()) button->set_enabled(b);
  }
}
