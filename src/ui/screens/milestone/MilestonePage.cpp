/*
 * Fills one recycled cell of the road list with the page that belongs to its index.
 * ScrollCellIndex works out the page and then sets size and background, nodes, lines, marker and
 * champion block; RefreshPage repeats this, except for the champion block, for the page already
 * shown. Because a cell may have shown another page before, each step first restores the ordinary
 * look and then applies its special cases. The points come from the owning panel and the geometry
 * from the milestone manager. The page that holds the marker reports itself to the panel, whose
 * routines wait for that.
 */
#include "ui/screens/milestone/MilestonePage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/OwnPart.h"
#include "refdata/RefDataManager.h"
#include "refdata/league/RefLeague.h"
#include "refdata/league/RefMilestoneByLeague.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "ui/screens/milestone/MainBattle_Milestone.h"
#include "ui/screens/milestone/MilestoneHooks.h"
#include "ui/screens/milestone/MilestoneKit.h"
#include "ui/screens/milestone/MilestoneRewardItem.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

using namespace MilestoneKit;

// Shared by the pages: the revision of the league record for which save_user_position was worked
// out. The position counts as valid while the revision matches and it is not (0, 0).
int MilestonePage::league_revision = -1;
Vector2f MilestonePage::save_user_position{0, 0};

namespace {
MilestoneManager_Client& Road() { return MilestoneManager_Client::instance(); }

engine::RectTransform* RectOf(engine::Component* c) {
  return c != nullptr ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}
float Y(engine::RectTransform* r) { return r != nullptr ? r->anchoredPosition().y : 0.0f; }
float H(engine::RectTransform* r) { return r != nullptr ? r->size().y : 0.0f; }
void SetHeight(engine::RectTransform* r, float h) {
  if (r != nullptr) r->SetSize({r->size().x, h});
}
void SetPos(engine::RectTransform* r, Vector2f at) {
  if (r != nullptr) r->SetAnchoredPosition(at);
}
float Distance(Vector2f a, Vector2f b) { return std::hypot(b.x - a.x, b.y - a.y); }

const RefLeague* LeagueById(int id) { return RefDataManager::GetRefData<RefLeague>(id); }
}  // namespace

void MilestonePage::RegisterMessages() {
  // A local static runs its initialiser once, so the handler is registered a single time however
  // many pages wake up.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<MilestonePage, int>("ScrollCellIndex", &MilestonePage::ScrollCellIndex);
    return true;
  }();
  (void)registered;
}

void MilestonePage::Awake() {
  RegisterMessages();
  engine::GameObject& self = *gameObject();
  rt_root = gameObject()->GetComponent<engine::RectTransform>();
  auto part = [&self](auto*& p) { p = engine::OwnPart(p, self); };
  // A reference that points outside this page is replaced by the object of the same name within
  // it, so a page does not change another page's parts.
  auto object = [&self](engine::GameObject*& o) {
    if (o != nullptr && !o->IsChildOf(self)) o = engine::FindInTree(self, o->name());
  };
  object(rt_content_root);
  part(rt_blue_line);
  object(rt_dot_line);
  part(rt_black_line);
  part(rt_back_ground);
  object(rt_milestone);
  object(rt_point);
  part(img_background);
  part(img_worldMap);
  part(rt_world_map);
  for (auto*& p : img_dot_lines) part(p);
  for (auto*& p : img_blue_lines) part(p);
  for (auto*& p : img_black_lines) part(p);
  part(milestone_source);
  for (auto*& o : icon_tiles) object(o);
  for (auto*& n : _list_milestone_item) {
    part(n);
    // The node is bound after its own reference has been resolved, so that it looks for its parts
    // in the right place.
    if (n != nullptr) n->BindParts();
  }
  part(rt_user_position);
  object(rt_league_point);
  part(txt_leauge_point);
  part(anim_league_point);
  object(tr_user_effect);
  anim_page = gameObject()->GetComponent<engine::Animator>();
  part(anim_user_point);
  part(anim_championItem);
  part(rt_champion_root);
  object(tr_champion_league);
  object(tr_effect_fire);
  object(tr_effect_arrival);
  part(txt_champion_ranking);
}

