#pragma once
// The background build of one territory area: the union of circles around
// the local player's actors (or the battlefield rectangle for spells), cut
// to the battlefield, grown by 5 units and drawn as a textured band 30 units
// wide along each outline.
//
// Threads: `Init`, `Start` and `OnComplete` run on the main thread, `DoAsync`
// on worker 1. `Start` reads the actors' display positions and ranges, the
// cell aspect, the render type, the band picture and the battlefield
// rectangle into the job; the worker touches only those copies and the
// job's working fields.
// The result arrays are replaced at the end of a build and read in the
// completion. Nothing here reaches the simulation.

#include <array>
#include <functional>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "foundation/jobs/AsyncJob.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Texture;
}

// The band's picture: its texture and the two texture coordinates across
// the band.
struct DominationSprite {
  const engine::Texture* texture = nullptr;
  std::array<Vector2f, 2> uv{Vector2f{0.0f, 0.0f}, Vector2f{0.0f, 1.0f}};
};

struct CircleData {
  Vector2f position;
  float radius = 0.0f;
};

class DominationRendererData : public AsyncJob {
 public:
  static constexpr int _segment = 50;
  static constexpr float _thickness = 15.0f;
  static constexpr float kGrow = 5.0f;
  static constexpr float kMergeDistance = 10.0f;
  static constexpr size_t kMinDrawnPoints = 8;

  // Stores the picture, the render type and the completion, and reads the
  // battlefield rectangle's corners in its own space.
  void Init(const DominationSprite& sprite, int render_type, std::function<void()> complete_callback);
  void Start() override;
  // The same build on the given circles, on the caller's thread (tools,
  // benchmarks and tests).
  void BuildFrom(const std::vector<CircleData>& circles);
  void DoAsync() override;
  void OnComplete() override;
  bool DoCoroutine() override { return _coroutine_steps++ == 0; }
  bool IsDone() const override { return true; }
  bool IsSuccess() const override { return true; }

  // For an owner that goes away: true when a build is posted, in which case
  // the job now belongs to that build and deletes itself on its completion
  // (the owner must release it); false when the owner may delete it.
  bool AbandonToPendingBuild();

  const std::vector<Vector3f>& verts() const { return _verts; }
  const std::vector<Vector2f>& uvs() const { return _uvs; }
  const std::vector<int>& indices() const { return _indices; }
  bool isValid() const { return !_verts.empty() && !_indices.empty(); }
  const std::vector<CircleData>& circle_list() const { return _circle_list; }
  // The cell aspect the last Start took.
  float axis_aspect() const { return _axis_aspect; }
  // Tests: the rectangle instead of the battlefield's.
  void set_field_corners(const std::array<Vector3f, 4>& corners);

 private:
  void CollectCircles();
  void TakeBuildState();
  void Build();
  void AddCircles();
  void MakeFieldRect();
  void DrawPath(const ClipperLib::Path& path);
  void DrawBand(const std::vector<Vector3f>& points);

  int _render_type = 0;
  std::vector<Vector3f> _verts;
  std::vector<Vector2f> _uvs;
  std::vector<int> _indices;
  std::vector<Vector3f> _work_verts_0;
  std::vector<Vector2f> _work_uvs_0;
  std::vector<int> _work_indices_0;
  std::array<Vector2f, 2> _sprite_uv{};
  std::function<void()> _complete_callback;
  std::array<Vector3f, 4> _field_corners{};
  ClipperLib::Clipper _clipper;
  ClipperLib::ClipperOffset _clipper_offset{2.0, 0.25};
  ClipperLib::Paths _union_paths;
  ClipperLib::Paths _clipped_paths;
  ClipperLib::Paths _final_paths;
  ClipperLib::Path _circle_path;
  ClipperLib::Path _field_rect;  // the corners as whole units
  // What the build in flight uses, copied by Start: a reset during a build
  // changes the fields above, never these.
  int _build_render_type = 0;
  std::array<Vector2f, 2> _build_sprite_uv{};
  ClipperLib::Path _build_field_rect;
  std::vector<Vector3f> _points;
  std::vector<CircleData> _circle_list;
  // Taken by Start: the lobby castle republishes the shared value, and the
  // worker must not read it while it may change.
  float _axis_aspect = 1.0f;
  int _coroutine_steps = 0;
  bool _posted = false;  // main thread
  bool _delete_on_complete = false;
};
