#include "field/navigation/crowd/NavMesh2D_Simulator.h"

#include <algorithm>

#include "field/navigation/crowd/NavMesh2D_Agent.h"

namespace Pathfind {

namespace {

// The mask of every outline that blocks all ground agents.
constexpr int all_walls_mask = 3;

template <typename T>
bool eraseFirst(std::vector<T>& list, const T& item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

NavMesh2D_Simulator::NavMesh2D_Simulator() : _nav_mesh(std::make_unique<NavMesh2D>()) {
  _nav_mesh->setOwner(this);
}

NavMesh2D_Simulator::~NavMesh2D_Simulator() { letAgentsGo(); }

void NavMesh2D_Simulator::Setup(const FieldCorners& rt_field, IntFloat interval,
                                const NavMesh2D_BuildParam& build_param, const NavMesh2D_SimulatorParam& param,
                                bool mirror) {
  Clear();
  _build_param = build_param;
  _rt_field = rt_field;
  has_field_ = true;
  _mirror = mirror;
  _nav_mesh->setOwner(this);
  NavMesh2D_Agent::_mirror = mirror;
  for (RVO::Simulator* crowd : {&simulator, &sky_simulator}) {
    crowd->setTimeStep(interval);
    crowd->setAgentDefaults(param.neighborDist, param.maxNeighbors, param.timeHorizon, param.timeHorizonObst,
                            param.radius, param.radius_for_obstacle, param.maxSpeed, RVO::Vector2::zero);
  }
  rebuild_navmesh = false;
  rebuildMesh();  // no outlines yet: the bare field
  rebuild_rvo_obstacles = rebuild_rvo_obstacles_for_sky = true;
}

void NavMesh2D_Simulator::Clear() {
  has_field_ = false;
  letAgentsGo();
  simulator.Clear();
  sky_simulator.Clear();
  _agents.clear();
  _obstacle_agents.clear();
  _nav_mesh_obstacles.clear();
  // Room for a crowd's worth, made between matches: spawning a match's
  // largest armies then files agents without growing the list in a frame.
  constexpr size_t kAgentRoom = 512;
  if (_agents.capacity() < kAgentRoom) _agents.reserve(kAgentRoom);
  static_obstacles_.clear();
  _nav_mesh_obstacles_for_sky.clear();
}

void NavMesh2D_Simulator::letAgentsGo() {
  // Their crowd agents go back to the pool with the crowds; the agents must
  // not reach for them again.
  for (NavMesh2D_Agent* agent : _agents) {
    if (agent->registered_simulator_ != this) continue;
    agent->rvo_agent = nullptr;
    agent->registered_simulator_ = nullptr;
  }
}

void NavMesh2D_Simulator::AddNaVMeshObstacles(const NavMesh2D_Obstacle& obstacle) {
  static_obstacles_.push_back(std::make_unique<NavMesh2D_Obstacle>(obstacle));
  _nav_mesh_obstacles.push_back(static_obstacles_.back().get());
  rebuild_navmesh = true;
}

void NavMesh2D_Simulator::AddNaVMeshObstaclesForSky(const NavMesh2D_Obstacle& obstacle) {
  _nav_mesh_obstacles_for_sky.push_back(obstacle);
  rebuild_rvo_obstacles_for_sky = true;
}

RVO::Simulator& NavMesh2D_Simulator::crowdOf(const NavMesh2D_Agent& agent) {
  // A registered crowd agent stays in the crowd it joined, even if its
  // class changes its air flag later.
  if (agent.rvo_agent != nullptr && agent.rvo_agent->owner_ == &sky_simulator) return sky_simulator;
  if (agent.rvo_agent != nullptr && agent.rvo_agent->owner_ == &simulator) return simulator;
  return agent._is_air_unit ? sky_simulator : simulator;
}

void NavMesh2D_Simulator::RegisterAgent(NavMesh2D_Agent* agent) {
  if (agent == nullptr) return;
  if (agent->registered_simulator_ != nullptr) agent->registered_simulator_->UnregisterAgent(agent);
  _agents.push_back(agent);
  agent->registered_simulator_ = this;
  if (!agent->_is_obstacle) {
    agent->RegisterToRVO(crowdOf(*agent));
    return;
  }
  // An obstacle class that gives no outline blocks nothing: it stays a
  // registered agent that the steps skip, and the mesh is left alone.
  const NavMesh2D_Obstacle* outline = agent->GetObstacle();
  if (outline == nullptr) return;
  _obstacle_agents.push_back(agent);
  _nav_mesh_obstacles.push_back(outline);
  rebuild_navmesh = true;
}

void NavMesh2D_Simulator::UnregisterAgent(NavMesh2D_Agent* agent) {
  if (agent == nullptr) return;
  eraseFirst(_agents, agent);
  // Its outline leaves the lists before anything may free it.
  const bool was_listed = eraseFirst(_obstacle_agents, agent);
  const NavMesh2D_Obstacle* outline = agent->_nav_mesh_obstacle.get();
  if (outline != nullptr && eraseFirst(_nav_mesh_obstacles, outline)) rebuild_navmesh = true;
  if (agent->_is_obstacle) {
    // Even when it was not listed (a second removal): one more build. An
    // obstacle class without outline never touched the mesh.
    if (outline != nullptr) rebuild_navmesh = true;
  } else {
    if (was_listed) rebuild_navmesh = true;
    agent->UnregisterFromRVO(crowdOf(*agent));
  }
  if (agent->registered_simulator_ == this) agent->registered_simulator_ = nullptr;
}

void NavMesh2D_Simulator::rebuildMesh() {
  if (!has_field_) return;
  _builder.Setup(_rt_field, _build_param, _nav_mesh_obstacles, *_nav_mesh);
  _builder.DoAsync();
  _builder.OnComplete();
  _nav_mesh_revision += 1;
}

void NavMesh2D_Simulator::doStep() {
  Preprocess();
  simulator.doStep();
  sky_simulator.doStep();
  PostProcess();
}

bool NavMesh2D_Simulator::takesPartInSteps(const NavMesh2D_Agent& agent) {
  return !agent._is_obstacle && (agent.rvo_agent != nullptr || agent._is_none_rvo);
}

void NavMesh2D_Simulator::Preprocess() {
  if (rebuild_navmesh) {
    rebuild_navmesh = false;
    rebuildMesh();
    rebuild_rvo_obstacles = false;
    SetupObstacles();
  } else if (rebuild_rvo_obstacles) {
    rebuild_rvo_obstacles = false;
    SetupObstacles();
  }
  if (rebuild_rvo_obstacles_for_sky) {
    rebuild_rvo_obstacles_for_sky = false;
    SetupObstacles_For_Sky();
  }
  // By index with the count read each time: a hook may register agents.
  // Agents lie far apart, and each pre-step reads the agent and then writes
  // its crowd agent: both are asked for a few agents ahead, so that their
  // misses overlap instead of following one another.
  for (size_t i = 0; i < _agents.size(); ++i) {
    if (i + kOwnLinesAhead < _agents.size()) _agents[i + kOwnLinesAhead]->PrefetchStepLines();
    if (i + kCrowdAgentAhead < _agents.size()) _agents[i + kCrowdAgentAhead]->PrefetchCrowdAgent();
    if (takesPartInSteps(*_agents[i])) _agents[i]->RVO_Preprocess();
  }
}

void NavMesh2D_Simulator::PostProcess() {
  // As in the pre-step, with the longer chain of a post-step in stages.
  for (size_t i = 0; i < _agents.size(); ++i) {
    const size_t count = _agents.size();
    if (i + kOwnLinesAhead < count) _agents[i + kOwnLinesAhead]->PrefetchStepLines();
    for (int stage = 0; stage < kPostStages; ++stage) {
      if (i + kPostStageAhead[stage] < count) _agents[i + kPostStageAhead[stage]]->PrefetchPostProcess(stage);
    }
    if (takesPartInSteps(*_agents[i])) _agents[i]->RVO_PostProcess();
  }
}

void NavMesh2D_Simulator::SetupObstacles() {
  simulator.ClearObstacles();
  // Each obstacle agent's outline with its own mask, then every outline
  // (those again among them) with the mask of all walls.
  for (NavMesh2D_Agent* agent : _obstacle_agents) agent->RegisterToRVO(simulator);
  for (const NavMesh2D_Obstacle* outline : _nav_mesh_obstacles) simulator.addObstacle(outline->paths, all_walls_mask);
  simulator.processObstacles();
}

void NavMesh2D_Simulator::SetupObstacles_For_Sky() {
  sky_simulator.ClearObstacles();
  for (const NavMesh2D_Obstacle& outline : _nav_mesh_obstacles_for_sky) {
    sky_simulator.addObstacle(outline.paths, all_walls_mask);
  }
  sky_simulator.processObstacles();
}

}  // namespace Pathfind
