/*
 * Keeps what each of two teams can see as per-cell masks, rebuilt from scratch by buildFogData()
 * out of the actors' reveals and the timed ones. Init() must run first: it copies the field's
 * grid, obstacles and layers, and until then the visibility queries answer false and
 * createInstanceReveal() does nothing. Timed reveals sit in a map under a key made from their
 * creator, and their map nodes and objects are reused once they end.
 */
#include "match/fog/MatchFog.h"

#include <algorithm>
#include <array>
#include <limits>

#include "actors/BaseActor.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "match/territory/DominationData.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/match/RefMatchMap.h"

namespace {

template <class T>
void GrowTo(std::vector<T>& v, size_t n) {
  // Never shrinks, so after a larger field the vectors can hold more cells than the current grid
  // uses.
  if (v.size() < n) v.resize(n);
}

bool IsTeamMatch() {
  MatchManager* m = MatchManager::instance();
  return m != nullptr && m->match_type() == Const::MatchType_TeamMatch3v3;
}

}  // namespace

MatchFog::~MatchFog() { ReleaseInstanceReveals(); }

// Map nodes and reveals for `reveals` reveals alive at once, made ahead so
// that a peak of reveals (every fighter of a battle revealed by its hits)
// does not allocate in the frames of the fight. The nodes are made in the
// map and taken out again at once, under keys no reveal uses, so the map's
// content is untouched.
void MatchFog::ReserveRevealRoom(size_t reveals) {
  // Live entries count too, because each gives its node back to the spares when it ends.
  const size_t held = instance_reveal_map.size() + _spare_reveal_nodes.size();
  if (held >= reveals) return;
  // Grown a step ahead, so that the actors spawned one by one in a match's
  // frames do not each add a node there.
  const size_t spares = _spare_reveal_nodes.size() + (reveals - held) + kUsualReveals;
  if (_spare_reveal_nodes.capacity() < spares) _spare_reveal_nodes.reserve(spares);
  // Starts at the lowest possible key and steps past any key already present, since emplace() then
  // makes no node.
  for (int32_t key = std::numeric_limits<int32_t>::min(); _spare_reveal_nodes.size() < spares; ++key) {
    auto [it, made] = instance_reveal_map.emplace(key, nullptr);
    if (made) _spare_reveal_nodes.push_back(instance_reveal_map.extract(it));
  }
  // The pool of reveals holds as many free ones as there are spare nodes.
  size_t free = 0;
  instance_reveal_cache.ForEachFree([&free](MatchFog_InstanceReveal*) { ++free; });
  std::vector<MatchFog_InstanceReveal*> made;
  while (free + made.size() < _spare_reveal_nodes.size()) made.push_back(instance_reveal_cache.Pop());
  for (MatchFog_InstanceReveal* r : made) instance_reveal_cache.Push(r);
}

void MatchFog::ReleaseInstanceReveals() {
  while (!instance_reveal_map.empty()) {
    // The pointer goes to the pool before its node leaves the map; the spare node still holds the
    // old pointer.
    instance_reveal_cache.Push(instance_reveal_map.begin()->second);
    _spare_reveal_nodes.push_back(instance_reveal_map.extract(instance_reveal_map.begin()));
  }
}

