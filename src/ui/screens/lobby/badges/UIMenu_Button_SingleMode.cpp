/*
 * Decides when the free-hero bubble and the challenge badge beside the game-mode tab appear. The
 * bubble is worked out from saved progress and the selected tab each time its hook runs, and a
 * press on it leads through a one-time question to the practice page. The badge follows a wanted
 * state, and hiding it stores a date that holds back its next showing. The two share no state, so
 * each can be refreshed alone.
 */
#include "ui/screens/lobby/badges/UIMenu_Button_SingleMode.h"

#include <chrono>

#include <fmt/chrono.h>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/badges/BadgeParts.h"
#include "ui/screens/lobby/UIMenu.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"
#include "userdata/modes/SingleModeData.h"

namespace {

using BadgeParts::LocalNow;
using BadgeParts::NextLocalMidnight;

constexpr int kGameModeTab = 4;
constexpr int kSocialTab = 2;

bool SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
  return shown;
}

}  // namespace

void UIMenu_Button_SingleMode::InitSingleton() {
  UISingleton<UIMenu_Button_SingleMode>::InitSingleton();
  LobbyHooks::SetAction("UIMenu_Button_SingleMode.RefreshBubbleFreeHero", [] {
    if (instance() != nullptr) instance()->RefreshBubbleFreeHero();
  });
  LobbyHooks::SetAction("UIMenu_Button_SingleMode.UpdateState", [] {
    if (instance() != nullptr) instance()->UpdateState();
  });
}

void UIMenu_Button_SingleMode::InitUserData() {
  // Must come before the refresh. A badge left visible from an earlier login would otherwise be
  // seen there as just dismissed, and the date stored for it would hold it back until midnight.
  SetShown(tr_challenge_noti, false);
  RefreshChallengeNoti(false);
  _show_bubble = true;
}

void UIMenu_Button_SingleMode::RefreshBubbleFreeHero() {
  if (LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0) {
    SetShown(tr_bubble_free_hero, false);
    return;
  }
  SingleModeDataManager& single = UserDataManager::instance().single_mode_data_manager();
  int32_t cleared = 0;
  int32_t all_stars = 0;
  single.GetSinlgeModeClearCount(cleared, all_stars);
  const UIMenu* menu = UIMenu::instance();
  // Without a menu the tab counts as 0, which is neither of the two excluded tabs.
  const int tab = menu != nullptr ? menu->CurrentSelectedMenu() : 0;
  // Every condition must hold, and both limits are inclusive: 3 ranked matches with 5 cleared
  // qualifies, while 2 matches or 6 cleared does not. Collecting all the accumulated rewards ends
  // the offer for good measure of the other counts.
  const bool offer = LocalPref::getIntPrivate(Const::PrefID_PlayCountRankedMatch, 0) >= kRankedMatchesForBubble &&
                     cleared <= kMaxClearedStars && tab != kGameModeTab && tab != kSocialTab &&
                     !single.IsGetAll_AccReward();
  if (!offer) {
    SetShown(tr_bubble_free_hero, false);
  } else if (_show_bubble) {
    // Reached only while the player has not turned the offer down; after that the bubble is left
    // as it is, which is hidden.
    SetShown(tr_bubble_free_hero, true);
  }
}

void UIMenu_Button_SingleMode::OpenPractice() {
  // The tab is switched first, so the practice action runs with the game-mode tab already
  // requested.
  if (UIMenu* menu = UIMenu::instance()) menu->OnBtnMenu(kGameModeTab);
  // The game-mode screen's practice page (its page 3).
  LobbyHooks::Run("UIGameMode.OnBtnGameMode.Practice");
}

void UIMenu_Button_SingleMode::OnBtnBubbleFreeHero() {
  if (_confirm_tootip) {
    OpenPractice();
    return;
  }
  // Set before the popup is looked up, so the next press goes straight to practice whatever the
  // answer was, or even if no popup could be opened.
  _confirm_tootip = true;
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) return;
  popups->SpawnPopup(UIPopupRoot::BuiltInType::YesNo, StringManager::FindUIString("MODE_PRACTIC_FIRST_TITLE"),
                     StringManager::FindUIString("MODE_PRACTIC_FIRST_DESC"), [](UIPopup&) { OpenPractice(); },
                     [](UIPopup&) {
                       // The singleton is looked up when the answer comes, since the popup may
                       // outlast the button. Declining hides the bubble and keeps
                       // RefreshBubbleFreeHero from showing it until _show_bubble is set again.
                       if (UIMenu_Button_SingleMode* self = instance()) {
                         SetShown(self->tr_bubble_free_hero, false);
                         self->_show_bubble = false;
                       }
                     });
}

void UIMenu_Button_SingleMode::RefreshChallengeNoti(bool compulsion) {
  // Forcing skips the tutorial check and the question to the game-mode screen, but not the stored
  // date below.
  bool wanted = compulsion;
  const auto& tutorial = UserDataManager::instance().tutorial();
  if (!wanted && tutorial != nullptr && tutorial->is_all_quest_completed()) {
    wanted = LobbyHooks::Ask("UIGameMode.challenge_noti") != 0;
  }
  // Returning on an unchanged state matters for the date: it is written only when a visible badge
  // goes away, not on each refresh that finds it hidden.
  if (tr_challenge_noti == nullptr || tr_challenge_noti->activeSelf() == wanted) return;
  if (!wanted) {
    // Hidden at 15:00, the badge is refused at 20:00 the same day and may show again from midnight
    // on.
    LocalPref::setDateTimePrivate(Const::PrefID_Menu_Button_Challenge_Noti, NextLocalMidnight());
    SetShown(tr_challenge_noti, false);
    return;
  }
  const Util::DateTime now = LocalNow();
  // With no stored date the fallback makes next equal to now, which does not hold the badge back.
  const Util::DateTime next = LocalPref::getDateTimePrivate(Const::PrefID_Menu_Button_Challenge_Noti, now);
  if (next > now) {
    engine::Log("---- Next Show Popup Time :: {0}", std::chrono::floor<std::chrono::seconds>(next));
    return;
  }
  SetShown(tr_challenge_noti, true);
}