const MilestoneManager_Client::Rows* MilestonePage::Rows() const { return Road().GetMilestonesByPage(_cur_page_index); }
int MilestonePage::NodeCount() const {
  const auto* rows = Rows();
  return rows != nullptr ? static_cast<int>(rows->size()) : 0;
}
int MilestonePage::Pattern(const RefMilestoneByLeague* row) const { return Road().CalculPattern(row); }

// Falls back to the constant while the background is absent or has no height, so that heights
// derived from it do not collapse to zero.
float MilestonePage::BackgroundHeight() const { return H(rt_back_ground) > 0 ? H(rt_back_ground) : kPageHeight; }

// Prepares a cell for any page. _total_count has to be current before ScrollCellIndex turns a cell
// index into a page index. The page animator is switched off so that it does not overwrite what
// the following steps set.
void MilestonePage::SetupPage() {
  if (anim_page != nullptr) anim_page->set_enabled(false);
  _owner = MainBattle_Milestone::instance();
  _total_count = Road().milestone_page_count;
  SetShown(milestone_source, false);
  SetShown(tr_effect_arrival, false);
  SetShown(tr_effect_fire, false);
  SetShown(txt_champion_ranking, false);
}

void MilestonePage::ScrollCellIndex(int index) {
  SetupPage();
  // The list counts from the top and the road from the bottom. With 8 pages, cell 0 becomes page 7
  // and cell 7 becomes page 0.
  _cur_page_index = std::abs(index - _total_count + 1);
  if (Rows() == nullptr) {
    SetShown(gameObject(), false);
    return;
  }
  SetShown(gameObject(), true);
  CheckPageIndex();
  UpdateMilestone();
  UpdateLines();
  // The marker comes after the nodes and lines, because it is placed relative to the line pieces
  // and may hide the node root again during the tutorial.
  UpdateUserPosition();
  InitChampionLeague();
  if (_owner != nullptr) {
    // Removing first moves the page to the back of the list; adding alone would leave it at its
    // old place.
    _owner->RemoveEnabledPage(this);
    _owner->AddEnabledPage(this);
  }
}

// Redraws the same index with the panel's current values. The champion block is not set up again
// and the page keeps its place in the panel's list.
void MilestonePage::RefreshPage() {
  SetupPage();
  if (Rows() == nullptr) {
    SetShown(gameObject(), false);
    return;
  }
  CheckPageIndex();
  UpdateMilestone();
  UpdateLines();
  UpdateUserPosition();
}

void MilestonePage::CheckPageIndex() {
  const bool first = _cur_page_index == 0;
  const bool last = IsLastPage();
  SetShown(rt_world_map, first || last);
  if (img_background != nullptr && img_background->sprite() != sp_worldMaps[0]) {
    img_background->set_sprite(sp_worldMaps[0]);
    if (img_worldMap != nullptr) img_worldMap->set_sprite(sp_worldMaps[0]);
  }
  // A cell that was the last page before still has that page's own height, so the ordinary size is
  // restored first.
  if (rt_root != nullptr && (rt_root->size().x != page_sizeDelta.x || rt_root->size().y != page_sizeDelta.y)) {
    rt_root->SetSize(page_sizeDelta);
  }
  if (first && rt_world_map != nullptr) SetPos(rt_world_map, {rt_world_map->anchoredPosition().x, -407.0f});
  if (last) {
    if (rt_world_map != nullptr) SetPos(rt_world_map, {rt_world_map->anchoredPosition().x, kPageHeight});
    const int n = NodeCount();
    // The last page is as high as its nodes need: with 5 nodes, four node steps plus 550.
    if (rt_root != nullptr) rt_root->SetSize({page_sizeDelta.x, static_cast<float>(n - 1) * kNodeStep + 550.0f});
  }
  // The list places a cell by the height its layout element asks for.
  if (auto* element = gameObject()->GetComponent<engine::LayoutElement>(); element != nullptr && rt_root != nullptr) {
    element->set_preferredHeight(rt_root->size().y);
  }
  // A negative index means there is no such page. With q = 5, pages 0 to 4 keep sprite 0, page 5
  // gets background 1, and the pages above it use sprite 2 for background and map.
  const int q = Road().premiere_league_page_index;
  if (q >= 0 && _cur_page_index == q) {
    if (img_background != nullptr) img_background->set_sprite(sp_worldMaps[1]);
  } else if (q >= 0 && _cur_page_index > q) {
    if (img_background != nullptr) img_background->set_sprite(sp_worldMaps[2]);
    if (img_worldMap != nullptr) img_worldMap->set_sprite(sp_worldMaps[2]);
  }
}