void MatchFog::Init(const DominationData& domination, int32_t player_team) {
  ReserveRevealRoom(kUsualReveals);
  ref_map = domination.ref_map();
  grid_pos = domination.field_begin();
  grid_size = domination.size();
  grid_count_x = domination.count_x();
  grid_count_y = domination.count_y();
  const size_t cells = static_cast<size_t>(grid_count_x) * static_cast<size_t>(grid_count_y);
  GrowTo(obstacles, cells);
  GrowTo(obstacles_for_pick_unit, cells);
  GrowTo(layer_map, cells);
  GrowTo(incline_map, cells);
  if (ref_map != nullptr) {
    // The map's sight-line memos are sized here, outside the frames.
    ref_map->fog_obstacle_visible_cache.Size(grid_count_x, grid_count_y);
    ref_map->fog_obstacle_visible_cache_for_pick_unit.Size(grid_count_x, grid_count_y);
  }
  // GrowTo() leaves old cells as they were, so the previous match's marks are cleared here. The
  // layer and incline maps need no clearing, as the loop below writes every cell of the grid.
  std::fill(obstacles.begin(), obstacles.end(), 0);
  std::fill(obstacles_for_pick_unit.begin(), obstacles_for_pick_unit.end(), 0);
  if (ref_map != nullptr) {
    for (const auto& row : ref_map->obstacles) {
      if (row == nullptr) continue;
      // Both ends are inclusive and clipped to the field: a row from -2 to 3 marks columns 0 to 3.
      // Unclipped, makeKey() would return -1 and the cast would turn it into a huge index.
      for (int32_t x = std::max(row->begin_x, 0); x <= std::min(row->end_x, grid_count_x - 1); ++x) {
        for (int32_t y = std::max(row->begin_y, 0); y <= std::min(row->end_y, grid_count_y - 1); ++y) {
          const auto i = static_cast<size_t>(makeKey(x, y));
          // Sight and stepping are marked separately. Overlapping rows add up, since no row clears
          // a mark set by another.
          if (!row->can_see) obstacles[i] = 1;
          if (!row->can_step) obstacles_for_pick_unit[i] = 1;
        }
      }
    }
  }
  for (int32_t x = 0; x < grid_count_x; ++x) {
    for (int32_t y = 0; y < grid_count_y; ++y) {
      const DominationCell* c = domination.GetCell(x, y);
      const auto i = static_cast<size_t>(makeKey(x, y));
      layer_map[i] = c != nullptr ? c->layer : 0;
      // Stores a pointer to the cell, not a copy, so the domination data must outlive its use
      // here.
      incline_map[i] = c != nullptr && c->incline ? c : nullptr;
    }
  }
  // Comes after the loops above because it takes the finished obstacles and layers.
  sight_blockers.Build(grid_count_x, grid_count_y, obstacles, layer_map);
  engine::Log("setup player fog team type : {0}", player_team);
  _player_team = player_team;
  player_data.Setup(*this, player_team);
  opponent_data.Setup(*this, player_team == 0 ? 1 : 0);
  // The last match's timed reveals must not leak into this one (clients
  // would start from different reveals).
  ReleaseInstanceReveals();
  revision = 1;
  _is_init = true;
}

// Gives null for a team that is neither side, and each caller decides what that means;
// getPlayerData() falls back to the player's side instead.
const MatchFog_Player* MatchFog::MasksOf(int32_t team) const {
  if (team == player_data.team_type) return &player_data;
  if (team == opponent_data.team_type) return &opponent_data;
  return nullptr;
}

MatchFog_Player& MatchFog::getPlayerData(int32_t team) {
  if (team == opponent_data.team_type) return opponent_data;
  return player_data;
}

const MatchFog_Player& MatchFog::getPlayerData(int32_t team) const {
  // The other overload only picks a member and changes nothing, so the cast lets both share one
  // rule.
  return const_cast<MatchFog*>(this)->getPlayerData(team);
}

const std::vector<BaseActor*>* MatchFog::TeamActors(int32_t team) const {
  Field* field = Field::instance();
  return field != nullptr ? &field->GetActorList(team) : nullptr;
}

void MatchFog::buildFogData() {
  const int32_t now = FrameTime::frame;
  for (auto it = instance_reveal_map.begin(); it != instance_reveal_map.end();) {
    // The end frame itself is excluded: a reveal ending at frame 120 still counts in a rebuild at
    // 119 and is dropped at 120. Dropping comes before the rebuilds, so neither team sees an ended
    // reveal.
    if (it->second->end_frame <= now) {
      instance_reveal_cache.Push(it->second);
      // The iterator moves on before its node leaves the map; afterwards it could not lead to the
      // next entry.
      _spare_reveal_nodes.push_back(instance_reveal_map.extract(it++));
    } else {
      ++it;
    }
  }
  RebuildTeam(player_data);
  RebuildTeam(opponent_data);
  ++revision;
}

