// The battle page's timelines (which one plays after a redraw, the tutorial's
// own, the end-of-tutorial presentation) and the rookie-league check that
// waits for the lobby to be free of presentations and popups.

#include "engine/animation/PlayableDirector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/league/RefLeague.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/battle/MainBattle_SelectedHero.h"
#include "ui/screens/lobby/battle/MainBattle_UserInfo.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace {

// Tutorial stage and its sub-step at which the page plays its own timelines.
constexpr int kStageFirstBattle = 4;
constexpr int kStageSecondBattle = 5;
constexpr int kStageThirdBattle = 6;
constexpr int kSecondBattleLateSubStep = 7;
// The battle-count preference: three matches in the group start the check;
// -1 is also "never counted"; a dropped check writes -1.
constexpr int kRookieCheckCount = 3;
constexpr int kRookieCheckDropped = -1;
constexpr float kRookieRecheck = 0.1f;

void SetActive(engine::PlayableDirector* timeline, bool active) {
  if (timeline != nullptr) timeline->gameObject()->SetActive(active);
}

bool TutorialRemains() { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; }

// A popup copy is up (the templates it is copied from do not count).
bool AnyPopupShown() {
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) return false;
  const engine::Transform& root = popups->gameObject()->transform();
  for (int i = 0; i < root.childCount(); ++i) {
    engine::GameObject* child = root.GetChild(i)->gameObject();
    auto* popup = child->GetComponent<UIPopup>();
    if (popup != nullptr && child->activeSelf() && popup != popups->popup_source &&
        popup != popups->popup_review_source) {
      return true;
    }
  }
  return false;
}

}  // namespace

void UIMainBattle::StopTimelines() {
  for (engine::PlayableDirector* timeline : playable_directors) SetActive(timeline, false);
}

void UIMainBattle::RememberLeague() {
  const auto& league = UserDataManager::instance().league();
  _user_league_point = league != nullptr ? league->cur_point : 0;
  _cur_ref_league = league != nullptr ? league->cur_ref_league() : nullptr;
}

// A rise in points plays the rank-win timeline unless the league is shown
// as a rank; the tutorial's stages have their own.
void UIMainBattle::UpdateTimeline() {
  StopTimelines();
  if (!init_main_battle || _cur_ref_league == nullptr) return;
  const auto& league = UserDataManager::instance().league();
  const int point = league != nullptr ? league->cur_point : 0;
  int chosen = _user_league_point < point && !_cur_ref_league->view_as_rank ? t_rank_win : t_normal;
  RememberLeague();
  if (TutorialRemains()) chosen = CheckTutotrial(chosen);
  PlayTimeLine(chosen);
}

int UIMainBattle::CheckTutotrial(int cur_timeline) {
  switch (LobbyHooks::Ask("UITutorial_TEST.StageIndex")) {
    case kStageFirstBattle:
      return t_tuto_1;
    case kStageSecondBattle:
      if (LobbyHooks::Ask("UITutorial_TEST.SubStepIndex") > kSecondBattleLateSubStep) return t_tuto_3;
      // The first part plays at once; the chosen one takes over from it.
      if (t_tuto_1 < static_cast<int>(playable_directors.size()) && playable_directors[t_tuto_1] != nullptr) {
        SetActive(playable_directors[t_tuto_1], true);
        playable_directors[t_tuto_1]->Play();
      }
      return t_tuto_2;
    case kStageThirdBattle:
      return t_tuto_3;
    default:
      return cur_timeline;
  }
}

void UIMainBattle::PlayTimeLine(int timeLine_index) {
  if (timeLine_index < 0 || timeLine_index >= static_cast<int>(playable_directors.size())) return;
  for (int i = 0; i < static_cast<int>(playable_directors.size()); ++i) {
    engine::PlayableDirector* other = playable_directors[static_cast<size_t>(i)];
    if (i != timeLine_index && other != nullptr && other->gameObject()->activeSelf()) SetActive(other, false);
  }
  engine::PlayableDirector* timeline = playable_directors[static_cast<size_t>(timeLine_index)];
  if (timeline == nullptr) return;
  if (!timeline->gameObject()->activeSelf()) SetActive(timeline, true);
  if (timeLine_index == t_tuto_4) {
    if (mainbattle_selected_hero != nullptr) mainbattle_selected_hero->ForceUpdateSelectHero();
    LobbyHooks::Run("UIDailyQuest.CheckNShowCompleteBanner");
  }
  timeline->Play();
}

void UIMainBattle::PlayTutorialEndAnim() {
  const auto at = [this](int i) -> engine::PlayableDirector* {
    return i < static_cast<int>(playable_directors.size()) ? playable_directors[static_cast<size_t>(i)] : nullptr;
  };
  SetActive(at(t_tuto_3), true);
  SetActive(at(t_tuto_4), true);
  if (engine::PlayableDirector* end = at(t_tuto_4)) end->Play();
  SetActive(at(t_normal), true);
  if (engine::PlayableDirector* normal = at(t_normal)) normal->Play();
}

void UIMainBattle::OnAnimEventUpdateHeroMask(int start) {
  if (mainbattle_selected_hero == nullptr) return;
  if (start != 0) {
    mainbattle_selected_hero->OnAnimEventUpdateHeroMaskWhenEnd();
  } else {
    mainbattle_selected_hero->OnAnimEventUpdateHeroMaskWhenStart();
  }
}

void UIMainBattle::Check_n_RookiePopup() {
  const int count = LocalPref::getIntPrivate(Const::PrefID_League_Group_Battle_Count, kRookieCheckDropped);
  if (count != kRookieCheckCount && count != kRookieCheckDropped) return;
  // The lobby's main screen hosts the wait: the page itself may be covered.
  engine::Component* host = UIMain::instance() != nullptr && UIMain::instance()->gameObject()->activeInHierarchy()
                                ? static_cast<engine::Component*>(UIMain::instance())
                                : this;
  if (!host->gameObject()->activeInHierarchy()) return;
  host->StopCoroutine(rookie_routine_);
  rookie_routine_ = host->StartCoroutine(_Check_n_RookiePopup());
}

engine::Routine UIMainBattle::_Check_n_RookiePopup() {
  while (LobbyHooks::Shown("UISearchOpponent")) co_await engine::WaitForSeconds(kRookieRecheck);
  const auto busy = [this] {
    return LobbyHooks::Shown("UIShopNotice") || LobbyHooks::Ask("UIShopNotice.HasNewItem") != 0 ||
           LobbyHooks::Ask("UIHeroWinComplete.is_product") != 0 || LobbyHooks::Shown("UIRankUp") ||
           LobbyHooks::Shown("UISeasonEnd") || LobbyHooks::Shown("UIChallengeSeasonEnd") ||
           LobbyHooks::Shown("UIEventPlate") || is_product;
  };
  while (busy()) co_await engine::WaitForSeconds(kRookieRecheck);
  if (AnyPopupShown() || LobbyHooks::Shown("UISearchOpponent")) {
    LocalPref::setIntPrivate(Const::PrefID_League_Group_Battle_Count, kRookieCheckDropped);
    co_return;
  }
  if (mainbattle_userinfo != nullptr) mainbattle_userinfo->OnBtnShowRanking();
}