void MilestonePage::UpdateMilestone() {
  for (engine::GameObject* tile : icon_tiles) SetShown(tile, false);
  const auto* rows = Rows();
  const size_t n = rows != nullptr ? rows->size() : 0;
  // Nodes without a row are hidden and also taken off the panel's list, so that no presentation
  // picks them. With 3 rows, that concerns nodes 3 and up.
  for (size_t k = n; k < _list_milestone_item.size(); ++k) {
    SetShown(_list_milestone_item[k], false);
    if (_owner != nullptr) _owner->RemoveEnabledItem(_list_milestone_item[k]);
  }
  for (size_t k = 0; k < n && k < _list_milestone_item.size(); ++k) {
    MilestoneRewardItem* item = _list_milestone_item[k];
    if (item == nullptr) continue;
    const RefMilestoneByLeague* row = (*rows)[k];
    // The league is looked up from the row's points, so a node shows the league that belongs to
    // its own place on the road.
    item->UpdateMilestoneItem(_owner, row, Road().GetRefLeagueByMilestonePoint(row->league_point));
    if (_owner != nullptr) _owner->AddEnabledItem(item);
    if (k < icon_tiles.size()) SetShown(icon_tiles[k], true);
  }
}

// Mirrors a piece by the sign of its x scale. The dotted, blue and black images share one shape
// and must turn together, or the coloured lines would leave the dotted one.
void MilestonePage::SetPieceRotation(int piece, bool mirrored) {
  engine::Image* dot = img_dot_lines[static_cast<size_t>(piece)];
  if (dot == nullptr) return;
  const float want = mirrored ? -1.0f : 1.0f;
  if (dot->transform().localScale().x == want) return;
  for (engine::Image* img : {dot, img_blue_lines[static_cast<size_t>(piece)], img_black_lines[static_cast<size_t>(piece)]}) {
    if (img == nullptr) continue;
    // The absolute value keeps the sign from flipping back and forth over repeated calls.
    const Vector3f s = img->transform().localScale();
    img->transform().SetLocalScale({want * std::fabs(s.x), s.y, s.z});
  }
}

void MilestonePage::UpdateLines() {
  const int n = NodeCount();
  for (engine::Image* dot : img_dot_lines) SetShown(dot, true);
  // Piece 0 comes up from the page below, so the bottom page has none.
  const bool above_first = _cur_page_index > 0;
  SetShown(img_dot_lines[0], above_first);
  SetShown(img_blue_lines[0], above_first);
  SetShown(img_black_lines[0], above_first);
  if (IsLastPage()) {
    // Piece i leads up to node i, so on the last page pieces from n on would lead nowhere. With 3
    // nodes, pieces 0 to 2 stay.
    for (int i = n; i < kPieces; ++i) SetShown(img_dot_lines[static_cast<size_t>(i)], false);
  }
  SelectLinePattern();
  UpdateBlackLine();
}