// Starts from cleared masks, so cells seen only by an actor that has left or moved are hidden
// again.
void MatchFog::RebuildTeam(MatchFog_Player& data) {
  data.ClearForRebuild();
  if (const std::vector<BaseActor*>* actors = TeamActors(data.team_type)) {
    for (BaseActor* actor : *actors) {
      if (actor != nullptr) RevealActor(data, actor->fog_reveal_data());
    }
  }
  for (const auto& [key, reveal] : instance_reveal_map) {
    // A filter of -1 applies the reveal to both teams.
    if (reveal->team_type_filter == -1 || reveal->team_type_filter == data.team_type) {
      data.RevealHidden(MatchFog_Player::Mask::kSight, reveal->bound, reveal->check_obstacle_visible);
    }
  }
}

void MatchFog::RevealActor(MatchFog_Player& data, const MatchFog_Reveal& reveal) {
  using Mask = MatchFog_Player::Mask;
  // An all-zero bound means no reveal of that kind, as makeBound() returns for radius 0. Only the
  // sight reveal can ask for the obstacle check; the building and unit reveals pass false.
  if (!reveal.bound.isZero()) data.RevealHidden(Mask::kSight, reveal.bound, reveal.check_obstacle_visible);
  if (!reveal.bound_for_build.isZero()) data.RevealHidden(Mask::kBuilding, reveal.bound_for_build, false);
  if (!reveal.bound_for_unit.isZero()) data.RevealHidden(Mask::kUnit, reveal.bound_for_unit, false);
}

IntVector2 MatchFog::makeGridPos(RVO::Vector2 pos) const {
  // Guards the divisions below against a grid without a cell size.
  if (grid_size.x.value == 0 || grid_size.y.value == 0) return IntVector2::zero;
  // Both values carry the same fixed-point scale, so it cancels out: an offset of 25 with cells of
  // 10 gives cell 2.
  return {static_cast<int32_t>((pos.x.value - grid_pos.x.value) / grid_size.x.value),
          static_cast<int32_t>((pos.y.value - grid_pos.y.value) / grid_size.y.value)};
}

// Cells are numbered row by row: on a grid 50 wide, (3, 2) becomes 3 + 2 * 50 = 103. Outside the
// grid the key is -1, so callers check bounds before using it as an index.
int32_t MatchFog::makeKey(int32_t x, int32_t y) const { return IsInBound(x, y) ? x + y * grid_count_x : -1; }

int32_t MatchFog::makeKey(RVO::Vector2 pos) const {
  const IntVector2 c = makeGridPos(pos);
  return makeKey(c.x, c.y);
}

IntVector4 MatchFog::makeBound(RVO::Vector2 pos, IntFloat radius) const {
  if (radius.value == 0) return IntVector4::zero;
  // The radius counts cells, not field units, and loses its fraction: 2.5 at cell (10, 10) gives
  // the box 8..12 on both axes. The box is not clipped to the field here.
  const auto r = static_cast<int32_t>(radius.value / IntFloat::precision);
  const IntVector2 c = makeGridPos(pos);
  return {c.x - r, c.y - r, c.x + r, c.y + r};
}

bool MatchFog::Mask(const std::vector<uint8_t>& mask, int32_t x, int32_t y) const {
  if (!_is_init || !IsInBound(x, y)) return false;
  const auto i = static_cast<size_t>(makeKey(x, y));
  // ALL marks a hidden cell; any other value counts as revealed.
  return i < mask.size() && mask[i] != ALL;
}

