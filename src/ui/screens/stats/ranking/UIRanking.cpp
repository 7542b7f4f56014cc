/*
 * Switches between the ranking pages and keeps the season countdown that they read. Show picks the
 * first page, raises the screen and requests the remaining time; Callback_RemainSeasonTime stores
 * the answer with its arrival time and passes it to the season listeners. Tabs and the top player
 * buttons both go through ShowOnly, which tracks the current page. Hide drops the listeners, so
 * they have to be added again at the next opening.
 */
#include "ui/screens/stats/ranking/UIRanking.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/stats/StatsHooks.h"
#include "ui/screens/stats/ranking/UIRankingPageBase.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace {

constexpr int32_t kLeagueSeason = 1;

void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

}  // namespace

void UIRanking::InitSingleton() {
  UISingleton<UIRanking>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIRanking::InitUserData() {
  const auto& rank = UserDataManager::instance().league_rank();
  // A missing record or a rank of 0 keeps the earlier value, which is -1 at the start.
  if (rank != nullptr && rank->rank != 0) _cur_user_rank = rank->rank;
}

double UIRanking::SteadyNow() const { return engine().time().realtimeSinceStartup(); }

int64_t UIRanking::SeasonRemainTime() const {
  // With no reply yet diffSeasonEnd is 0, so this gives -1.
  if (requstedSeasonEndTime < 0.0) return diffSeasonEnd - 1;
  // A reply of 60000 ms read 2.5 seconds later gives 60000 - 2500 = 57500. The result is not
  // clamped and goes below zero after the season's end, so callers that display it must clamp it
  // themselves.
  const auto passed_ms = static_cast<int64_t>(std::floor((SteadyNow() - requstedSeasonEndTime) * 1000.0));
  return diffSeasonEnd - passed_ms;
}

void UIRanking::PaintTabs(int selected) {
  // Both colours are needed, since the loop indexes entries 0 and 1.
  if (color_tab.size() < 2) return;
  for (size_t i = 0; i < btn_tabs.size(); ++i) {
    if (btn_tabs[i] == nullptr) continue;
    if (auto* text = btn_tabs[i]->gameObject()->GetComponentInChildren<engine::Text>(true)) {
      text->set_color(color_tab[static_cast<int>(i) == selected ? 1 : 0]);
    }
  }
}

// Hides all pages before showing one, so two are not up together. An index out of range or an
// empty entry shows no page, yet it is still recorded as the current one.
void UIRanking::ShowOnly(int index) {
  for (UIRankingPageBase* page : page_tab) {
    if (page != nullptr) page->HidePage();
  }
  if (index >= 0 && static_cast<size_t>(index) < page_tab.size() && page_tab[static_cast<size_t>(index)] != nullptr) {
    page_tab[static_cast<size_t>(index)]->ShowPage();
  }
  _current_page = index;
}

void UIRanking::Show() {
  if (background != nullptr) {
    background->SnapScreen();
    background->gameObject()->SetActive(true);
  }
  const auto& battle = StatsHooks::Get().battle_page_active;
  initShowPage = battle && battle() ? page_index_league_info : page_index_rank;
  // The league information page is not built yet: the ranks show instead.
  if (static_cast<size_t>(initShowPage) >= page_tab.size() || page_tab[static_cast<size_t>(initShowPage)] == nullptr) {
    initShowPage = page_index_rank;
  }
  PaintTabs(initShowPage);
  // Shown first, so the page's first frame runs with the screen up.
  UISingleton<UIRanking>::Show();
  ShowOnly(initShowPage);
  // The reply may come after the screen is destroyed; the Ref then yields null and the reply is
  // ignored.
  engine::Ref<UIRanking> self(this);
  HttpClient::instance().GetRemainScheduleTime(kLeagueSeason, [self](std::shared_ptr<MsgPackMessage> reply) {
    if (UIRanking* screen = self.get()) screen->Callback_RemainSeasonTime(reply);
  });
  Sound(Const::UISound_Deck);
}

void UIRanking::Callback_RemainSeasonTime(const std::shared_ptr<MsgPackMessage>& reply) {
  // A failed request keeps the previous end time, so an earlier countdown simply runs on, and the
  // listeners are not called.
  if (reply == nullptr || reply->failed()) {
    engine::LogError("Error [GetRemainScheduleTime:league_season] : {0}",
                     reply != nullptr ? reply->error_message().value_or("") : std::string());
    return;
  }
  const int64_t remain = reply->getLong("remain_millisec");
  engine::Log("Season EndTime Updated! : {0}", remain);
  // Taken together with the new remaining time, as SeasonRemainTime subtracts the time passed
  // since this moment.
  requstedSeasonEndTime = SteadyNow();
  diffSeasonEnd = remain;
  // Iterates a copy, because a listener that adds another or hides the screen changes the member
  // vector and would invalidate the loop.
  const auto listeners = onUpdateSeasonEndtime;
  for (const auto& listener : listeners) listener(diffSeasonEnd);
}

void UIRanking::AddSeasonListenerOnce(const void* owner, UpdateSeasonEndTime listener) {
  // The owner is only compared as an address and never dereferenced.
  if (std::find(season_listener_owners.begin(), season_listener_owners.end(), owner) != season_listener_owners.end()) return;
  season_listener_owners.push_back(owner);
  AddSeasonListener(std::move(listener));
}

void UIRanking::OnTab(int index) {
  Sound(Const::UISound_Default_Touch01);
  if (index == _current_page) return;
  PaintTabs(index);
  ShowOnly(index);
}

void UIRanking::OnOpenInfoTopPlayer(int selected_rank_index) {
  // Index 1 opens the player hall of fame and any other value the guild one. The tab colours stay
  // as they were.
  ShowOnly(selected_rank_index == 1 ? page_index_user_hof : page_index_clan_hof);
}

void UIRanking::OnBtnClose() {
  Sound(Const::UISound_Default_Touch03);
  TurnOnManager::Show_UI();
  Hide();
}

void UIRanking::Hide() {
  if (!UISingletonBase::singletons_initialized) return;
  const StatsHooks& hooks = StatsHooks::Get();
  if (hooks.castle_unblur) hooks.castle_unblur();
  // The two lists are cleared together: an owner left behind would be refused by
  // AddSeasonListenerOnce although its listener is gone.
  onUpdateSeasonEndtime.clear();
  season_listener_owners.clear();
  if (hooks.close_tooltips) hooks.close_tooltips();
  UISingleton<UIRanking>::Hide();
}

void UIRanking::SetDontDisable() {
  if (auto* popup = gameObject()->GetComponentInChildren<PopupAnimation>(true)) popup->LockCloseAniProcess();
  if (background != nullptr) background->SetDontDisable();
}
