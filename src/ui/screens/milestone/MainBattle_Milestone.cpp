/*
 * Draws the league road for the player's points and runs the presentations that go with it.
 * UpdateMainBattle compares the points the panel last read with those in the league record: a rise
 * starts the marker's walk, anything else a plain refresh. Both paths go through _RefreshRoutine,
 * which fills the scroll list; the pages then report themselves back through rt_user_marker and
 * produce_target_page, and the routines wait for those two fields. While a presentation runs,
 * is_product is true and the screen is locked, so each normal ending has to clear both.
 */
#include "ui/screens/milestone/MainBattle_Milestone.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/league/RefLeague.h"
#include "refdata/league/RefMilestoneByLeague.h"
#include "ui/framework/widgets/layout/NarrowScreen.h"
#include "ui/screens/milestone/MilestoneHooks.h"
#include "ui/screens/milestone/MilestoneKit.h"
#include "ui/screens/milestone/MilestonePage.h"
#include "ui/screens/milestone/MilestoneRewardItem.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/progress/MilestoneManager_Client.h"

using namespace MilestoneKit;

MainBattle_Milestone* MainBattle_Milestone::instance_ = nullptr;

namespace {
MilestoneHooks& Hooks() { return MilestoneHooks::Get(); }
MilestoneManager_Client& Road() { return MilestoneManager_Client::instance(); }
const RefLeague* LeagueById(int id) { return RefDataManager::GetRefData<RefLeague>(id); }

template <class T>
void AddOnce(std::list<T*>& list, T* item) {
  // Null and items already listed are ignored, so a page can report its nodes again on each refill
  // without creating duplicates.
  if (item != nullptr && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T>
void RemoveIf(std::list<T*>& list, T* item) {
  // Removing an item that is not listed does nothing, so callers need not check first.
  list.remove(item);
}
}  // namespace

void MainBattle_Milestone::Awake() { instance_ = this; }
void MainBattle_Milestone::OnDestroy() {
  // Register() may have made another panel the current one; destroying this panel must not clear
  // that one.
  if (instance_ == this) instance_ = nullptr;
}

// The routines may run on a component other than this panel and so outlive it. That is why they
// hold a Ref to the panel and test it after each wait.
engine::Component* MainBattle_Milestone::Host() {
  engine::Component* host = Hooks().routine_host ? Hooks().routine_host() : nullptr;
  return host != nullptr ? host : this;
}

// Takes over the record's values as the ones drawn. Until this runs, _user_league_point keeps the
// old points, and that difference is what UpdateMainBattle recognises as a rise. Without a record
// the old values stay; the initial -1 means that nothing has been read yet.
void MainBattle_Milestone::ReadUserValues() {
  if (!UserDataManager::is_instance_created()) return;
  const auto& league = UserDataManager::instance().league();
  if (league == nullptr) return;
  _user_league_point = league->cur_point;
  _user_total_season_max_point = league->total_season_max_point;
  _user_cur_season_max_point = league->cur_season_max_point_by_milestone();
  _user_league_id = league->cur_league_id();
}

void MainBattle_Milestone::InitMainBattle() {
  Hide();
  ReadUserValues();
  // Forgets the saved scroll place and the marker position the pages share, so the next refresh
  // computes both from the points instead of reusing them.
  _save_view_page = -1;
  _save_user_league_point = -1;
  _save_move_height = -1.0f;
  MilestonePage::league_revision = -1;
  MilestonePage::save_user_position = {0, 0};
  // The viewport change below builds on the current position and size, so a second pass would
  // shift and stretch it again: a height of 1000 becomes 1100, then 1210.
  if (_init) return;
  _init = true;
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr || viewport == nullptr) return;
  if (!NarrowScreen::Is(e->screen())) return;
  const Vector2f at = viewport->anchoredPosition();
  viewport->SetAnchoredPosition({at.x - kNarrowShift, at.y});
  viewport->SetSize({viewport->size().x, viewport->size().y * kNarrowGrowth});
}

void MainBattle_Milestone::Show() { gameObject()->SetActive(true); }
void MainBattle_Milestone::Hide() {
  // Hiding stops the panel's routines; a running scroll still ends.
  if (scroll_running_) EndScroll();
  gameObject()->SetActive(false);
}

// A stopped scroll routine never reaches its own last step, so its end is run here by hand.
void MainBattle_Milestone::StopPanelRoutines() {
  StopAllCoroutines();
  if (scroll_running_) EndScroll();
}

void MainBattle_Milestone::UpdateMainBattle() {
  Show();
  // Both fields are cleared before a routine starts, because the routines take a non-null value as
  // the sign that a page has been filled and holds the marker.
  rt_user_marker = nullptr;
  produce_target_page = nullptr;
  StopPanelRoutines();
  if (!UserDataManager::is_instance_created() || UserDataManager::instance().league() == nullptr) return;
  const auto& league = UserDataManager::instance().league();
  const RefLeague* before = LeagueById(_user_league_id);
  const RefLeague* now = LeagueById(league->cur_league_id());
  // A walk needs known old points, a real rise and both leagues found, and at least one of the two
  // leagues must not be shown as a rank. Stored 1200 against 1230 in the record walks; 1200
  // against 1200 or 1180 just refreshes.
  if (_user_league_point >= 0 && _user_league_point < league->cur_point && before != nullptr && now != nullptr &&
      (!before->view_as_rank || !now->view_as_rank)) {
    if (Hooks().battle_page_product) Hooks().battle_page_product(true);
    Lock(true);
    // ReadUserValues is left out on this path: the road has to be drawn at the old points first,
    // and the routine reads the new ones after the walk.
    Host()->StartCoroutine(_ProduceWhenScoreGoesup());
    return;
  }
  ReadUserValues();
  Host()->StartCoroutine(_RefreshRoutine());
}

void MainBattle_Milestone::UpdateMilestones(int points) {
  // With both values equal, UpdateBlackLine finds nothing above the current points and hides the
  // black line.
  _user_league_point = points;
  _user_total_season_max_point = points;
  if (UserDataManager::is_instance_created() && UserDataManager::instance().league() != nullptr) {
    _user_league_id = UserDataManager::instance().league()->cur_league_id();
  }
  Host()->StartCoroutine(_RefreshRoutine());
}

void MainBattle_Milestone::ClearMilestoneData() {
  if (scroll_rect != nullptr) {
    scroll_rect->totalCount = 0;
    scroll_rect->RefillCells(0);
    scroll_rect->SetScrollOffset({0, 0});
  }
  _linked_list_enabled_page.clear();
  _linked_list_enabled_item.clear();
  _user_league_point = 0;
  _user_total_season_max_point = 0;
  _user_cur_season_max_point = 0;
  _user_league_id = 0;
}

void MainBattle_Milestone::RefreshPage() {
  // Goes over a copy, since a page without rows deactivates itself while refreshing, and its
  // OnDisable removes it from the real list.
  for (MilestonePage* page : std::list<MilestonePage*>(_linked_list_enabled_page)) page->RefreshPage();
}

void MainBattle_Milestone::AddEnabledPage(MilestonePage* page) { AddOnce(_linked_list_enabled_page, page); }
void MainBattle_Milestone::RemoveEnabledPage(MilestonePage* page) { RemoveIf(_linked_list_enabled_page, page); }
void MainBattle_Milestone::AddEnabledItem(MilestoneRewardItem* item) { AddOnce(_linked_list_enabled_item, item); }
void MainBattle_Milestone::RemoveEnabledItem(MilestoneRewardItem* item) { RemoveIf(_linked_list_enabled_item, item); }

MilestonePage* MainBattle_Milestone::EnabledPage(int page_index) const {
  for (MilestonePage* page : _linked_list_enabled_page) {
    if (page->cur_page_index() == page_index && page->gameObject()->activeInHierarchy()) return page;
  }
  return nullptr;
}

// Fills the list so that the marker's page is in view, then shifts the content by h to bring the
// marker to the height of the battle button. It waits until the panel is active, and later until a
// page has reported its marker.
engine::Routine MainBattle_Milestone::_RefreshRoutine() {
  engine::Ref<MainBattle_Milestone> self(this);
  while (self.get() != nullptr && !gameObject()->activeInHierarchy()) co_await engine::NextFrame{};
  if (self.get() == nullptr || scroll_rect == nullptr) co_return;
  const int p = Road().milestone_page_count;
  int v = 0;
  float h = 0.0f;
  // Unchanged points reuse the page and shift worked out last time.
  if (_save_user_league_point == _user_league_point) {
    v = _save_view_page;
    h = _save_move_height;
  } else {
    v = Road().CalculUserBelongingToPage(_user_league_point);
    const float button = Hooks().battle_button_height ? Hooks().battle_button_height() : 0.0f;
    h = Road().GetScroolMoveHeight(v, _user_league_point, button);
    // A negative shift would need content below the chosen page, so the view starts one page lower
    // and the shift grows by a page height. With v = 2, h = -100 and a page 900 high, this gives v
    // = 1 and h = 800.
    if (v != 0 && h < 0.0f) {
      h += page_source != nullptr ? page_source->BackgroundHeight() : MilestonePage::kPageHeight;
      v -= 1;
    }
    _save_view_page = v;
    _save_move_height = h;
  }
  _save_user_league_point = _user_league_point;
  scroll_rect->totalCount = p;
  // Cell c shows page p - 1 - c: the page v goes to the viewport's bottom.
  scroll_rect->RefillCellsFromEnd(std::max(0, v));
  if (h <= 0.0f) co_return;
  while (self.get() != nullptr && rt_user_marker == nullptr) co_await engine::NextFrame{};
  if (self.get() == nullptr) co_return;
  // The content moves down by h: the list scrolls back towards its top.
  scroll_rect->SetScrollOffset({0, scroll_rect->scrollOffset().y - h});
  // Speed left over from an earlier drag would otherwise carry the list away from the place just
  // set.
  scroll_rect->StopMovement();
  if (is_change_season) co_await _SeasonReactivation();
}

// Draws the road at the old points, hands the walk to the page that holds the marker and polls
// until that page clears is_product. The new points are read after that, so the final refresh puts
// everything at its settled place.
engine::Routine MainBattle_Milestone::_ProduceWhenScoreGoesup() {
  engine::Ref<MainBattle_Milestone> self(this);
  Host()->StartCoroutine(_RefreshRoutine());
  while (self.get() != nullptr && produce_target_page == nullptr) co_await engine::WaitForSeconds(0.1f);
  if (self.get() == nullptr) co_return;
  const int prev = _user_league_point;
  const int cur = UserDataManager::instance().league()->cur_point;
  MilestoneManager_Client::Rows nodes;
  Road().GetNodeMilestones(prev, cur, nodes);
  // A walk needs at least one stretch of road, which means two nodes.
  if (nodes.size() < 2 || nodes.front() == nullptr) {
    SkipProduct();
    co_return;
  }
  // Must be set before the page is called: ProduceScoreGoesup may end at once through EndProduct,
  // and setting the flag afterwards would leave the loop below waiting for its time limit.
  is_product = true;
  std::vector<MilestoneRewardItem*> items(_linked_list_enabled_item.begin(), _linked_list_enabled_item.end());
  std::vector<MilestoneRewardItem*> targets;
  MilestoneStanding standing = MilestoneManager_Client::PlayerStanding();
  Road().GetTargetMilestons(items, [](MilestoneRewardItem* i) { return i->ref_milestone(); }, standing, targets);
  // Ascending order matters, because the walk pairs target g with stretch g and treats the last
  // target as the highest one reached.
  std::sort(targets.begin(), targets.end(), [](auto* a, auto* b) { return a->league_point() < b->league_point(); });
  produce_target_page->ProduceScoreGoesup(nodes, targets, prev, cur);
  engine::Engine* e = engine::Engine::Current();
  // Limits the wait to 15 seconds of engine time, so a walk that never reports its end cannot keep
  // the screen locked.
  const float deadline = (e != nullptr ? e->time().time() : 0.0f) + 15.0f;
  while (self.get() != nullptr && is_product) {
    if (e != nullptr && e->time().time() > deadline) {
      engine::LogError("Milestone time out");
      is_product = false;
      break;
    }
    co_await engine::WaitForSeconds(0.1f);
  }
  if (self.get() == nullptr) co_return;
  ReadUserValues();
  RefreshPage();
  EndOfPresentationChecks();
}

// Stands in for the walk when there is no stretch to show: it takes the new points, redraws the
// road and undoes the flag and lock set by UpdateMainBattle. The rank-up check is left out while
// the tutorial is running.
void MainBattle_Milestone::SkipProduct() {
  engine::LogError("list_node_milestone Count <= 0");
  is_product = false;
  ReadUserValues();
  Host()->StartCoroutine(_RefreshRoutine());
  if (Hooks().battle_page_product) Hooks().battle_page_product(false);
  Lock(false);
  const bool tutorial = Hooks().tutorial_remaining && Hooks().tutorial_remaining();
  if (!tutorial && Hooks().rank_up_check) Hooks().rank_up_check(_user_league_id);
}

// Unlike SkipProduct, this asks for the rank-up check during the tutorial too; there the tutorial
// holds back just the hero check. The page flag and the lock are released last, after the checks
// have been started.
void MainBattle_Milestone::EndOfPresentationChecks() {
  const bool tutorial = Hooks().tutorial_remaining && Hooks().tutorial_remaining();
  if (Hooks().rank_up_check) Hooks().rank_up_check(_user_league_id);
  if (!tutorial) MilestoneHooks::Run(Hooks().hero_win_check);
  MilestoneHooks::Run(Hooks().rookie_popup);
  if (Hooks().battle_page_product) Hooks().battle_page_product(false);
  Lock(false);
}

engine::Routine MainBattle_Milestone::_SeasonReactivation() {
  engine::Ref<MainBattle_Milestone> self(this);
  Lock(true);
  is_product = true;
  // Cleared at the start so that a later refresh does not play the reactivation a second time.
  is_change_season = false;
  co_await engine::WaitForSeconds(1.0f);
  if (self.get() == nullptr) co_return;
  const auto& done = Road().dic_prev_season_complete_milestone();
  for (MilestoneRewardItem* item : _linked_list_enabled_item) {
    const auto* row = item->ref_milestone();
    // Plays on listed nodes whose reward resets with the season and whose points are among those
    // completed last season.
    if (row != nullptr && row->reset_by_season && done.contains(row->league_point)) item->ShowReactivate();
  }
  Sound(Const::UISound_Milestone_Reactivate, 1);
  co_await engine::WaitForSeconds(2.0f);
  if (self.get() == nullptr) co_return;
  is_product = false;
  // The record of last season's nodes is dropped after the effect, since the loop above reads it.
  Road().ClearPrevSeasonCompleteMilestone();
  Lock(false);
}

void MainBattle_Milestone::UpdateTutotorialProduce() { Host()->StartCoroutine(_TutorialProduce()); }

// Waits until a page has reported itself as the marker's page. Such a page reports even while the
// tutorial keeps its marker hidden.
engine::Routine MainBattle_Milestone::_TutorialProduce() {
  engine::Ref<MainBattle_Milestone> self(this);
  while (self.get() != nullptr && produce_target_page == nullptr) co_await engine::WaitForSeconds(0.1f);
  if (self.get() != nullptr) produce_target_page->PlayAppearUser();
}