// A piece takes its shape from the node at its lower end: row 0 shapes piece 1, row 1 shapes piece
// 2. Piece 0 starts at the last node of the page below and uses pattern 3 if that page has no
// rows.
void MilestonePage::SelectLinePattern() {
  const auto* rows = Rows();
  if (rows == nullptr) return;
  auto apply = [this](int piece, int pattern) {
    SetPieceRotation(piece, pattern % 2 == 0);
    const MilestoneLine& line = line_sources[static_cast<size_t>(pattern)];
    engine::Image* dot = img_dot_lines[static_cast<size_t>(piece)];
    // The dotted sprite stands for all three: if it already matches, the other two are left alone.
    // The black line uses the blue line's sprite.
    if (dot != nullptr && dot->sprite() != line.img_dot_line) {
      dot->set_sprite(line.img_dot_line);
      if (auto* blue = img_blue_lines[static_cast<size_t>(piece)]) blue->set_sprite(line.img_blue_line);
      if (auto* black = img_black_lines[static_cast<size_t>(piece)]) black->set_sprite(line.img_blue_line);
    }
  };
  for (size_t i = 0; i < rows->size() && i + 1 < kPieces; ++i) apply(static_cast<int>(i) + 1, Pattern((*rows)[i]));
  if (_cur_page_index > 0) {
    const auto* below = Road().GetMilestonesByPage(_cur_page_index - 1);
    apply(0, below != nullptr && !below->empty() ? Pattern(below->back()) : 3);
  }
}

// Draws the line up to the best points. It is hidden when the best points equal the current ones,
// when the page has no range, when an ordinary page lies wholly above them, or when the last page
// has no nodes.
void MilestonePage::UpdateBlackLine() {
  if (_owner == nullptr) return;
  const int m = _owner->user_total_season_max_point();
  const MilestonePageMinMax* range = Road().dic_milestone_min_max().contains(_cur_page_index)
                                         ? &Road().dic_milestone_min_max().at(_cur_page_index)
                                         : nullptr;
  const bool last = IsLastPage();
  const int n = NodeCount();
  if (m == _owner->user_league_point() || range == nullptr || (m <= range->min_point && !last) || (last && n == 0)) {
    SetShown(rt_black_line, false);
    return;
  }
  SetShown(rt_black_line, true);
  const float page_h = last ? static_cast<float>(n - 1) * kNodeStep + kFirstNode : BackgroundHeight();
  float h = 0.0f;
  if (m < range->max_point) {
    const int span = range->max_point - range->min_point;
    // The height follows the share of the page's range. With a range of 1000 to 1500, best points
    // of 1200 and a page 900 high, the line is 360 high.
    h = span > 0 ? static_cast<float>(m - range->min_point) / static_cast<float>(span) * page_h : 0.0f;
  } else if (!last) {
    // The best points lie beyond this page, so the line runs its full height and half a unit over
    // into the next.
    h = BackgroundHeight() + 0.5f;
  } else {
    h = PieceHeight(n) - H(RectOf(img_black_lines[0])) * 0.5f;
  }
  // The last page gets this far even with best points below its range, where the share is
  // negative; the line then has height 0.
  SetHeight(rt_black_line, std::max(0.0f, h));
}

