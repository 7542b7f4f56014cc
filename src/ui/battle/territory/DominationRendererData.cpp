/*
 * Computes the band mesh of one territory area as a job. Start copies the inputs and collects the
 * circles, Build joins and clips them into outlines with Clipper, and DrawPath and DrawBand turn
 * each outline into vertices, texture coordinates and indices. OnComplete then tells the owner, or
 * deletes the job if the owner has gone. TakeBuildState has to run before Build, which reads the
 * _build_ copies and not the fields that Init may change meanwhile.
 */
#include "ui/battle/territory/DominationRendererData.h"

#include <cmath>
#include <exception>

#include "actors/BaseActor.h"
#include "actors/buildings/Building.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "field/Field.h"
#include "ui/battle/views/ViewBuild.h"
#include "field/navigation/crowd/NavMesh2D_Agent.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstCodes.h"

namespace {

// A range in cells as a radius in field units, measured from the cell's
// centre: the product in fixed point, the rest in float.
float RadiusOf(IntFloat range_cells, IntFloat cell_width) {
  // Half a cell comes off because the first cell of a range is the actor's own: with cells 40
  // wide, range 1 gives 40 - 20 = 20, the edge of that cell, and range 3 gives 120 - 20 = 100.
  return static_cast<float>(range_cells * cell_width) - 0.5f * static_cast<float>(cell_width);
}

Vector3f Normalized(Vector3f v) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // A near-zero edge gives the zero vector and not a division by zero; DrawBand then gets no
  // offset from that edge.
  return len > 0.00001f ? v / len : Vector3f{};
}

// v × (0, 0, 1).
Vector3f CrossUp(Vector3f v) { return {v.y, -v.x, 0.0f}; }

