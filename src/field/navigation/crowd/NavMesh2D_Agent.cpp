#include "field/navigation/crowd/NavMesh2D_Agent.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "field/navigation/crowd/NavMesh2D_Simulator.h"
#include "foundation/FrameTime.h"
#include "foundation/LogSink.h"
#include "foundation/maths/ShownFloat.h"
#include "foundation/maths/SimMath.h"
#include "foundation/rvo/RVOMath.h"

namespace Pathfind {

using RVO::RVOMath;
using RVO::Vector2;

namespace {

// The first and last frame offsets (the upper one exclusive) after which a
// path to an unchanged destination is searched again.
constexpr int path_expiry_min = 5;
constexpr int path_expiry_max = 15;

// Layer bits of a team wall: the team's own bit, the shift taken modulo 32.
int wallLayerMask(int team_type) { return static_cast<int>(1u << (static_cast<unsigned>(team_type) & 31u)); }

float lengthOf(Vector2f v) { return SimMath::Sqrt(v.x * v.x + v.y * v.y); }
float lengthOf(Vector3f v) { return SimMath::Sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The share of the remaining gap the display closes in one frame.
float catchUpFraction(float rate, float dt) { return std::clamp(rate * dt, 0.0f, 1.0f); }

}  // namespace

NavMesh2D_Agent::NavMesh2D_Agent()
    : nav_mesh_raycaster(std::make_unique<NavMesh2D_Raycaster>()),
      nav_mesh_pathfinder(std::make_unique<NavMesh2D_PathFinder>()) {}

NavMesh2D_Agent::NavMesh2D_Agent(const NavMesh2D_Agent& other)
    : engine::Component(other),
      move_speed(other.move_speed),
      radius(other.radius),
      agent_mass(other.agent_mass),
      _move_speed_at_stop(other._move_speed_at_stop),
      _is_obstacle(other._is_obstacle),
      _is_air_unit(other._is_air_unit),
      _is_none_rvo(other._is_none_rvo),
      visual_pos_update_speed(other.visual_pos_update_speed),
      visual_pos_update_max_speed(other.visual_pos_update_max_speed),
      nav_mesh_raycaster(std::make_unique<NavMesh2D_Raycaster>()),
      nav_mesh_pathfinder(std::make_unique<NavMesh2D_PathFinder>()),
      _wall_mask(other._wall_mask),
      _random(other._random != nullptr ? std::make_unique<PrivateRandom>(*other._random) : nullptr) {}

NavMesh2D_Agent::~NavMesh2D_Agent() {
  if (registered_simulator_ != nullptr) registered_simulator_->UnregisterAgent(this);
}

void NavMesh2D_Agent::Spawn(NavMesh2D* mesh, Vector2 pos) {
  if (mesh == nullptr) {
    LogSink::Error("nav_mesh is null");
    return;
  }
  // A second spawn re-places the agent: it never stands in a crowd twice.
  if (registered_simulator_ != nullptr) registered_simulator_->UnregisterAgent(this);

  nav_mesh = mesh;
  tr = gameObject() != nullptr ? &transform() : nullptr;
  SetSimPosition(pos);
  const Vector3f scale = tr != nullptr ? tr->localScale() : Vector3f{1, 1, 1};
  visual_cur_scale = visual_or_scale = visual_target_scale = scale;
  destination_pos = pos;
  _nav_mesh_obstacle.reset();
  _path_expired_frame = 0;
  visual_cur_pos = visual_target_pos = displayPosition(pos);
  if (tr != nullptr) tr->SetLocalPosition({visual_cur_pos.x, visual_cur_pos.y, 0});
  _current_path_start = _current_path_end = nullptr;
  build_preferred_velocity_step = 0;

  if (mesh->Owner() == nullptr) {
    LogSink::Error("nav_mesh has no simulator");
    return;
  }
  mesh->Owner()->RegisterAgent(this);
}

void NavMesh2D_Agent::Despawn() {
  // Leave the simulator this agent registered with, not the mesh's current
  // owner: once that simulator is gone the mesh is gone too, and reading it
  // would touch freed memory.
  if (registered_simulator_ != nullptr) registered_simulator_->UnregisterAgent(this);
  // Off the field for good: its path's nodes go back to the pool now, not
  // at the first search of its next life, so that pooled actors hold none
  // and a search never meets a pool drained by idle clones.
  _current_path_start = _current_path_end = nullptr;
  nav_mesh_pathfinder->Reset();
}

void NavMesh2D_Agent::SetDestination(Vector2 pos) {
  if (nav_mesh == nullptr || !nav_mesh->isValid()) return;
  if (pos == destination_pos && FrameTime::frame < _path_expired_frame) return;
  destination_pos = pos;
  SearchPathToDestination();
}

void NavMesh2D_Agent::SearchPathToDestination() {
  if (nav_mesh == nullptr) return;
  if (_is_air_unit) {
    nav_mesh_pathfinder->SearchForAirUnit(*nav_mesh, target_pos_, destination_pos);
  } else {
    nav_mesh_pathfinder->Search(*nav_mesh, target_pos_, destination_pos, _wall_mask);
  }
  OnPathFindComplete(nav_mesh_pathfinder->PathStart(), nav_mesh_pathfinder->PathEnd());
  // The one draw of a search; without a generator the path expires at once.
  _path_expired_frame =
      FrameTime::frame + (_random != nullptr ? _random->Next(path_expiry_min, path_expiry_max) : 0);
}

void NavMesh2D_Agent::OnPathFindComplete(NavMesh2D_PathNode* path_start, NavMesh2D_PathNode* path_end) {
  _path_end_of = nullptr;
  if (path_start != nullptr && path_end != nullptr) {
    _current_path_start = path_start;
    _current_path_end = path_start->child;
    return;
  }
  // No path: walk straight at the destination.
  NavMesh2D_PathNodeList& pool_list = nav_mesh_pathfinder->AllocatedList();
  _current_path_start = NavMesh2D_PathNode::create(target_pos_, nullptr, pool_list);
  _current_path_end = NavMesh2D_PathNode::create(destination_pos, nullptr, pool_list);
}

Vector2 NavMesh2D_Agent::BuildPreferredVelocity() {
  build_preferred_velocity_step = 0;
  if (_current_path_end == nullptr) {
    build_preferred_velocity_step = 5;
    return Vector2::zero;
  }
  Vector2 d = PathEndPosition() - target_pos_;
  build_preferred_velocity_step = 1;
  if (RVOMath::abs(d) <= move_speed * FrameTime::interval_ifloat) {
    _current_path_end = _current_path_end->child;
    if (_current_path_end == nullptr) {
      build_preferred_velocity_step += 200;
      Stop();
      return Vector2::zero;
    }
    build_preferred_velocity_step += 100;
    d = PathEndPosition() - target_pos_;
  } else {
    build_preferred_velocity_step += 300;
  }
  const Vector2 n = RVOMath::normalize(d);
  return {n.x * (move_speed * _axis_aspect), n.y * move_speed};
}

const Vector2& NavMesh2D_Agent::PathEndPosition() {
  if (_current_path_end != _path_end_of) {
    _path_end_of = _current_path_end;
    _path_end_position = _current_path_end->position;
  }
  return _path_end_position;
}

void NavMesh2D_Agent::Stop() {
  _current_path_start = _current_path_end = nullptr;
  destination_pos = target_pos_;
}

bool NavMesh2D_Agent::isStopped() const {
  return destination_pos == target_pos_ || _current_path_end == nullptr || _current_path_start == nullptr;
}

std::unique_ptr<NavMesh2D_Obstacle> NavMesh2D_Agent::CreateObstacle() { return nullptr; }

NavMesh2D_Obstacle* NavMesh2D_Agent::GetObstacle() {
  if (!_is_obstacle) return nullptr;
  if (_nav_mesh_obstacle == nullptr) _nav_mesh_obstacle = CreateObstacle();
  return _nav_mesh_obstacle.get();
}

IntFloat NavMesh2D_Agent::rvoRadius() const { return _is_air_unit ? radius : RVOMath::min(radius, _rvo_max_radius); }

void NavMesh2D_Agent::RegisterToRVO(RVO::Simulator& simulator) {
  if (_is_obstacle) {
    if (_nav_mesh_obstacle == nullptr) return;
    const NavMesh2D_Obstacle& o = *_nav_mesh_obstacle;
    simulator.addObstacle(o.paths, o.is_wall ? wallLayerMask(o.team_type) : 3);
    return;
  }
  if (_is_none_rvo) return;
  rvo_agent = simulator.addAgent(target_pos_);
  if (rvo_agent == nullptr) return;  // the crowd has no defaults yet
  rvo_agent->layer_mask = _wall_mask;
  rvo_agent->mass_ = agent_mass;
  rvo_agent->radius_ = rvoRadius();
}

void NavMesh2D_Agent::UnregisterFromRVO(RVO::Simulator& simulator) {
  // The simulator takes an obstacle's outline out of its lists before this,
  // so dropping it here leaves no list pointing at it.
  _nav_mesh_obstacle.reset();
  if (rvo_agent != nullptr) {
    simulator.removeAgent(rvo_agent);
    rvo_agent = nullptr;
  }
}

void NavMesh2D_Agent::RVO_Preprocess() {
  if (_is_obstacle) return;
  if (_is_none_rvo) {
    _none_rvo_preferred_velocity = BuildPreferredVelocity();
    return;
  }
  if (rvo_agent == nullptr) {
    LogSink::Error("rvo_agent is null !! : " + className());
    return;
  }
  rvo_agent->prefVelocity_ = BuildPreferredVelocity();
  rvo_agent->radius_ = rvoRadius();
}

void NavMesh2D_Agent::RVO_PostProcess() {
  if (_is_obstacle) return;
  if (_is_none_rvo) {
    const IntFloat dt = FrameTime::interval_ifloat;
    SetSimPosition({target_pos_.x + _none_rvo_preferred_velocity.x * dt,
                    target_pos_.y + _none_rvo_preferred_velocity.y * dt});
  } else if (rvo_agent != nullptr) {
    SetSimPosition(rvo_agent->position_);
  }
  visual_target_pos = displayPosition(target_pos_);
}

void NavMesh2D_Agent::PrefetchPostProcess(int stage) const {
  if (stage == 0) PrefetchCrowdAgent();
}

void NavMesh2D_Agent::PrefetchCallbackLines() const {
  Component::PrefetchCallbackLines();
  __builtin_prefetch(&visual_target_pos, 1);
  __builtin_prefetch(&visual_or_scale);
}

void NavMesh2D_Agent::UpdateTransform() {
  const float dt = gameObject() != nullptr ? engine().time().deltaTime() : 0.0f;
  UpdateTransformBy(dt);
}

void NavMesh2D_Agent::UpdateTransformBy(float dt) {
  if (!(visual_cur_pos == visual_target_pos)) {
    const Vector2f gap = visual_target_pos - visual_cur_pos;
    const float rate =
        std::max(std::min(lengthOf(gap) * visual_pos_update_speed, visual_pos_update_max_speed), 0.1f);
    visual_cur_pos = visual_cur_pos + gap * catchUpFraction(rate, dt);
    if (tr != nullptr) tr->SetLocalPosition({visual_cur_pos.x, visual_cur_pos.y, 0});
  }
  if (!(visual_cur_scale == visual_target_scale)) {
    const Vector3f gap = visual_target_scale - visual_cur_scale;
    const float rate = std::max(lengthOf(gap), 0.1f);
    visual_cur_scale = visual_cur_scale + gap * catchUpFraction(rate, dt);
    if (tr != nullptr) tr->SetLocalScale(visual_cur_scale);
  }
}

Vector2f NavMesh2D_Agent::displayPosition(Vector2 pos) const {
  const Vector2f v = ShownVector(pos);
  return _mirror ? -v : v;
}

std::string NavMesh2D_Agent::className() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && plain != nullptr) ? plain : mangled;
  std::free(plain);
  // The plain class name, without its namespaces.
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace Pathfind