// Decides whether the marker is on this page, above it or below it. Below the page the dotted line
// remains without a blue one, above it the blue line fills the page, and on it the blue line ends
// at the marker.
void MilestonePage::UpdateUserPosition() {
  if (_owner == nullptr) return;
  int u = _owner->user_league_point();
  const MilestonePageMinMax* range = Road().GetCurPageMinMax(_cur_page_index);
  const int min = range != nullptr ? range->min_point : 0;
  const int max = range != nullptr ? range->max_point : 0;
  const RefLeague* league = LeagueById(_owner->user_league_id());
  SetShown(rt_league_point, league == nullptr || !league->view_as_rank);
  SetShown(tr_user_effect, false);
  if (rt_user_position != nullptr) rt_user_position->transform().SetLocalScale({1, 1, 1});
  // Reports this page to the panel. Its routines wait for these two fields, so each branch that
  // places the marker must call this.
  auto hold_marker = [this] {
    _owner->produce_target_page = this;
    _owner->rt_user_marker = rt_user_position != nullptr ? rt_user_position->gameObject() : nullptr;
  };
  // Zero points have a fixed place at the first node's height, and no blue line.
  if (u == 0 && min == 0) {
    SetShown(rt_user_position, true);
    SetShown(rt_dot_line, true);
    SetShown(rt_blue_line, false);
    if (txt_leauge_point != nullptr) txt_leauge_point->set_text(std::to_string(u));
    hold_marker();
    SetPos(rt_user_position, {0.0f, kFirstNode});
    const bool tutorial = MilestoneHooks::Get().tutorial_remaining && MilestoneHooks::Get().tutorial_remaining();
    // Without a stage hook, 99 counts as past the early stages, so nothing is hidden.
    const int stage = MilestoneHooks::Get().tutorial_stage ? MilestoneHooks::Get().tutorial_stage() : 99;
    if (tutorial && stage <= 6) {
      SetShown(rt_point, false);
      SetShown(rt_dot_line, false);
      SetShown(rt_milestone, false);
      SetShown(rt_user_position, false);
      for (MilestoneRewardItem* item : _list_milestone_item) {
        if (item != nullptr) SetShown(item->tr_reward, false);
      }
    }
    return;
  }
  // A marker up to one point above the page's minimum still belongs to the page below. Where one
  // page's maximum and the next one's minimum are both 1000, 1001 stays on the lower page and 1002
  // moves up, so just one of them shows the marker.
  if (_cur_page_index != 0 && u < min + 2) {
    SetShown(rt_user_position, false);
    SetShown(rt_dot_line, true);
    SetShown(rt_blue_line, false);
    SetShown(rt_league_point, false);
    return;
  }
  const bool last = IsLastPage();
  if (u >= max + 2 && !last) {
    SetShown(rt_user_position, false);
    SetShown(rt_dot_line, false);
    SetShown(rt_blue_line, true);
    SetHeight(rt_blue_line, BackgroundHeight() + 0.5f);
    SetShown(rt_league_point, false);
    return;
  }
  SetShown(rt_blue_line, true);
  SetShown(rt_dot_line, true);
  SetShown(rt_user_position, true);
  if (txt_leauge_point != nullptr) txt_leauge_point->set_text(std::to_string(u));
  // The road ends here, so points beyond the last node are treated as the last node's.
  if (last) u = std::min(u, max);
  const auto& record = UserDataManager::is_instance_created() ? UserDataManager::instance().league() : nullptr;
  const int revision = record != nullptr ? record->revision() : -1;
  Vector2f at;
  // While the record is unchanged the saved place is used again, so a refill does not have to
  // compute it anew.
  if (league_revision == revision && (save_user_position.x != 0.0f || save_user_position.y != 0.0f)) {
    at = save_user_position;
  } else {
    at = Road().GetUserPosition(u);
    const int k = Road().GetPointLineIndex(u);
    // The manager's position is relative to a line piece, so the height of that piece on this page
    // is added.
    at.y += Y(RectOf(img_dot_lines[static_cast<size_t>(std::clamp(k, 0, kPieces - 1))]));
    save_user_position = at;
  }
  league_revision = revision;
  SetPos(rt_user_position, at);
  SetHeight(rt_blue_line, at.y);
  // At the end of the road the marker is hidden but still reported below, since the panel's
  // refresh would otherwise wait for it without end.
  if (last && u >= max) SetShown(rt_user_position, false);
  hold_marker();
}