bool MatchFog::IsRevealed(int32_t team, int32_t x, int32_t y) const {
  if (!_is_init || !IsInBound(x, y)) return false;
  // Tested after the bounds, so a team match reveals every cell of the field but none outside it.
  if (IsTeamMatch()) return true;
  const MatchFog_Player* masks = MasksOf(team);
  // A team without masks sees everything here, whereas the building and unit queries answer false
  // for it.
  return masks == nullptr || Mask(masks->fog_data, x, y);
}

bool MatchFog::IsRevealed(int32_t team, RVO::Vector2 field_pos) const {
  const IntVector2 c = makeGridPos(field_pos);
  return IsRevealed(team, c.x, c.y);
}

// Has no team-match exception: the building mask decides in every match type.
bool MatchFog::IsRevealedForBuilding(int32_t team, int32_t x, int32_t y) const {
  const MatchFog_Player* masks = MasksOf(team);
  return masks != nullptr && Mask(masks->fog_data_for_building, x, y);
}

bool MatchFog::IsRevealedForBuilding(int32_t team, RVO::Vector2 field_pos) const {
  const IntVector2 c = makeGridPos(field_pos);
  return IsRevealedForBuilding(team, c.x, c.y);
}

bool MatchFog::IsRevealedForUnit(int32_t team, int32_t x, int32_t y) const {
  const MatchFog_Player* masks = MasksOf(team);
  return masks != nullptr && Mask(masks->fog_data_for_unit, x, y);
}

bool MatchFog::IsRevealedForUnit(int32_t team, RVO::Vector2 field_pos) const {
  const IntVector2 c = makeGridPos(field_pos);
  return IsRevealedForUnit(team, c.x, c.y);
}

// Works from cell to cell, so where the points lie within their cells makes no difference.
bool MatchFog::checkVisible(int32_t team, RVO::Vector2 begin, RVO::Vector2 end) const {
  if (!_is_init) return false;
  const IntVector2 b = makeGridPos(begin);
  const IntVector2 e = makeGridPos(end);
  return getPlayerData(team).checkVisible(b.x, b.y, e.x, e.y);
}

bool MatchFog::checkVisible_For_PickUnit(int32_t team, RVO::Vector2 begin, RVO::Vector2 end) const {
  if (!_is_init) return false;
  const IntVector2 b = makeGridPos(begin);
  const IntVector2 e = makeGridPos(end);
  return getPlayerData(team).checkVisible_For_PickUnit(b.x, b.y, e.x, e.y);
}

void MatchFog::createInstanceReveal(int32_t creator_team, int32_t creator_id, int32_t index, RVO::Vector2 pos,
                                    IntFloat radius, float duration, bool check_obstacle_visible, int32_t team_filter) {
  if (!_is_init) return;
  // Creator 7 of team 1 with index 3 gets 3 + 700 + 10 = 713. Keys stay distinct only while index
  // and team are each within 0..9. The same key again renews the existing reveal instead of adding
  // a second.
  const int32_t key = index + creator_id * 100 + creator_team * 10;
  auto it = instance_reveal_map.find(key);
  if (it == instance_reveal_map.end()) {
    if (_spare_reveal_nodes.empty()) {
      it = instance_reveal_map.emplace(key, nullptr).first;
    } else {
      // A node's key can be changed only while it is outside the map, so it is set before the
      // insert.
      auto node = std::move(_spare_reveal_nodes.back());
      _spare_reveal_nodes.pop_back();
      node.key() = key;
      // Drops the old pointer, whose reveal went back to the pool. Kept, it would skip the Pop()
      // below and could leave two entries sharing one reveal.
      node.mapped() = nullptr;
      it = instance_reveal_map.insert(std::move(node)).position;
    }
  }
  MatchFog_InstanceReveal*& reveal = it->second;
  if (reveal == nullptr) reveal = instance_reveal_cache.Pop();
  reveal->id = key;
  reveal->end_frame = FrameTime::FutureFrameRound(duration);
  reveal->bound = makeBound(pos, radius);
  reveal->check_obstacle_visible = check_obstacle_visible;
  reveal->team_type_filter = team_filter;
}
