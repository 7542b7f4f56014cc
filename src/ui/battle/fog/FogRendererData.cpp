/*
 * Turns the match's fog into a texture's alpha values and an overlay mesh for a view grid that can
 * extend beyond the match grid. Start copies the fog and collects the reveals that cross the
 * match's edge, then posts the build; DoAsync computes on the worker and OnComplete reports the
 * result. Two flags track a build: _in_worker, guarded by the mutex, lasts until the computation
 * ends, and _posted lasts until OnComplete. Snapshots, flags and buffers must not change while the
 * worker may read them, so Init waits and RefreshBotData postpones itself.
 */
#include "ui/battle/fog/FogRendererData.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

#include "actors/BaseActor.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "ui/battle/views/ViewBuild.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/util/Util.h"
#include "match/territory/DominationCell.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/match/RefMatchMap.h"

namespace {

constexpr int32_t kTeam3v3MatchType = 12;

// Smallest power of two not below `count`: 100 gives 128, 64 stays 64, and 0 gives 1.
int TextureSide(int count) {
  int size = 1;
  while (size < count) size *= 2;
  return size;
}

// Sight-line memo keys are unique for coordinates 0..99 only.
bool FitsMemoKey(int v) { return v >= 0 && v <= 99; }

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

// The eight neighbours of a cell; with the cell itself they make the nine values buildPixelData
// averages.
const IntVector2 FogRendererData::_smooth_offests[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                                        {-1, 0},  {-1, 1}, {0, 1},  {1, 1}};

FogRendererData::FogRendererData() = default;

// The worker uses this object's members, so destruction waits until it has left them.
FogRendererData::~FogRendererData() { WaitForWorker(); }

void FogRendererData::WaitForWorker() {
  std::unique_lock lock(_worker_mutex);
  // Wakes every 10 ms as well as on the signal, because a job service that has gone will never
  // send one.
  while (!_worker_done.wait_for(lock, std::chrono::milliseconds(10), [this] { return !_in_worker; })) {
    // A service torn down on this thread never runs what it still held.
    if (AsyncJobManager::instance() == nullptr) {
      _in_worker = false;
      _posted = false;
    }
  }
}

void FogRendererData::WaitForBuild() {
  WaitForWorker();
  // The completion of a build posted before this is still to come.
  if (_posted) _drop_next_result = true;
}

void FogRendererData::Init(int offset_x, int offset_y, int count_x, int count_y, const MatchFog& match_fog,
                           CompleteCallback complete_callback) {
  // Must come first: a running build reads the sizes, maps and buffers replaced below.
  WaitForBuild();
  _offset_x = offset_x;
  _offset_y = offset_y;
  _count_x = std::max(count_x, 0);
  _count_y = std::max(count_y, 0);
  _match_fog = &match_fog;
  _local_team = match_fog.player_data.team_type;
  _fog_data_count_x = match_fog.grid_count_x;
  _fog_data_count_y = match_fog.grid_count_y;
  _size_x = static_cast<float>(match_fog.grid_size.x);
  _size_y = static_cast<float>(match_fog.grid_size.y);

  const int side = std::max(TextureSide(_count_x), TextureSide(_count_y));
  // The texture is square with a power-of-two side, and the UV extents tell how much of it is
  // used: 100 columns in a side of 128 give 0.78125.
  _texture_size_x = _texture_size_y = side;
  _texture_uv_width = static_cast<float>(_count_x) / static_cast<float>(side);
  _texture_uv_height = static_cast<float>(_count_y) / static_cast<float>(side);
  Util::ValidateBuffer(_pixels, side * side);
  Util::ValidateBuffer(_fog_data, _count_x * _count_y);

  const MatchManager* match = MatchManager::instance();
  _mirror = match != nullptr && match->mirror();
  RefreshBothsight();
  _bot_data_pending = false;
  _ref_map = match_fog.ref_map;
  // These maps are pointed to, not copied, and the worker reads them later, so `match_fog` has to
  // outlive every build.
  _obstacles = &match_fog.obstacles;
  _layer_map = &match_fog.layer_map;
  _incline_map = &match_fog.incline_map;
  const int cells = _fog_data_count_x * _fog_data_count_y;
  Util::ValidateBuffer(_fog_data_source, cells);
  Util::ValidateBuffer(_fog_data_source_opponent, cells);
  _complete_callback = std::move(complete_callback);
}

void FogRendererData::RefreshBothsight() {
  const MatchManager* m = MatchManager::instance();
  _is_both_sight = m != nullptr && (m->is_replay() || m->is_rookie_battle() || m->is_3v3_map_style() ||
                                    !m->render_fog() || m->match_type() == kTeam3v3MatchType);
}

void FogRendererData::RefreshBotData() {
  // The worker reads _is_both_sight during a build, so the change is noted and the next Start
  // applies it.
  if (_posted) {
    _bot_data_pending = true;
    return;
  }
  const bool was_both_sight = _is_both_sight;
  RefreshBothsight();
  if (!was_both_sight && _is_both_sight && _match_fog != nullptr) {
    CopySnapshot(_match_fog->opponent_data.fog_data, _fog_data_source_opponent);
  }
}

void FogRendererData::setBuffer(std::vector<engine::UIVertex>* verts, std::vector<int>* indices) {
  _mesh_verts = verts;
  _mesh_indices = indices;
}

void FogRendererData::CopySnapshot(const std::vector<uint8_t>& source, std::vector<uint8_t>& target) const {
  // Copies the shorter of the two lengths; a short source leaves the rest of the target as it was.
  const size_t n = std::min(source.size(), target.size());
  std::copy_n(source.begin(), n, target.begin());
}

// Call it only when no build is posted: it overwrites the snapshots and the outbound list that the
// worker reads.
void FogRendererData::Start() {
  if (_match_fog == nullptr) return;
  if (_bot_data_pending) {
    _bot_data_pending = false;
    RefreshBotData();
  }
  // The worker gets a copy, so the match can go on changing its fog during the build.
  CopySnapshot(_match_fog->player_data.fog_data, _fog_data_source);
  if (_is_both_sight) CopySnapshot(_match_fog->opponent_data.fog_data, _fog_data_source_opponent);
  buildOutboundList();
  _posted = true;
  {
    // Set before posting. A fast worker could otherwise clear the flag before it was set, and
    // WaitForWorker would wait for a build already done.
    std::lock_guard lock(_worker_mutex);
    _in_worker = true;
  }
  PostViewBuild(*this);
}

// Runs in Start and not on the worker because it walks live actors and the match's reveal map.
void FogRendererData::buildOutboundList() {
  _outbound_list.clear();
  const Field* field = Field::instance();
  if (field != nullptr) {
    // The records the last fog rebuild left; reading them changes nothing.
    for (const BaseActor* actor : field->GetActorList(_local_team)) {
      AddOutbound(actor->last_fog_reveal_data().bound, actor->last_fog_reveal_data().check_obstacle_visible);
    }
    if (_is_both_sight) {
      for (const BaseActor* actor : field->GetOpponentActorList(_local_team)) {
        AddOutbound(actor->last_fog_reveal_data().bound, actor->last_fog_reveal_data().check_obstacle_visible);
      }
    }
  }
  // Timed reveals of the local team's sight (filter -1 or its own team), or
  // of every team when both sides are shown.
  for (const auto& [key, reveal] : _match_fog->instance_reveal_map) {
    const bool applies =
        _is_both_sight || reveal->team_type_filter == -1 || reveal->team_type_filter == _local_team;
    if (applies) AddOutbound(reveal->bound, reveal->check_obstacle_visible);
  }
}

void FogRendererData::AddOutbound(IntVector4 bound, bool check_visible) {
  if (checkOutbound(bound)) _outbound_list.push_back({bound, check_visible});
}

// The bounds include their last cell: on a grid 100 wide, z = 99 is inside and z = 100 crosses the
// edge. Reveals wholly inside are left out, since the snapshot already holds their effect.
bool FogRendererData::checkOutbound(const IntVector4& b) const {
  return b.x < 0 || b.y < 0 || b.z >= _fog_data_count_x || b.w >= _fog_data_count_y;
}

void FogRendererData::DoAsync() {
  // Stays false if a step throws, so OnComplete reports failure. The exceptions are caught below
  // because _in_worker must be cleared on every path.
  _result = false;
  try {
    buildFogDataFromSource();
    revealOutBounds();
    buildPixelData();
    if (_mesh_verts != nullptr && _mesh_indices != nullptr) buildFogMesh(*_mesh_verts, *_mesh_indices);
    _result = true;
  } catch (const std::exception& e) {
    engine::LogError("fog build failed : {}", e.what());
  } catch (...) {
    engine::LogError("fog build failed");
  }
  {
    std::lock_guard lock(_worker_mutex);
    _in_worker = false;
  }
  _worker_done.notify_all();
}

// True means a completion is still to come and the object now deletes itself there, so the caller
// must let go of it and it must have been made with `new`. False means the caller still owns it.
bool FogRendererData::AbandonToPendingBuild() {
  WaitForWorker();
  if (!_posted) return false;
  _complete_callback = nullptr;
  _mesh_verts = nullptr;
  _mesh_indices = nullptr;
  _delete_on_complete = true;
  return true;
}

void FogRendererData::OnComplete() {
  // Cleared before the callback runs, so the callback may start the next build.
  _posted = false;
  if (_delete_on_complete) {
    delete this;
    // Nothing may touch a member after the delete.
    return;
  }
  bool result = _result;
  if (_drop_next_result) {
    _drop_next_result = false;
    // A build overtaken by WaitForBuild still calls back, but as a failure, so its outdated output
    // isn't taken for the new setup's.
    result = false;
  }
  if (_complete_callback) _complete_callback(result);
}

bool FogRendererData::DoCoroutine() {
  // Never run as a routine; as one it would wait a frame and end.
  return _coroutine_steps++ == 0;
}

// Places the match grid inside the view grid at the offset; view cells around it stay hidden.
void FogRendererData::buildFogDataFromSource() {
  std::fill_n(_fog_data.begin(), static_cast<size_t>(_count_x) * static_cast<size_t>(_count_y), kHidden);
  // Judged by the match's own cells, not the margin. When it stays true, buildFogMesh leaves the
  // mesh empty.
  _all_revealed = true;
  for (int i = 0; i < _fog_data_count_x; ++i) {
    for (int j = 0; j < _fog_data_count_y; ++j) {
      // Mirroring turns the grid by half a turn, reversing both axes: on 100 columns, column 0
      // reads column 99.
      const int si = _mirror ? _fog_data_count_x - 1 - i : i;
      const int sj = _mirror ? _fog_data_count_y - 1 - j : j;
      const size_t s = static_cast<size_t>(si) + static_cast<size_t>(_fog_data_count_x) * static_cast<size_t>(sj);
      const int vx = _offset_x + i, vy = _offset_y + j;
      if (!IsInBound(vx, vy)) continue;
      uint8_t& v = _fog_data[Index(vx, vy)];
      if (_is_both_sight) {
        // With both sides shown, a cell that either side has not fully hidden counts as revealed,
        // and in-between values are lost; the one-sided case keeps them.
        v = (_fog_data_source[s] != kHidden || _fog_data_source_opponent[s] != kHidden) ? 0 : kHidden;
      } else {
        v = _fog_data_source[s];
      }
      if (v != 0) _all_revealed = false;
    }
  }
}

void FogRendererData::revealOutBounds() {
  for (const OutboundData& o : _outbound_list) RevealOutbound(o.bound, o.check_visible);
}

// Reveals the view cells beyond the match's edge that lie in the ellipse inscribed in `bound`,
// which is in match cells with its last cell included.
void FogRendererData::RevealOutbound(const IntVector4& bound, bool check_visible) {
  const int bx = bound.x, by = bound.y, ex = bound.z, ey = bound.w;
  const double cx = (bx + ex) * 0.5, cy = (by + ey) * 0.5;
  const double hx = (ex - bx) * 0.5, hy = (ey - by) * 0.5;
  for (int x = bx; x <= ex; ++x) {
    for (int y = by; y <= ey; ++y) {
      if (x >= 0 && y >= 0 && x < _fog_data_count_x && y < _fog_data_count_y) continue;
      double dx = std::abs(x - cx);
      // Measures to the cell's near side, not its centre. For x from -4 to 4 the half width is 4,
      // so the end cell gives 3.5 / 4 = 0.875 and is revealed on the middle row; with the same in
      // y, the corner gives about 1.53 and stays hidden.
      if (dx > 0.5) dx -= 0.5;
      dx /= hx;
      double dy = std::abs(y - cy);
      if (dy > 0.5) dy -= 0.5;
      dy /= hy;
      // A strip one cell wide divides 0 by 0: not greater than 1, so revealed.
      if (dx * dx + dy * dy > 1.0) continue;
      const int mx = _mirror ? _fog_data_count_x - 1 - x : x;
      const int my = _mirror ? _fog_data_count_y - 1 - y : y;
      const int vx = mx + _offset_x, vy = my + _offset_y;
      // The view grid's outer ring stays hidden because the fog mesh uses it as its border.
      if (vx <= 0 || vx >= _count_x - 1 || vy <= 0 || vy >= _count_y - 1) continue;
      uint8_t& v = _fog_data[Index(vx, vy)];
      if (v == 0) continue;
      // Comes last as the costliest test. It takes the unmirrored x and y, since the layer,
      // obstacle and incline maps are in the match's own orientation.
      if (check_visible && !checkVisible(_offset_x + static_cast<int>(std::trunc(cx)),
                                         _offset_y + static_cast<int>(std::trunc(cy)), _offset_x + x,
                                         _offset_y + y)) {
        continue;
      }
      v = 0;
    }
  }
}

bool FogRendererData::checkVisible(int begin_x, int begin_y, int end_x, int end_y) {
  PixelSightLineMemo* memo = _ref_map != nullptr ? &_ref_map->fog_obstacle_visible_cache_for_pixel : nullptr;
  // A line whose key would collide with another's is computed, never filed.
  if (memo == nullptr || !FitsMemoKey(begin_x) || !FitsMemoKey(begin_y) || !FitsMemoKey(end_x) ||
      !FitsMemoKey(end_y)) {
    return checkVisibleLine(begin_x, begin_y, end_x, end_y);
  }
  // The memo belongs to the map record, so a line computed in one build is reused by later ones.
  const int32_t key = PixelSightLineMemo::MakeKey(begin_x, begin_y, end_x, end_y);
  if (std::optional<bool> known = memo->Find(key)) {
    ++_memo_hits;
    return *known;
  }
  const bool clear = checkVisibleLine(begin_x, begin_y, end_x, end_y);
  memo->Add(key, clear);
  return clear;
}

// Walks the cells from begin to end, both included, stepping along the longer axis and adding a
// side step when the error reaches the length. From (0,0) to (4,2) it visits (1,1), (2,1) and
// (3,2) on the way.
bool FogRendererData::checkVisibleLine(int begin_x, int begin_y, int end_x, int end_y) const {
  if (!IsInBound(begin_x, begin_y)) return false;
  const int layer0 = getLayer(begin_x, begin_y);
  const DominationCell* incline0 = getIncline(begin_x, begin_y);
  const int dx = end_x - begin_x, dy = end_y - begin_y;
  const bool long_x = std::abs(dx) > std::abs(dy);
  const int n = long_x ? std::abs(dx) : std::abs(dy);
  const int shorter = long_x ? std::abs(dy) : std::abs(dx);
  int error = n / 2;
  int x = begin_x, y = begin_y;
  bool passed_obstacle = false;
  for (int i = 0; i <= n; ++i) {
    if (!IsInBound(x, y)) return false;
    const bool obstacle = getObstacle(x, y) != 0;
    // Sight reaches into an obstacle but not out of it: over clear, obstacle, obstacle, clear,
    // both obstacle cells are seen and the last cell is not.
    if (!obstacle && passed_obstacle) return false;
    const int layer = getLayer(x, y);
    // Higher ground blocks the line unless the starting cell has an incline whose layer2 reaches
    // that height.
    if (layer > layer0 && (incline0 == nullptr || incline0->layer2 < layer)) return false;
    passed_obstacle = passed_obstacle || obstacle;
    error += shorter;
    if (long_x) {
      x += Sign(dx);
    } else {
      y += Sign(dy);
    }
    // `n > 0` matters when begin and end are the same cell: there error and n are both 0 and no
    // side step is due.
    if (error >= n && n > 0) {
      error -= n;
      if (long_x) {
        y += Sign(dy);
      } else {
        x += Sign(dx);
      }
    }
  }
  return true;
}

bool FogRendererData::IsInMatch(int x, int y) const {
  return x >= _offset_x && x < _offset_x + _fog_data_count_x && y >= _offset_y && y < _offset_y + _fog_data_count_y;
}

int FogRendererData::getLayer(int x, int y) const {
  // Cells outside the match count as layer 0, and getObstacle finds none there, so the margin
  // itself doesn't block a line that starts on layer 0 or above.
  if (!IsInMatch(x, y) || _layer_map == nullptr) return 0;
  const size_t c = static_cast<size_t>(x - _offset_x) +
                   static_cast<size_t>(_fog_data_count_x) * static_cast<size_t>(y - _offset_y);
  return c < _layer_map->size() ? (*_layer_map)[c] : 0;
}

uint8_t FogRendererData::getObstacle(int x, int y) const {
  if (!IsInMatch(x, y) || _obstacles == nullptr) return 0;
  const size_t c = static_cast<size_t>(x - _offset_x) +
                   static_cast<size_t>(_fog_data_count_x) * static_cast<size_t>(y - _offset_y);
  return c < _obstacles->size() ? (*_obstacles)[c] : 0;
}

const DominationCell* FogRendererData::getIncline(int x, int y) const {
  if (!IsInMatch(x, y) || _incline_map == nullptr) return nullptr;
  const size_t c = static_cast<size_t>(x - _offset_x) +
                   static_cast<size_t>(_fog_data_count_x) * static_cast<size_t>(y - _offset_y);
  return c < _incline_map->size() ? (*_incline_map)[c] : nullptr;
}

void FogRendererData::buildPixelData() {
  for (int x = 0; x < _count_x; ++x) {
    for (int y = 0; y < _count_y; ++y) {
      int v = _fog_data[Index(x, y)];
      int sum = 0;
      bool near_revealed = v == 0;
      for (const IntVector2& o : _smooth_offests) {
        const int nx = x + o.x, ny = y + o.y;
        // Neighbours beyond the view grid count as hidden, so the fog doesn't thin out at the
        // border.
        const int n = IsInBound(nx, ny) ? _fog_data[Index(nx, ny)] : kHidden;
        if (n == 0 && IsInBound(nx, ny)) near_revealed = true;
        sum += n;
      }
      // Only revealed cells and those touching one are averaged, which softens the edge and leaves
      // deep fog as it is. A revealed cell with three neighbours at 15 and the rest at 0 becomes
      // 45 / 9 = 5.
      if (near_revealed) v = (v + sum) / 9;
      // Alpha runs against the fog: 0 gives 255, 5 gives 170 and 15 gives 0. The row stride is the
      // texture's side, not _count_x, because the texture may be wider than the grid.
      _pixels[static_cast<size_t>(x) + static_cast<size_t>(_texture_size_x) * static_cast<size_t>(y)].a =
          static_cast<uint8_t>(255 - v * 255 / 15);
    }
  }
}
