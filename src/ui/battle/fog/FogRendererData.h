#pragma once
// The background build behind the fog-of-war view. Each build turns a
// snapshot of the local player's fog into a view fog grid (the match grid
// plus screen margins, turned by half a turn for a player of team 1, with the
// margins revealed around sight that reaches past the grid), the alpha texels
// of the fog mask and the fog overlay mesh.
//
// Threads: `Init`, `RefreshBotData`, `setBuffer`, `Start` and `OnComplete`
// run on the main thread; `DoAsync` on worker 1 of the job service. `Start`
// copies everything the simulation changes (both fog grids, the reveals that
// reach past the grid); the worker reads only the job's own fields and the
// match's obstacle, layer and slope arrays, which are fixed once the match
// fog is set up. Results are read in the completion only. Nothing a build
// computes goes back into the match.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "engine/Color.h"
#include "engine/Color32.h"
#include "engine/ui/graphics/UIVertex.h"
#include "ui/battle/fog/FogVertexKeyMap.h"
#include "field/navigation/meshing/Triangulator.h"
#include "foundation/jobs/AsyncJob.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntVector2.h"
#include "foundation/maths/IntVector4.h"

class DominationCell;
class MatchFog;
class RefMatchMap;

// A reveal whose cell box reaches outside the match grid.
struct OutboundData {
  IntVector4 bound;  // first column, first row, last column, last row (inclusive)
  bool check_visible = false;
};

class FogRendererData : public AsyncJob {
 public:
  using CompleteCallback = std::function<void(bool)>;

  static constexpr uint8_t kHidden = 15;
  static constexpr float kFogEdgeOffset = 15.0f;

  FogRendererData();
  ~FogRendererData() override;
  FogRendererData(const FogRendererData&) = delete;
  FogRendererData& operator=(const FogRendererData&) = delete;

  // Set-up for a match on the view grid of `count_x` × `count_y` cells whose
  // match area starts `offset_x`, `offset_y` cells in. An Init while a build
  // runs waits for the worker to finish it; that build's completion then
  // reports false, so its result (for the old grid) is never shown.
  void Init(int offset_x, int offset_y, int count_x, int count_y, const MatchFog& match_fog,
            CompleteCallback complete_callback);
  // Before the match that a build reads is set up anew: waits until no build
  // runs on the worker, and drops the result of one whose completion is
  // still to come.
  void WaitForBuild();
  void RefreshBothsight();
  // After fog drawing was toggled. During a build the change waits for the
  // next Start, so a build sees either the old or the new state throughout.
  void RefreshBotData();
  void setBuffer(std::vector<engine::UIVertex>* verts, std::vector<int>* indices);
  // For an owner that goes away: true when a build is posted, in which case
  // the job now belongs to that build and deletes itself on its completion
  // (the owner must release it); false when the owner may delete it.
  bool AbandonToPendingBuild();

  // Main thread: snapshot and post to worker 1 (run at once when there is no
  // job service).
  void Start() override;
  void DoAsync() override;
  void OnComplete() override;
  bool DoCoroutine() override;
  bool IsDone() const override { return true; }
  bool IsSuccess() const override { return true; }

  int count_x() const { return _count_x; }
  int count_y() const { return _count_y; }
  int texture_size_x() const { return _texture_size_x; }
  int texture_size_y() const { return _texture_size_y; }
  float texture_uv_width() const { return _texture_uv_width; }
  float texture_uv_height() const { return _texture_uv_height; }
  const std::vector<engine::Color32>& pixels() const { return _pixels; }
  std::vector<engine::UIVertex>* mesh_verts() const { return _mesh_verts; }
  std::vector<int>* mesh_indices() const { return _mesh_indices; }
  bool is_both_sight() const { return _is_both_sight; }
  bool all_revealed() const { return _all_revealed; }
  bool result() const { return _result; }
  // The view grid value of view cell (x, y) after the last build.
  uint8_t fog_value(int x, int y) const { return _fog_data[Index(x, y)]; }
  const std::vector<OutboundData>& outbound_list() const { return _outbound_list; }
  // Worker-side sight-line lookups of the last builds that the map's memo
  // answered (for tests and the benchmark).
  int memo_hits() const { return _memo_hits.load(); }

  // Doubles the points of a closed path and rounds its corners (the
  // smoothing of revealed outlines); `scratch` is reused storage.
  static void SmoothPolygon(ClipperLib::Path& path, std::vector<Vector2f>& scratch);

  // Line of sight between two cells in offset coordinates (match cell (i, j)
  // is (offset_x + i, offset_y + j), unmirrored), memoised per map.
  bool checkVisible(int begin_x, int begin_y, int end_x, int end_y);

