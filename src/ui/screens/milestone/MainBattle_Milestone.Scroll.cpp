// The road's scroll to a node (the quest panel's season-end button): find
// the node's page, then bring the node level with the season-end mark. The
// routines run on the panel, so hiding it or a redraw stops them; the end
// (scroll allowed again, lock hidden, the button enabled) still runs.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/screens/milestone/MainBattle_Milestone.h"
#include "ui/screens/milestone/MilestoneHooks.h"
#include "ui/screens/milestone/MilestoneKit.h"
#include "ui/screens/milestone/MilestonePage.h"
#include "ui/screens/milestone/MilestoneRewardItem.h"
#include "userdata/managers/progress/MilestoneManager_Client.h"

using namespace MilestoneKit;

namespace {
float Now() {
  engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}
float DeltaTime() {
  engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().deltaTime() : 0.02f;
}
}  // namespace

void MainBattle_Milestone::ScrollToTargetPage(int target_page, int target_league_point) {
  if (!can_scroll) return;
  StopPanelRoutines();
  if (scroll_rect != nullptr) scroll_rect->StopMovement();
  can_scroll = false;
  scroll_running_ = true;
  Lock(true);
  if (MilestonePage* page = EnabledPage(target_page)) {
    StartCoroutine(_ScrollToNode(page, target_league_point));
    return;
  }
  const int count = MilestoneManager_Client::instance().milestone_page_count;
  if (scroll_rect != nullptr) scroll_rect->SrollToCell(std::abs(target_page - count + 1), kScrollSpeed);
  StartCoroutine(_ScrollToPage(target_page, target_league_point));
}

engine::Routine MainBattle_Milestone::_ScrollToPage(int target_page, int target_league_point) {
  co_await engine::NextFrame{};
  const float deadline = Now() + kPageSearchSeconds;
  while (Now() <= deadline) {
    if (MilestonePage* page = EnabledPage(target_page)) {
      if (scroll_rect != nullptr) scroll_rect->StopMovement();
      co_await _ScrollToNode(page, target_league_point);
      co_return;
    }
    // The list has stopped without building the page: nothing to look for.
    if (scroll_rect != nullptr && scroll_rect->velocity().y == 0.0f && !scroll_rect->dragging()) break;
    co_await engine::NextFrame{};
  }
  EndScroll();
}

engine::Routine MainBattle_Milestone::_ScrollToNode(MilestonePage* page, int target_league_point) {
  engine::Ref<MilestonePage> page_ref(page);
  co_await engine::EndOfFrame{};
  co_await engine::EndOfFrame{};
  MilestonePage* p = page_ref.get();
  MilestoneRewardItem* node = nullptr;
  if (p != nullptr) {
    for (MilestoneRewardItem* item : p->_list_milestone_item) {
      if (item != nullptr && item->gameObject()->activeSelf() && item->league_point() == target_league_point) node = item;
    }
  }
  engine::Transform* mark = MilestoneHooks::Get().season_end_mark ? MilestoneHooks::Get().season_end_mark() : nullptr;
  if (node == nullptr || scroll_rect == nullptr || viewport == nullptr) {
    EndScroll();
    co_return;
  }
  const float node_y = viewport->transform().InverseTransformPoint(node->transform().position()).y;
  const float mark_y = mark != nullptr ? viewport->transform().InverseTransformPoint(mark->position()).y : 0.0f;
  const float target = mark_y - kSeasonEndMarkOffset;
  const float d = std::fabs(node_y - target);
  const float dir = node_y > target ? -1.0f : 1.0f;
  if (d <= kNoMoveDistance) {
    EndScroll();
    co_return;
  }
  const float deadline = Now() + kNodeScrollSeconds;
  float moved = 0.0f;
  while (moved < d) {
    if (Now() > deadline) {
      engine::LogError("Scroll milestone page time over");
      break;
    }
    const float f = moved == 0.0f ? 1.0f : std::clamp(1.0f - moved / d, 0.001f, 1.0f);
    const float delta = std::min(kScrollSpeed * DeltaTime() * f, d - moved);
    // The content's height moves by delta in the direction: the list's
    // offset grows as the content rises.
    scroll_rect->SetScrollOffset({0, scroll_rect->scrollOffset().y + dir * delta});
    moved += delta;
    co_await engine::NextFrame{};
  }
  EndScroll();
}

void MainBattle_Milestone::EndScroll() {
  scroll_running_ = false;
  can_scroll = true;
  Lock(false);
  MilestoneHooks::Run(MilestoneHooks::Get().season_end_button_enable);
}