float Distance(Vector3f a, Vector3f b) {
  const Vector3f d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

void DominationRendererData::Init(const DominationSprite& sprite, int render_type,
                                  std::function<void()> complete_callback) {
  _render_type = render_type;
  _sprite_uv = sprite.uv;
  _complete_callback = std::move(complete_callback);
  // Without a field rectangle the corners from before are kept.
  if (const engine::RectTransform* rt = Field::rt()) {
    const auto corners = rt->GetLocalCorners();
    for (size_t i = 0; i < 4; ++i) _field_corners[i] = corners[i];
  }
  MakeFieldRect();
}

void DominationRendererData::set_field_corners(const std::array<Vector3f, 4>& corners) {
  _field_corners = corners;
  MakeFieldRect();
}

void DominationRendererData::Start() {
  TakeBuildState();
  CollectCircles();
  // Set before the post, so that a completion arriving during the call is not overwritten. Without
  // a job service it stays false, and the owner may delete the job itself.
  _posted = AsyncJobManager::instance() != nullptr;
  PostViewBuild(*this);
}

void DominationRendererData::CollectCircles() {
  _circle_list.clear();
  const MatchManager* match = MatchManager::instance();
  const Field* field = Field::instance();
  if (match == nullptr || match->player() == nullptr || field == nullptr) return;
  // Spell areas leave with an empty list, as Build uses the field rectangle for them.
  if (_render_type != Const::DominationRenderType_Construct && _render_type != Const::DominationRenderType_Unit &&
      _render_type != Const::DominationRenderType_Camp) {
    return;
  }
  const IntFloat cell_width = BaseActor::_grid_size.x;
  for (const BaseActor* actor : field->GetActorList(match->player()->team_type())) {
    const auto* building = dynamic_cast<const Building*>(actor);
    const bool activating = building != nullptr && building->is_activating();
    if (_render_type == Const::DominationRenderType_Camp) {
      // The camp area counts the sight of units as well as buildings, leaving out only buildings
      // still activating; the other two areas count finished buildings alone.
      if (activating) continue;
      _circle_list.push_back({actor->VisualPosition(), RadiusOf(actor->sight_range(), cell_width)});
      continue;
    }
    if (building == nullptr || activating) continue;
    const IntFloat range = _render_type == Const::DominationRenderType_Construct ? actor->domination_range()
                                                                                  : actor->unit_spawn_range();
    // Without this test a zero range would give minus half a cell, and a negative radius still
    // traces a full circle on the opposite side. Radius 0 collapses the circle to a point, which
    // adds no area.
    const float radius = range > IntFloat::zero ? RadiusOf(range, cell_width) : 0.0f;
    _circle_list.push_back({actor->VisualPosition(), radius});
  }
}

void DominationRendererData::TakeBuildState() {
  _axis_aspect = static_cast<float>(Pathfind::NavMesh2D_Agent::_axis_aspect);
  _build_render_type = _render_type;
  _build_sprite_uv = _sprite_uv;
  _build_field_rect = _field_rect;
}

void DominationRendererData::BuildFrom(const std::vector<CircleData>& circles) {
  TakeBuildState();
  _circle_list = circles;
  // Called directly and not through DoAsync, so an exception reaches the caller and no completion
  // callback runs.
  Build();
}

void DominationRendererData::DoAsync() {
  try {
    Build();
  } catch (const std::exception& e) {
    // The arrays of the last good build stay.
    engine::LogError("territory build failed : {}", e.what());
  }
}

bool DominationRendererData::AbandonToPendingBuild() {
  // A service torn down on this thread has joined its workers and never
  // completes what it still held.
  if (!_posted || AsyncJobManager::instance() == nullptr) return false;
  // The callback leads back to the owner that is going away, so it must not outlive this call.
  _complete_callback = nullptr;
  _delete_on_complete = true;
  return true;
}

void DominationRendererData::OnComplete() {
  // Cleared before the callback, so a build started from inside it keeps its own flag.
  _posted = false;
  if (_delete_on_complete) {
    // No member may be touched after this, hence the immediate return.
    delete this;
    return;
  }
  if (_complete_callback) _complete_callback();
}

void DominationRendererData::MakeFieldRect() {
  _field_rect.clear();
  for (const Vector3f& c : _field_corners) {
    // Clipper works on integers; the cast cuts towards zero, so 640.7 becomes 640 and -640.7
    // becomes -640.
    _field_rect.push_back({static_cast<ClipperLib::cInt>(c.x), static_cast<ClipperLib::cInt>(c.y)});
  }
}

void DominationRendererData::Build() {
  _work_verts_0.clear();
  _work_uvs_0.clear();
  _work_indices_0.clear();
  _union_paths.clear();
  _clipped_paths.clear();
  _final_paths.clear();
  // The offsetter keeps its paths between runs, so outlines of the last build would otherwise be
  // grown again.
  _clipper_offset.Clear();
  if (_build_render_type == Const::DominationRenderType_Spell) {
    _clipper_offset.AddPath(_build_field_rect, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
  } else {
    AddCircles();
    _clipper.Execute(ClipperLib::ctUnion, _union_paths, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    // The raw circles have to go before the second pass, where their union is the subject and the
    // field is the clip.
    _clipper.Clear();
    _clipper.AddPaths(_union_paths, ClipperLib::ptSubject, true);
    _clipper.AddPath(_build_field_rect, ClipperLib::ptClip, true);
    _clipper.Execute(ClipperLib::ctIntersection, _clipped_paths, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    _clipper_offset.AddPaths(_clipped_paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
  }
  // Shared by both branches: a field of 1000 by 600 grows by 5 on each side to 1010 by 610.
  _clipper_offset.Execute(_final_paths, kGrow);
  for (const ClipperLib::Path& path : _final_paths) DrawPath(path);
  // The results are replaced only once every outline is drawn, so an exception in the steps above
  // leaves them untouched.
  _verts = _work_verts_0;
  _uvs = _work_uvs_0;
  _indices = _work_indices_0;
}

void DominationRendererData::AddCircles() {
  _clipper.Clear();
  for (const CircleData& c : _circle_list) {
    _circle_path.clear();
    for (int k = 0; k <= _segment; ++k) {
      // Steps of 7.2 degrees start at the top of the circle, and k = 50 comes back to the start.
      // The aspect flattens y alone: radius 100 at aspect 1.25 reaches 100 sideways and 80 up.
      const float angle = static_cast<float>(k) * 3.14159265f * 2.0f / static_cast<float>(_segment);
      _circle_path.push_back({static_cast<ClipperLib::cInt>(c.radius * std::sin(angle) + c.position.x),
                              static_cast<ClipperLib::cInt>(c.radius * std::cos(angle) / _axis_aspect + c.position.y)});
    }
    _clipper.AddPath(_circle_path, ClipperLib::ptSubject, true);
  }
}

void DominationRendererData::DrawPath(const ClipperLib::Path& path) {
  // Points closer than 10 units merge into their midpoint.
  _points.clear();
  for (const ClipperLib::IntPoint& p : path) {
    const Vector3f q{static_cast<float>(p.X), static_cast<float>(p.Y), 0.0f};
    // The comparison is with the merged point, so merging can chain: x = 0, 8, 12 gives 4 after
    // the second point, and 12 is 8 away from that, which leaves a single point at 8.
    if (!_points.empty() && Distance(_points.back(), q) <= kMergeDistance) {
      _points.back() = (_points.back() + q) / 2.0f;
    } else {
      _points.push_back(q);
    }
  }
  // Small leftover outlines are dropped; the spell area is exempt because its rectangle has only
  // about four points.
  if (_build_render_type != Const::DominationRenderType_Spell && _points.size() < kMinDrawnPoints) return;
  DrawBand(_points);
}

void DominationRendererData::DrawBand(const std::vector<Vector3f>& p) {
  const int m = static_cast<int>(p.size());
  if (m == 0) return;
  // Earlier outlines already fill the lists, so the indices of this one start at b.
  const int b = static_cast<int>(_work_verts_0.size());
  for (int i = 0; i < m; ++i) {
    const Vector3f& cur = p[static_cast<size_t>(i)];
    // The outline is closed: the edge into the first point and the edge out of the last are both
    // the one from p[m-1] to p[0].
    const Vector3f e1 = i == 0 ? p[0] - p[static_cast<size_t>(m - 1)] : cur - p[static_cast<size_t>(i - 1)];
    const Vector3f e2 = i == m - 1 ? p[0] - p[static_cast<size_t>(m - 1)] : p[static_cast<size_t>(i + 1)] - cur;
    // The mean of the two edge normals is not normalized, so the offset is 15 on a straight run
    // but about 10.6 at a right angle.
    const Vector3f d = (CrossUp(Normalized(e1)) + CrossUp(Normalized(e2))) / 2.0f;
    _work_verts_0.push_back(cur + d * _thickness);
    _work_verts_0.push_back(cur - d * _thickness);
    _work_uvs_0.push_back(_build_sprite_uv[0]);
    _work_uvs_0.push_back(_build_sprite_uv[1]);
  }
  for (int i = 0; i < m; ++i) {
    const int u = b + 2 * i;
    if (i < m - 1) {
      // Two triangles join pair i to pair i + 1: with b = 0 and i = 0 they are 3, 2, 0 and 3, 0,
      // 1.
      _work_indices_0.insert(_work_indices_0.end(), {u + 3, u + 2, u, u + 3, u, u + 1});
    } else {
      // The last pair joins back to the first: with b = 0 and m = 4, u is 6 and the triangles are
      // 1, 0, 6 and 1, 6, 7.
      _work_indices_0.insert(_work_indices_0.end(), {b + 1, b, u, b + 1, u, u + 1});
    }
  }
}