 private:
  struct FogPolygon {
    const ClipperLib::Path* outer = nullptr;
    std::vector<const ClipperLib::Path*> holes;
  };

  size_t Index(int x, int y) const {
    return static_cast<size_t>(x) + static_cast<size_t>(_count_x) * static_cast<size_t>(y);
  }
  void WaitForWorker();
  void CopySnapshot(const std::vector<uint8_t>& source, std::vector<uint8_t>& target) const;
  void buildOutboundList();
  void AddOutbound(IntVector4 bound, bool check_visible);
  bool checkOutbound(const IntVector4& bound) const;
  void buildFogDataFromSource();
  void revealOutBounds();
  void RevealOutbound(const IntVector4& bound, bool check_visible);
  bool checkVisibleLine(int begin_x, int begin_y, int end_x, int end_y) const;
  bool IsInBound(int x, int y) const { return x >= 0 && y >= 0 && x < _count_x && y < _count_y; }
  bool IsInMatch(int x, int y) const;
  int getLayer(int x, int y) const;
  uint8_t getObstacle(int x, int y) const;
  const DominationCell* getIncline(int x, int y) const;
  void buildPixelData();

  // The fog mesh (FogRendererData.Mesh.cpp).
  void buildFogMesh(std::vector<engine::UIVertex>& verts, std::vector<int>& indices);
  void PolygonFromFogData();
  void AppendFogPolygon(int begin_x, int begin_y, int end_x, int end_y);
  ClipperLib::IntPoint CornerPoint(int column, int row) const;
  void SmoothHoles();
  void Triangulate(const ClipperLib::PolyTree& tree);
  void AppendPolygonTriangle(std::vector<engine::UIVertex>& verts, std::vector<int>& indices, bool is_edge);
  void MakeSmoothEdge(std::vector<engine::UIVertex>& verts, std::vector<int>& indices);
  void MakeSmoothEdge(const ClipperLib::PolyNode& node, bool inner, std::vector<engine::UIVertex>& verts,
                      std::vector<int>& indices);

  int _offset_x = 0;
  int _offset_y = 0;
  int _count_x = 0;
  int _count_y = 0;
  float _size_x = 0.0f;
  float _size_y = 0.0f;
  int _fog_data_count_x = 0;
  int _fog_data_count_y = 0;
  int _texture_size_x = 1;
  int _texture_size_y = 1;
  float _texture_uv_width = 0.0f;
  float _texture_uv_height = 0.0f;
  bool _mirror = false;
  const MatchFog* _match_fog = nullptr;
  int _local_team = 0;
  std::vector<engine::Color32> _pixels;
  std::vector<uint8_t> _fog_data_source;
  std::vector<uint8_t> _fog_data;
  std::vector<uint8_t> _fog_data_source_opponent;
  const std::vector<uint8_t>* _obstacles = nullptr;
  const std::vector<int32_t>* _layer_map = nullptr;
  const std::vector<const DominationCell*>* _incline_map = nullptr;
  std::vector<OutboundData> _outbound_list;
  std::vector<engine::UIVertex>* _mesh_verts = nullptr;
  std::vector<int>* _mesh_indices = nullptr;

  // Mesh build state, reused across builds.
  FogVertexKeyMap _mesh_vert_dic;
  ClipperLib::PolyTree _fog_polygon;
  ClipperLib::PolyTree _fog_polygon_edge;
  ClipperLib::Clipper _clipper;
  ClipperLib::ClipperOffset _clipper_offset{2.0, 0.25};
  ClipperLib::Paths _offset_paths;
  std::vector<Vector2f> _smooth_points;
  std::vector<FogPolygon> _polygons;
  size_t _polygon_count = 0;
  std::vector<std::pair<const ClipperLib::PolyNode*, size_t>> _polygon_of_node;
  std::vector<TriangulatorPoint> _corners;
  Triangulator _triangulator;

  engine::Color _color_fog{0.0f, 0.0f, 0.0f, 0.5f};
  engine::Color _color_edge{0.0f, 0.0f, 0.0f, 0.0f};
  bool _result = false;
  bool _is_both_sight = false;
  bool _bot_data_pending = false;
  CompleteCallback _complete_callback;
  const RefMatchMap* _ref_map = nullptr;
  bool _all_revealed = false;
  // A build posted and not yet finished on the worker; Init waits on it.
  std::mutex _worker_mutex;
  std::condition_variable _worker_done;
  bool _in_worker = false;
  bool _drop_next_result = false;
  // Main thread: a build was posted and its completion has not run yet.
  bool _posted = false;
  bool _delete_on_complete = false;
  int _coroutine_steps = 0;
  std::atomic<int> _memo_hits{0};

  static const IntVector2 _smooth_offests[8];
};
