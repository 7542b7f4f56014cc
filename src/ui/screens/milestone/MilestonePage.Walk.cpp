// The page's part of the presentations: the marker's walk along the road
// when the points rise, and the tutorial's appearance of marker and nodes.

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/league/RefLeague.h"
#include "refdata/league/RefMilestoneByLeague.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "ui/screens/milestone/MainBattle_Milestone.h"
#include "ui/screens/milestone/MilestoneHooks.h"
#include "ui/screens/milestone/MilestoneKit.h"
#include "ui/screens/milestone/MilestonePage.h"
#include "ui/screens/milestone/MilestoneRewardItem.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

using namespace MilestoneKit;

namespace {
MilestoneManager_Client& Road() { return MilestoneManager_Client::instance(); }
float Distance(Vector2f a, Vector2f b) { return std::hypot(b.x - a.x, b.y - a.y); }
float DeltaTime() {
  engine::Engine* e = engine::Engine::Current();
  // Without an engine a step of 0.02 seconds is assumed, so the walk's step length does not become
  // zero.
  return e != nullptr ? e->time().deltaTime() : 0.02f;
}
engine::RectTransform* RectOf(engine::Component* c) {
  return c != nullptr ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}
void SetHeight(engine::RectTransform* r, float h) {
  if (r != nullptr) r->SetSize({r->size().x, h});
}
// The animator is enabled first because the page's set-up may have left it off; starting at time 0
// replays a state that has already run.
void Play(engine::Animator* a, const char* state) {
  if (a == nullptr) return;
  a->set_enabled(true);
  a->Play(state, 0, 0.0f);
}
}  // namespace

// Turns the stretch from prev to cur into waypoints and starts the walk. Group i holds the points
// between nodes i and i + 1, so the walk can play a node's reward when its group is finished. Each
// early exit calls EndProduct, because the panel is polling for it.
void MilestonePage::ProduceScoreGoesup(const MilestoneManager_Client::Rows& nodes,
                                       const std::vector<MilestoneRewardItem*>& targets, int prev, int cur) {
  if (Rows() == nullptr || nodes.size() < 2 || rt_user_position == nullptr) {
    if (_owner != nullptr) _owner->EndProduct();
    return;
  }
  // Counts this page's rows at or below the old points, which gives the line piece the marker
  // stands on. With rows at 100, 200, 300 and prev = 250, k is 2, the piece above the second node.
  int k = 0;
  for (const RefMilestoneByLeague* row : *Rows()) {
    if (row->league_point <= prev) ++k;
  }
  engine::RectTransform* piece = RectOf(img_dot_lines[static_cast<size_t>(std::clamp(k, 0, kPieces - 1))]);
  // a is the height at which that piece starts and b the height of one piece; constants stand in
  // when the piece has no usable rectangle.
  const float a = piece != nullptr ? piece->anchoredPosition().y : PieceHeight(k);
  const float b = piece != nullptr && piece->size().y > 0 ? piece->size().y : kNodeStep;
  const size_t n = nodes.size();
  const RefMilestoneByLeague& s = *nodes[n - 2];
  const RefMilestoneByLeague& e = *nodes[n - 1];
  Vector2f end = GetUserPosition(s, e, cur);
  // GetUserPosition answers relative to its own piece, so the end is raised by the pieces before
  // it. With three nodes that is a plus one piece height.
  end.y += a + b * static_cast<float>(n - 2);
  const Vector2f start = rt_user_position->anchoredPosition();
  std::vector<std::vector<Vector2f>> groups(n - 1);
  for (size_t i = 0; i + 1 < n; ++i) {
    if (i == 0) groups[i].push_back(start);
    const int p = Road().CalculPattern(nodes[i]);
    for (Vector2f pt : line_sources[static_cast<size_t>(p)].collider) {
      const float h = static_cast<float>(i) * b + a + pt.y;
      // Keeps the curve points between start and end height, and mirrors x for even patterns just
      // as the drawn pieces are mirrored.
      if (h >= start.y && h <= end.y) groups[i].push_back({p % 2 == 0 ? -pt.x : pt.x, h});
    }
    if (i == n - 2) groups[i].push_back(end);
  }
  float total = 0.0f;
  Vector2f last = start;
  for (const auto& g : groups) {
    for (Vector2f pt : g) {
      total += Distance(last, pt);
      last = pt;
    }
  }
  if (total <= 0.0f) {
    if (_owner != nullptr) _owner->EndProduct();
    return;
  }
  // The routine takes its arguments by value, since it goes on after this call has returned.
  StartCoroutine(_ProduceScoreGoesup(std::move(groups), total, prev, cur, targets));
}

