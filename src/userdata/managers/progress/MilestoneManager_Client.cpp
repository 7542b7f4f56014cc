/*
 * Prepares the league point milestones for a paged track and works out where the player stands on
 * it. `Init` sorts the reference rows by points and derives the rest from that list: rewards still
 * ahead, pages with their point ranges, and season rewards ready to claim. The lookups walk the
 * sorted list and stop early, so they depend on that order. The player's state arrives as a
 * `MilestoneStanding`, and the overloads without an argument take it from the user data store. The
 * tables hold pointers to reference rows, which must stay valid until the next `Init`.
 */
#include "userdata/managers/progress/MilestoneManager_Client.h"

#include <algorithm>
#include <cmath>

#include "refdata/league/RefLeague.h"
#include "refdata/league/RefLeagueGroup.h"
#include "refdata/league/RefMilestoneByLeague.h"
#include "refdata/RefRows.h"
#include "userdata/UserDataManager.h"

namespace {

constexpr int32_t kPageSize = 5;

float Distance(Vector2f a, Vector2f b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The point at distance `d` along the polyline.
Vector2f AlongPolyline(const std::vector<Vector2f>& points, float d) {
  float walked = 0.0f;
  for (size_t i = 1; i < points.size(); ++i) {
    const float length = Distance(points[i - 1], points[i]);
    if (d < walked + length) {
      const float f = length > 0.0f ? std::clamp((d - walked) / length, 0.0f, 1.0f) : 0.0f;
      return points[i - 1] + (points[i] - points[i - 1]) * f;
    }
    walked += length;
  }
  return points.back();
}

float Length(const std::vector<Vector2f>& points) {
  float total = 0.0f;
  for (size_t i = 1; i < points.size(); ++i) total += Distance(points[i - 1], points[i]);
  return total;
}

}  // namespace

MilestoneManager_Client& MilestoneManager_Client::instance() {
  static MilestoneManager_Client manager;
  return manager;
}

// Without a store the standing keeps its defaults and `claimed` stays empty. The timer flag also
// stays unset when the league group has no reference row, which callers treat as false.
MilestoneStanding MilestoneManager_Client::PlayerStanding() {
  MilestoneStanding standing;
  if (!UserDataManager::is_instance_created()) return standing;
  UserDataManager& store = UserDataManager::instance();
  if (const auto& league = store.league()) {
    standing.season_best = league->cur_season_max_point_by_milestone();
    standing.total_best = league->total_season_max_point;
    if (const auto* group = RefRows::Probe<RefLeagueGroup>(league->cur_ref_league_group_id())) {
      standing.group_shows_timer = group->view_season_remain_time;
    }
  }
  // Holds a reference to the store and asks it at call time, so the standing must not outlive the
  // store.
  standing.claimed = [&store](int32_t point) { return store.milestone_manager().GetCompleteMilestone(point); };
  return standing;
}

void MilestoneManager_Client::Init() { Init(PlayerStanding()); }

void MilestoneManager_Client::Init(const MilestoneStanding& standing) {
  _list_ref_milestone.clear();
  _dic_ref_milestone_by_page.clear();
  _dic_milestone_min_max.clear();
  _dic_future_milestone_reward.clear();
  _dic_ref_league.clear();
  // A record of the previous season made before this point is lost, so it has to be made after
  // `Init`.
  _dic_prev_season_complete_milestone.clear();
  RefRows::ForEach<RefMilestoneByLeague>([this](const RefMilestoneByLeague& row) { _list_ref_milestone.push_back(&row); });
  // Stable, so rows with equal points keep their table order.
  std::stable_sort(_list_ref_milestone.begin(), _list_ref_milestone.end(),
                   [](const auto* a, const auto* b) { return a->league_point < b->league_point; });
  last_milestone_league_point = _list_ref_milestone.empty() ? 0 : _list_ref_milestone.back()->league_point;
  RefRows::ForEach<RefLeague>([this](const RefLeague& league) { _dic_ref_league.emplace(league.cutline_point, &league); });
  InitFutureMilestoneReward(standing);
  BuildPages();
  InitCanGetReactivationMilestone(standing);
  // Needs the pages from `BuildPages`. The first league in map order with a nonzero ratio decides;
  // with none, the page index keeps its value.
  for (const auto& [cutline, league] : _dic_ref_league) {
    if (league->season_reset_compression_ratio != 0.0f) {
      premiere_league_page_index = CalculUserBelongingToPage(cutline);
      break;
    }
  }
}

void MilestoneManager_Client::BuildPages() {
  const auto n = static_cast<int32_t>(_list_ref_milestone.size());
  // 12 rows give last index 2 and three pages, 10 rows give 1 and two pages. No rows give -1 and
  // no page, so the loop is skipped.
  last_page_index = n % kPageSize == 0 ? n / kPageSize - 1 : n / kPageSize;
  milestone_page_count = last_page_index + 1;
  milestone_total_count = n;
  for (int32_t page = 0; page < milestone_page_count; ++page) {
    const int32_t first = page * kPageSize;
    const int32_t end = std::min(n, first + kPageSize);
    _dic_ref_milestone_by_page[page] = Rows(_list_ref_milestone.begin() + first, _list_ref_milestone.begin() + end);
    const auto point = [this](int32_t i) { return _list_ref_milestone[static_cast<size_t>(i)]->league_point; };
    MilestonePageMinMax range;
    // The border lies midway between neighbouring pages: 400 and 500 give 450. The page before
    // computes its maximum from the same two rows, so the ranges meet without a gap.
    range.min_point = page == 0 ? 0 : (point(first) + point(first - 1)) / 2;
    range.max_point = page == last_page_index ? point(n - 1) : (point(end - 1) + point(end)) / 2;
    _dic_milestone_min_max[page] = range;
  }
}

const RefLeague* MilestoneManager_Client::GetRefLeagueByMilestonePoint(int32_t point) const {
  auto it = _dic_ref_league.find(point);
  return it == _dic_ref_league.end() ? nullptr : it->second;
}

const MilestoneManager_Client::Rows* MilestoneManager_Client::GetMilestonesByPage(int32_t page_index) const {
  auto it = _dic_ref_milestone_by_page.find(page_index);
  return it == _dic_ref_milestone_by_page.end() ? nullptr : &it->second;
}

const MilestonePageMinMax* MilestoneManager_Client::GetCurPageMinMax(int32_t page_index) const {
  auto it = _dic_milestone_min_max.find(page_index);
  return it == _dic_milestone_min_max.end() ? nullptr : &it->second;
}

int32_t MilestoneManager_Client::CalculUserBelongingToPage(int32_t league_point) const {
  // The ranges below are shifted up by 2, so 0 and 1 would match none and fall through to the last
  // page.
  if (league_point < 3) return 0;
  for (const auto& [page, range] : _dic_milestone_min_max) {
    // With a border at 450, 451 still belongs to the lower page and 452 to the next.
    if (range.min_point + 2 <= league_point && league_point < range.max_point + 2) return page;
  }
  // Reached by points beyond the last range; the floor of 0 covers an empty list, where the last
  // index is -1.
  return std::max(0, last_page_index);
}

// Counts the thresholds reached on the player's own page, not overall: with 600, 700 and 800
// there, 750 gives 2.
int32_t MilestoneManager_Client::GetPointLineIndex(int32_t league_point) const {
  const Rows* rows = GetMilestonesByPage(CalculUserBelongingToPage(league_point));
  int32_t count = 0;
  if (rows == nullptr) return 0;
  for (const auto* row : *rows) {
    if (league_point < row->league_point) break;
    ++count;
  }
  return count;
}

// The highest row at or below the points, or null below the first threshold.
const RefMilestoneByLeague* MilestoneManager_Client::GetMilestone(int32_t league_point) const {
  const RefMilestoneByLeague* found = nullptr;
  for (const auto* row : _list_ref_milestone) {
    if (row->league_point > league_point) break;
    found = row;
  }
  return found;
}

// Past the top this returns the last row, the same one `GetMilestone` finds; null only when there
// are no rows.
const RefMilestoneByLeague* MilestoneManager_Client::GetNextMilestone(int32_t league_point) const {
  for (const auto* row : _list_ref_milestone) {
    if (row->league_point > league_point) return row;
  }
  return _list_ref_milestone.empty() ? nullptr : _list_ref_milestone.back();
}

// The drawn lines repeat every four rows, so row index 5 uses pattern 1. A null or unlisted row
// gets 3.
int32_t MilestoneManager_Client::CalculPattern(const RefMilestoneByLeague* row) const {
  auto it = std::find(_list_ref_milestone.begin(), _list_ref_milestone.end(), row);
  if (row == nullptr || it == _list_ref_milestone.end()) return 3;
  return static_cast<int32_t>(it - _list_ref_milestone.begin()) % 4;
}

Vector2f MilestoneManager_Client::GetUserPosition(int32_t user_point) const {
  if (_list_ref_milestone.empty()) return {};
  const RefMilestoneByLeague* a = GetMilestone(user_point);
  float t = 0.0f;
  if (a == nullptr) {
    a = _list_ref_milestone.front();  // below the first threshold: at the first row's start
  } else if (const RefMilestoneByLeague* b = GetNextMilestone(user_point); b->league_point != a->league_point) {
    t = static_cast<float>(user_point - a->league_point) / static_cast<float>(b->league_point - a->league_point);
  }
  const auto pattern = static_cast<size_t>(CalculPattern(a));
  // Returns the origin when the line is not set or has fewer than two points, which also protects
  // `AlongPolyline` from an empty list.
  if (pattern >= _line_sources.size() || _line_sources[pattern].collider.size() < 2) return {};
  const std::vector<Vector2f>& points = _line_sources[pattern].collider;
  Vector2f at = AlongPolyline(points, t * Length(points));
  if (pattern % 2 == 0) at.x = -at.x;  // the even patterns mirror the drawn lines
  return at;
}

Vector2f MilestoneManager_Client::GetMarkerContentPoint(int32_t user_point) const {
  const int32_t point = std::min(user_point, last_milestone_league_point);
  Vector2f at = GetUserPosition(point);
  const float step = _line_sources.empty() ? 0.0f : _line_sources.front().img_blue_line_height;
  // `GetUserPosition` is relative to one row's line, so a line height is added per threshold
  // reached: 2 reached at height 100 add 200.
  at.y += step * static_cast<float>(GetPointLineIndex(point));
  return at;
}

float MilestoneManager_Client::GetScroolMoveHeight(int32_t view_page_index, int32_t user_point, float button_y) const {
  const float height = GetMarkerContentPoint(user_point).y - button_y;
  // Offsets below 40, negative ones included, are dropped on the page before the last.
  if (height < 40.0f && view_page_index == last_page_index - 1) return 0.0f;
  return height;
}

// With thresholds 100, 200, 300, 400, going from 150 to 250 gives 100, 200, 300: the row already
// reached, those passed and the next one ahead. `out` is not cleared.
void MilestoneManager_Client::GetNodeMilestones(int32_t prev_user_point, int32_t cur_user_point, Rows& out) const {
  const RefMilestoneByLeague* base = nullptr;
  for (const auto* row : _list_ref_milestone) {
    if (row->league_point > prev_user_point) out.push_back(row);
    else base = row;
    if (cur_user_point < row->league_point) break;
  }
  // Null when the previous points were below the first threshold, so the reader of `out` must
  // check its first entry.
  out.insert(out.begin(), base);
}

// True only for a row that was ahead at the last `InitFutureMilestoneReward` and has been reached
// since. The standing must therefore be newer than the one used there; with the same one nothing
// passes.
bool MilestoneManager_Client::Reachable(const RefMilestoneByLeague& row, const MilestoneStanding& standing) const {
  const int32_t t = row.league_point;
  return t <= standing.total_best && _dic_future_milestone_reward.contains(t) &&
         (!row.reset_by_season || t <= standing.season_best);
}

void MilestoneManager_Client::InitCanGetReactivationMilestone() { InitCanGetReactivationMilestone(PlayerStanding()); }

void MilestoneManager_Client::InitCanGetReactivationMilestone(const MilestoneStanding& standing) {
  // Leaves the earlier claim list and the badge untouched when the group shows no timer.
  if (!standing.group_shows_timer.value_or(false)) return;
  _dic_can_get_milestone.clear();
  for (const auto* row : _list_ref_milestone) {
    if (!row->reset_by_season || row->league_point > standing.season_best) continue;
    // Without a `claimed` callback each reached season row counts as unclaimed.
    if (standing.claimed && standing.claimed(row->league_point)) continue;
    _dic_can_get_milestone[row->league_point] = true;
  }
  if (update_badge_) update_badge_();
}

void MilestoneManager_Client::InitFutureMilestoneReward(const MilestoneStanding& standing) {
  _dic_future_milestone_reward.clear();
  for (const auto* row : _list_ref_milestone) {
    // With a season best of 50 and a total best of 300, a row at 200 is still ahead if it resets
    // by season, but not otherwise.
    const int32_t best = row->reset_by_season ? standing.season_best : standing.total_best;
    if (row->league_point > best) _dic_future_milestone_reward[row->league_point] = row;
  }
}

void MilestoneManager_Client::OnSaveComplteMilestoneInfoWhenChangeSeason() {
  OnSaveComplteMilestoneInfoWhenChangeSeason(PlayerStanding());
}

// The standing must still carry the best of the season that is ending; once that value is reset,
// the reached rows can no longer be told.
void MilestoneManager_Client::OnSaveComplteMilestoneInfoWhenChangeSeason(const MilestoneStanding& standing) {
  _dic_prev_season_complete_milestone.clear();
  for (const auto* row : _list_ref_milestone) {
    if (row->reset_by_season && row->league_point <= standing.season_best) {
      _dic_prev_season_complete_milestone[row->league_point] = true;
    }
  }
}
