#pragma once
// Something that stands or moves on a field: every actor derives from it.
// It holds the simulation position and destination (fixed point), the
// current path from its own path finder, and its link into crowd avoidance:
// an avoidance agent in the ground or sky crowd, or, for a blocking actor
// such as a building, an outline cut out of the mesh. A float display
// position and scale follow the simulation between steps; nothing in the
// simulation reads them back.
//
// The navigation simulator that owns the mesh registers the agent and calls
// RVO_Preprocess / RVO_PostProcess around each crowd step; actor code gives
// destinations, stops the agent and reads its position during its own step.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "field/navigation/NavMesh2D.h"
#include "field/navigation/meshing/NavMesh2D_Obstacle.h"
#include "field/navigation/query/NavMesh2D_PathFinder.h"
#include "field/navigation/query/NavMesh2D_PathNode.h"
#include "field/navigation/query/NavMesh2D_Raycaster.h"
#include "field/navigation/rvo/Agent.h"
#include "field/navigation/rvo/Simulator.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/util/Prefetch.h"
#include "foundation/random/PrivateRandom.h"
#include "foundation/rvo/Vector2.h"

namespace engine {
class Transform;
}

namespace Pathfind {

class NavMesh2D_Simulator;

class NavMesh2D_Agent : public engine::Component {
 public:
  NavMesh2D_Agent();
  // A clone (a pooled copy of an actor template) takes the settings, a fresh
  // path finder and raycaster, and none of the registration: it enters a
  // field only through its own Spawn.
  NavMesh2D_Agent(const NavMesh2D_Agent& other);
  // An agent that goes away while registered leaves its simulator first, so
  // the simulator never steps a dead agent.
  ~NavMesh2D_Agent() override;

  // --- Shared geometry, published by the field that is being prepared ---
  // Cell width divided by cell height; scales the x of every preferred velocity.
  static inline IntFloat _axis_aspect = IntFloat::one;
  // Display positions are point-mirrored (the second player's view).
  static inline bool _mirror = false;
  // Upper bound of a ground agent's avoidance radius (cell width × 10).
  static inline IntFloat _rvo_max_radius = IntFloat::maxValue;

  // --- Engine callbacks ---
  void Start() override {}
  void Update() override { UpdateTransform(); }
  // Adds the display interpolation's lines.
  void PrefetchCallbackLines() const override;
  void OnDestroy() override {}

  // --- Operations (virtual where actor classes override them) ---
  // Display interpolation by the engine's frame time.
  virtual void UpdateTransform();
  virtual void SetDestination(RVO::Vector2 pos);
  virtual void SearchPathToDestination();
  virtual void Stop();
  virtual bool isStopped() const;
  // Places the agent on `mesh` at `pos` and registers it with the mesh's
  // owner simulator. Without a mesh (or a mesh without owner) the error is
  // logged and nothing is registered.
  virtual void Spawn(NavMesh2D* mesh, RVO::Vector2 pos);
  virtual void Despawn();
  virtual void OnPathFindComplete(NavMesh2D_PathNode* path_start, NavMesh2D_PathNode* path_end);
  // The outline of a blocking actor; none in the base.
  virtual std::unique_ptr<NavMesh2D_Obstacle> CreateObstacle();
  virtual void RegisterToRVO(RVO::Simulator& simulator);
  virtual void UnregisterFromRVO(RVO::Simulator& simulator);
  virtual void RVO_Preprocess();
  virtual void RVO_PostProcess();
  // Asks ahead for what RVO_PostProcess will read (nothing is changed). The
  // simulator calls it for agents a few places ahead in its pass, stage 0
  // first and each later stage closer, so that a post-step's chain of
  // misses (the agent, its crowd agent, what an actor's presentation reads)
  // overlaps other agents' work; each stage follows the pointers the stage
  // before brought in.
  virtual void PrefetchPostProcess(int stage) const;
  // Asks for the agent's own lines that a pre- and a post-step read.
  void PrefetchStepLines() const {
    prefetch::Range(this, reinterpret_cast<const char*>(&nav_mesh) + sizeof(nav_mesh));
  }
  // Asks for the crowd agent's first line, which a pre-step writes and a
  // post-step reads.
  void PrefetchCrowdAgent() const {
    if (rvo_agent != nullptr) __builtin_prefetch(rvo_agent, 1);
  }
  // Velocity along the current path in field units per second.
  virtual RVO::Vector2 BuildPreferredVelocity();
  // The current path end's position (the end must be set).
  const RVO::Vector2& PathEndPosition();

