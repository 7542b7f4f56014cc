#pragma once
// The league milestone road as its screens need it: the rows in point
// order, their pages of five and each page's point range, the page and line
// that hold a number of points, the marker's place along the drawn road, and
// three reward sets (not yet reached; reached this season and not claimed;
// reached in the season that just ended). Rebuilt at every login. Main
// thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "foundation/maths/FloatVector.h"

class RefLeague;
class RefMilestoneByLeague;

struct MilestonePageMinMax {
  int32_t min_point = 0;
  int32_t max_point = 0;
};

// One line pattern of the milestone page: its polyline in the page's
// coordinates and the vertical step of one node (the blue line's height).
struct MilestoneLinePiece {
  std::vector<Vector2f> collider;
  float img_blue_line_height = 0.0f;
};

// What the road reads of the player: the season best for milestones, the
// best of all seasons, whether the league group shows a season timer (none:
// no group) and which thresholds were claimed.
struct MilestoneStanding {
  int32_t season_best = 0;
  int32_t total_best = 0;
  std::optional<bool> group_shows_timer;
  std::function<bool(int32_t league_point)> claimed;
};

class MilestoneManager_Client {
 public:
  using Rows = std::vector<const RefMilestoneByLeague*>;

  static MilestoneManager_Client& instance();
  // The player's standing from the player data (a default one without it).
  static MilestoneStanding PlayerStanding();

  // From the loaded tables and the player data.
  void Init();
  void Init(const MilestoneStanding& standing);
  // The page template's line patterns 0..3; the screens set them.
  void SetLineSources(std::vector<MilestoneLinePiece> pieces) { _line_sources = std::move(pieces); }
  // Called by the lobby's battle menu button when the claimable set changes.
  void SetBattleMenuBadgeHook(std::function<void()> hook) { update_badge_ = std::move(hook); }

  const Rows& list_ref_milestone() const { return _list_ref_milestone; }
  const std::map<int32_t, Rows>& dic_ref_milestone_by_page() const { return _dic_ref_milestone_by_page; }
  const std::map<int32_t, MilestonePageMinMax>& dic_milestone_min_max() const { return _dic_milestone_min_max; }
  const std::map<int32_t, const RefMilestoneByLeague*>& dic_future_milestone_reward() const {
    return _dic_future_milestone_reward;
  }
  // The road's walk lights a node once: it leaves the not-yet-reached set.
  void RemoveFutureMilestoneReward(int32_t league_point) { _dic_future_milestone_reward.erase(league_point); }
  // The season-reactivation presentation has played the finished season.
  void ClearPrevSeasonCompleteMilestone() { _dic_prev_season_complete_milestone.clear(); }
  const tsl::ordered_map<int32_t, const RefLeague*>& dic_ref_league() const { return _dic_ref_league; }
  const std::map<int32_t, bool>& dic_prev_season_complete_milestone() const { return _dic_prev_season_complete_milestone; }
  const std::map<int32_t, bool>& dic_can_get_milestone() const { return _dic_can_get_milestone; }
  int32_t milestone_total_count = 0;
  int32_t milestone_page_count = 0;
  int32_t last_page_index = 0;
  int32_t last_milestone_league_point = 0;
  int32_t premiere_league_page_index = -1;

  const RefLeague* GetRefLeagueByMilestonePoint(int32_t point) const;
  const Rows* GetMilestonesByPage(int32_t page_index) const;
  const MilestonePageMinMax* GetCurPageMinMax(int32_t page_index) const;
  int32_t CalculUserBelongingToPage(int32_t league_point) const;
  int32_t GetPointLineIndex(int32_t league_point) const;
  const RefMilestoneByLeague* GetMilestone(int32_t league_point) const;
  const RefMilestoneByLeague* GetNextMilestone(int32_t league_point) const;
  int32_t CalculPattern(const RefMilestoneByLeague* row) const;
  Vector2f GetUserPosition(int32_t user_point) const;
  // The marker in the scroll content: its position plus one node step per
  // reached line of its page (the point clamped to the last threshold).
  Vector2f GetMarkerContentPoint(int32_t user_point) const;
  // The marker's height above the battle button (given in the content's
  // coordinates); 0 near the top of the next-to-last page.
  float GetScroolMoveHeight(int32_t view_page_index, int32_t user_point, float button_y) const;
  void GetNodeMilestones(int32_t prev_user_point, int32_t cur_user_point, Rows& out) const;
  // Items whose rows the standing now reaches and the future set (computed
  // before the rise) still holds; the item's row is read through `row_of`.
  template <class Item, class RowOf>
  void GetTargetMilestons(const std::vector<Item>& items, RowOf row_of, const MilestoneStanding& standing,
                          std::vector<Item>& out) const;

  void InitCanGetReactivationMilestone();
  void InitCanGetReactivationMilestone(const MilestoneStanding& standing);
  void InitFutureMilestoneReward() { InitFutureMilestoneReward(PlayerStanding()); }
  void InitFutureMilestoneReward(const MilestoneStanding& standing);
  void OnSaveComplteMilestoneInfoWhenChangeSeason();
  void OnSaveComplteMilestoneInfoWhenChangeSeason(const MilestoneStanding& standing);

 private:
  void BuildPages();
  bool Reachable(const RefMilestoneByLeague& row, const MilestoneStanding& standing) const;

  Rows _list_ref_milestone;
  std::map<int32_t, Rows> _dic_ref_milestone_by_page;
  std::map<int32_t, MilestonePageMinMax> _dic_milestone_min_max;
  std::map<int32_t, const RefMilestoneByLeague*> _dic_future_milestone_reward;
  tsl::ordered_map<int32_t, const RefLeague*> _dic_ref_league;
  std::map<int32_t, bool> _dic_prev_season_complete_milestone;
  std::map<int32_t, bool> _dic_can_get_milestone;
  std::vector<MilestoneLinePiece> _line_sources;
  std::function<void()> update_badge_;
};

template <class Item, class RowOf>
void MilestoneManager_Client::GetTargetMilestons(const std::vector<Item>& items, RowOf row_of,
                                                 const MilestoneStanding& standing, std::vector<Item>& out) const {
  for (const Item& item : items) {
    const RefMilestoneByLeague* row = row_of(item);
    if (row != nullptr && Reachable(*row, standing)) out.push_back(item);
  }
}