void MilestonePage::InitChampionLeague() {
  if (!IsLastPage()) {
    SetShown(rt_champion_root, false);
    return;
  }
  // Clears what an earlier use of the cell or a finished walk left visible, before the player's
  // league decides what to show.
  SetShown(tr_effect_arrival, false);
  SetShown(tr_effect_fire, false);
  SetShown(txt_champion_ranking, false);
  SetShown(tr_champion_league, false);
  if (anim_championItem != nullptr) anim_championItem->set_enabled(false);
  SetShown(rt_champion_root, true);
  const int n = NodeCount();
  // The block sits above the top node: with 5 nodes at 5 * 164 + 111 = 931.
  if (n > 0 && rt_champion_root != nullptr) SetPos(rt_champion_root, {rt_champion_root->anchoredPosition().x, static_cast<float>(n) * 164.0f + 111.0f});
  const RefLeague* league = _owner != nullptr ? LeagueById(_owner->user_league_id()) : nullptr;
  // A league shown as a rank gets the finished champion display at once, without the walk's
  // animation. A missing rank record reads as rank 0.
  if (league != nullptr && league->view_as_rank) {
    SetShown(tr_champion_league, true);
    SetShown(tr_effect_fire, true);
    SetShown(txt_champion_ranking, true);
    const auto& rank = UserDataManager::instance().league_rank();
    if (txt_champion_ranking != nullptr) txt_champion_ranking->set_text(RefLeague::GetChampionsLeaguePointString(13, rank != nullptr ? rank->rank : 0));
  }
}

// Takes the page and its nodes off the panel's lists, so that no routine works on a hidden cell. A
// page never filled has no owner yet and uses the current panel.
void MilestonePage::OnDisable() {
  MainBattle_Milestone* owner = _owner != nullptr ? _owner : MainBattle_Milestone::instance();
  if (owner == nullptr) return;
  owner->RemoveEnabledPage(this);
  for (MilestoneRewardItem* item : _list_milestone_item) owner->RemoveEnabledItem(item);
  // Cleared only if the marker is this page's own; another page may have taken it over in the
  // meantime.
  if (rt_user_position != nullptr && owner->rt_user_marker == rt_user_position->gameObject()) owner->rt_user_marker = nullptr;
}

void MilestonePage::OnBtnShowLeagueInfo() {
  const RefLeague* league = RefLeague::GetLeague(Road().last_milestone_league_point);
  if (league != nullptr && MilestoneHooks::Get().show_league_info) MilestoneHooks::Get().show_league_info(league->id, true);
}

// Finds the place of u on the curve from s to e by walking its length, so equal points cover equal
// distance however the curve bends. The result is relative to the line piece, and callers add the
// piece's height.
Vector2f MilestonePage::GetUserPosition(const RefMilestoneByLeague& s, const RefMilestoneByLeague& e, int u) const {
  const int num = u - s.league_point;
  const int den = e.league_point - s.league_point;
  float f = den != 0 ? static_cast<float>(num) / static_cast<float>(den) : 0.0f;
  // Points outside the stretch are held at its ends, and two nodes with equal points give the
  // start.
  f = std::clamp(f, 0.0f, 1.0f);
  const int p = Pattern(&s);
  const std::vector<Vector2f>& pts = line_sources[static_cast<size_t>(p)].collider;
  if (pts.empty()) return {};
  float length = 0.0f;
  for (size_t i = 1; i < pts.size(); ++i) length += Distance(pts[i - 1], pts[i]);
  const float t = f * length;
  // Starts from the last point because the loop finds no segment when t is the full length.
  Vector2f at = pts.back();
  float walked = 0.0f;
  for (size_t i = 1; i < pts.size(); ++i) {
    const float seg = Distance(pts[i - 1], pts[i]);
    // For 1025 between 1000 and 1100, f is 0.25; on a curve 200 long, t is 50. With segments of 30
    // and 170, the second is entered 20 units deep, so g is about 0.12.
    if (walked + seg > t) {
      const float g = seg > 0.0f ? (t - walked) / seg : 0.0f;
      at = pts[i - 1] + (pts[i] - pts[i - 1]) * g;
      break;
    }
    walked += seg;
  }
  // The stored points describe the unmirrored curve. Even patterns are drawn mirrored, so x
  // changes sign to stay on the line.
  if (p % 2 == 0) at.x = -at.x;
  return at;
}