  // None for an agent that is not an obstacle; else its outline, made by
  // CreateObstacle on the first request and held from then on (still none
  // when the class gives no outline).
  NavMesh2D_Obstacle* GetObstacle();

  // The display interpolation by an explicit frame time (UpdateTransform
  // passes the engine's).
  void UpdateTransformBy(float dt);

  // --- Read-only properties ---
  Vector2f VisualPosition() const { return visual_cur_pos; }
  RVO::Vector2 Position() const { return target_pos_; }
  // Every change of the simulation position goes through here: searches
  // that bucket agents by position (the field's team grid) follow the count.
  void SetSimPosition(RVO::Vector2 pos) {
    target_pos_ = pos;
    position_revision_.fetch_add(1, std::memory_order_relaxed);
  }
  // Grows whenever any agent's simulation position changes (never repeats).
  static uint64_t position_revision() { return position_revision_.load(std::memory_order_relaxed); }
  RVO::Vector2 DestinationPosition() const { return destination_pos; }
  NavMesh2D* NavMesh() const { return nav_mesh; }
  RVO::Agent* RVOAgent() const { return rvo_agent; }
  bool is_obstacle() const { return _is_obstacle; }
  bool is_none_rvo() const { return _is_none_rvo; }
  bool is_air_unit() const { return _is_air_unit; }
  NavMesh2D_PathNode* current_path_start() const { return _current_path_start; }
  NavMesh2D_PathNode* current_path_end() const { return _current_path_end; }
  // The preferred-velocity step counter, for the desync dump.
  int preferred_velocity_step() const { return build_preferred_velocity_step; }
  // The simulator this agent is registered with, or none.
  NavMesh2D_Simulator* RegisteredSimulator() const { return registered_simulator_; }

  // --- Fields (actor classes set the settings directly) ---
  // What the simulator's step reads and writes for every agent comes first
  // and together (two cache lines in place of five), led by the speeds and
  // mass that a stats recalculation writes with the crowd agent's pointer;
  // then what the display interpolation reads every frame.
  IntFloat move_speed = IntFloat(5);
  IntFloat radius = IntFloat(5);
  int agent_mass = 1;
  IntFloat _move_speed_at_stop = IntFloat(2);
  RVO::Agent* rvo_agent = nullptr;
  bool _is_obstacle = false;
  bool _is_air_unit = false;
  bool _is_none_rvo = false;
  int build_preferred_velocity_step = 0;
  NavMesh2D_PathNode* _current_path_end = nullptr;
  // The position of the node `_path_end_of`, kept here: reading it from the
  // node every step is a cache miss per agent in a big battle. A new search
  // forgets it, since its nodes may reuse the old addresses.
  NavMesh2D_PathNode* _path_end_of = nullptr;
  RVO::Vector2 _path_end_position;

 private:
  // The simulation position (fixed point); written only by SetSimPosition.
  RVO::Vector2 target_pos_;

 public:
  NavMesh2D_PathNode* _current_path_start = nullptr;
  RVO::Vector2 destination_pos;
  Vector2f visual_target_pos;
  Vector2f visual_cur_pos;
  Vector3f visual_cur_scale;
  Vector3f visual_target_scale;
  float visual_pos_update_speed = 1.0f;
  float visual_pos_update_max_speed = 10000.0f;
  engine::Transform* tr = nullptr;  // none when the agent is not on a scene object
  Vector3f visual_or_scale;
  NavMesh2D* nav_mesh = nullptr;
  std::unique_ptr<NavMesh2D_Raycaster> nav_mesh_raycaster;
  std::unique_ptr<NavMesh2D_PathFinder> nav_mesh_pathfinder;
  std::unique_ptr<NavMesh2D_Obstacle> _nav_mesh_obstacle;
  RVO::Vector2 _none_rvo_preferred_velocity;
  int _wall_mask = 3;
  int _path_expired_frame = 0;
  std::unique_ptr<PrivateRandom> _random;

 private:
  friend class NavMesh2D_Simulator;

  // Avoidance radius: the full radius in the sky, capped on the ground.
  IntFloat rvoRadius() const;
  Vector2f displayPosition(RVO::Vector2 pos) const;
  std::string className() const;

  NavMesh2D_Simulator* registered_simulator_ = nullptr;
  static inline std::atomic<uint64_t> position_revision_{0};
};

}  // namespace Pathfind
