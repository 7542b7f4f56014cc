/*
 * Keeps one crowd agent per castle character: Step renews the paths, moves the whole crowd and
 * copies the positions out for Position to read. Add and Step do nothing until the navigation is
 * prepared. The navigation is held by reference and has to outlive this object, whose destructor
 * still despawns the agents.
 */
#include "field/castle/CastleWalkers.h"

#include <algorithm>

#include "field/castle/CastleNavigation.h"
#include "field/navigation/crowd/NavMesh2D_Agent.h"
#include "foundation/FrameTime.h"

CastleWalkers::CastleWalkers(CastleNavigation& navigation) : _navigation(navigation) {}

CastleWalkers::~CastleWalkers() { Clear(); }

// The values are process-wide, so Step writes them anew before it moves anyone. The interval of
// 0.1 s, as float and as fixed point, is one castle tick and has to change together with
// CastleCrowd's kTickSeconds.
void CastleWalkers::Publish(int frame) {
  const RVO::Vector2 cell = _navigation.grid_size();
  FrameTime::frame = frame;
  FrameTime::interval = 0.1f;
  FrameTime::interval_ifloat = IntFloat(0.1f);
  Pathfind::NavMesh2D_Agent::_axis_aspect = cell.x / cell.y;
  Pathfind::NavMesh2D_Agent::_rvo_max_radius = cell.x * IntFloat(10);
  Pathfind::NavMesh2D_Agent::_mirror = false;
}

void CastleWalkers::Add(int id, RVO::Vector2 pos, RVO::Vector2 target, bool air) {
  if (!_navigation.prepared()) return;
  // Adding an id again replaces its walker, so an id has at most one.
  Remove(id);
  auto agent = std::make_unique<Pathfind::NavMesh2D_Agent>();
  agent->move_speed = _navigation.param().maxSpeed;
  agent->radius = _navigation.param().radius;
  agent->_is_air_unit = air;
  agent->Spawn(&_navigation.simulator().nav_mesh(), pos);
  agent->SetDestination(target);
  // The start point is stored so that Position has an answer before the first Step.
  _walkers.push_back({id, std::move(agent), pos});
}

void CastleWalkers::WalkTo(int id, RVO::Vector2 target) {
  if (Walker* walker = Find(id)) walker->agent->SetDestination(target);
}

void CastleWalkers::Remove(int id) {
  auto it = std::find_if(_walkers.begin(), _walkers.end(), [id](const Walker& w) { return w.id == id; });
  if (it == _walkers.end()) return;
  // Despawn comes while the agent still exists; the erase destroys it.
  it->agent->Despawn();
  _walkers.erase(it);
}

void CastleWalkers::Clear() {
  for (Walker& walker : _walkers) walker.agent->Despawn();
  _walkers.clear();
}

void CastleWalkers::Step(int frame) {
  if (!_navigation.prepared()) return;
  Publish(frame);
  // A path goes stale as the crowd pushes a walker about (a corner of a wall
  // may stay out of reach): each tick it is searched again from where the
  // walker stands, as a character does when its path expires.
  for (Walker& walker : _walkers) walker.agent->SetDestination(walker.agent->DestinationPosition());
  _navigation.simulator().doStep();
  for (Walker& walker : _walkers) walker.position = walker.agent->Position();
}

// The pointer leads into the vector, so a later Add, Remove or Clear can leave it dangling.
const RVO::Vector2* CastleWalkers::Position(int id) const {
  for (const Walker& walker : _walkers) {
    if (walker.id == id) return &walker.position;
  }
  return nullptr;
}

CastleWalkers::Walker* CastleWalkers::Find(int id) {
  for (Walker& walker : _walkers) {
    if (walker.id == id) return &walker;
  }
  return nullptr;
}