engine::Routine MilestonePage::_ProduceScoreGoesup(std::vector<std::vector<Vector2f>> groups, float total, int prev,
                                                   int cur, std::vector<MilestoneRewardItem*> targets) {
  walking_ = true;
  co_await engine::WaitForSeconds(kWalkWaitSeconds);
  // The step is fixed once as a share of the whole path, so short and long walks both take about a
  // second at a steady frame rate. A path of 500 at 0.02 seconds a frame moves 10 units a frame.
  const float step = total * DeltaTime();
  if (anim_league_point != nullptr && anim_league_point->gameObject()->activeInHierarchy()) {
    anim_league_point->StartCount(prev, static_cast<int64_t>(cur), "{0}", "####", nullptr);
  }
  // The path may climb past the top of this page, so the blue line of a shown page above is drawn
  // along with it.
  MilestonePage* next = nullptr;
  if (_owner != nullptr) {
    for (MilestonePage* page : _owner->linked_list_enabled_page()) {
      if (page->cur_page_index() > _cur_page_index) {
        next = page;
        break;
      }
    }
  }
  if (next != nullptr) SetShown(next->rt_blue_line, true);
  SetShown(rt_blue_line, true);
  MilestoneRewardItem* last_reached = nullptr;
  const int P = Road().last_milestone_league_point;
  for (size_t g = 0; g < groups.size(); ++g) {
    // The first point of group 0 is the marker's own place, so moving starts with the second.
    for (size_t i = 1; i < groups[g].size(); ++i) {
      const Vector2f target = groups[g][i];
      while (true) {
        Vector2f at = rt_user_position->anchoredPosition();
        const float d = Distance(at, target);
        // Landing exactly on the target when it is within one step lets the equality test below
        // end the loop, and avoids dividing by a zero distance.
        at = d <= step ? target : at + (target - at) * (step / d);
        rt_user_position->SetAnchoredPosition(at);
        SetHeight(rt_blue_line, at.y);
        // The marker's height is measured on this page, so the next page gets what lies above it:
        // 950 on a page 900 high gives 50.
        if (next != nullptr) SetHeight(next->rt_blue_line, at.y - BackgroundHeight());
        if (at.x == target.x && at.y == target.y) break;
        co_await engine::NextFrame{};
      }
    }
    // A reward is played if it is still listed as a future one, and is taken off that list at once
    // so that it plays a single time.
    if (g < targets.size() && targets[g] != nullptr && Road().dic_future_milestone_reward().contains(targets[g]->league_point())) {
      MilestoneRewardItem* node = targets[g];
      Road().RemoveFutureMilestoneReward(node->league_point());
      if (node->league_point() == P) last_reached = node;
      node->PlayMilestoneAnim(node->league_shown() ? 3 : 0);
      Sound(Const::UISound_Milestone_Across_Reward, 1);
    }
  }
  // Zero marks the shared position as unset, so the refresh after the walk computes the marker's
  // place from the new points.
  save_user_position = {0, 0};
  // The highest target is the last node of the road, so the champion display replaces the usual
  // arrival. The waits in either branch count towards the panel's 15-second limit.
  if (!targets.empty() && targets.back() != nullptr && targets.back()->league_point() == P) {
    Play(anim_user_point, "User_Position_Disappear");
    Sound(Const::UISound_MilestoneItem_Appear, 1);
    co_await engine::WaitForSeconds(1.0f);
    Play(anim_championItem, "MileStone_Champion_Activate");
    Sound(Const::UISound_Milestone_Arrive_Champ, 1);
    SetShown(tr_champion_league, true);
    SetShown(txt_champion_ranking, true);
    const auto& rank = UserDataManager::instance().league_rank();
    if (txt_champion_ranking != nullptr) txt_champion_ranking->set_text(RefLeague::GetChampionsLeaguePointString(13, rank != nullptr ? rank->rank : 0));
    co_await engine::WaitForSeconds(4.0f);
  } else {
    Play(anim_user_point, "User_Position_Arrive");
    Sound(Const::UISound_Milestone_arrive, 1);
    co_await engine::WaitForSeconds(2.0f);
  }
  if (last_reached != nullptr) {
    SetShown(tr_effect_arrival, false);
    if (anim_championItem != nullptr) anim_championItem->set_enabled(false);
  }
  walking_ = false;
  // Comes last, because the panel refreshes the pages as soon as it sees the flag cleared.
  if (_owner != nullptr) _owner->EndProduct();
}

// Brings back what UpdateUserPosition hides early in the tutorial. The nodes stay hidden until
// ShowCurMilestoneItem shows them.
void MilestonePage::PlayAppearUser() {
  Play(anim_page, "User_Position_Appear");
  SetShown(rt_point, true);
  SetShown(rt_dot_line, true);
  SetShown(rt_user_position, true);
  SetShown(rt_milestone, false);
}

void MilestonePage::ShowCurMilestoneItem(int index) {
  if (!IsShown(rt_milestone)) SetShown(rt_milestone, true);
  // A bad index is logged and skipped, though the node root is visible by then.
  if (index < 0 || index >= static_cast<int>(_list_milestone_item.size())) {
    engine::LogError("_list_milestone_item.Count || index && index < 0");
    return;
  }
  if (MilestoneRewardItem* item = _list_milestone_item[static_cast<size_t>(index)]; item != nullptr && item->anim_milestone != nullptr) {
    item->anim_milestone->set_enabled(true);
    item->anim_milestone->Play("MileStone_Item_Appear", 0, 0.0f);
  }
}

void MilestonePage::PlayAppearMilestoneItmes() { StartCoroutine(_AppearThenNext()); }

// Plays nothing itself; it gives the nodes a second and then moves the tutorial on.
engine::Routine MilestonePage::_AppearThenNext() {
  co_await engine::WaitForSeconds(1.0f);
  MilestoneHooks::Run(MilestoneHooks::Get().tutorial_next_sub_step);
}
