#include "field/navigation/rvo/Simulator.h"

#include <algorithm>
#include <memory>

#include "foundation/rvo/RVOMath.h"

namespace RVO {

ObjectCache<Agent>& Simulator::agent_cache() {
  // Never destroyed: simulators owned by other statics may still return
  // their agents while the process ends.
  static ObjectCache<Agent>* const cache = new ObjectCache<Agent>([](Agent* agent) { agent->Reset(); });
  return *cache;
}

Agent* Simulator::TakeAgent() { return agent_cache().Pop(); }

void Simulator::ReturnAgent(Agent* agent) { agent_cache().Push(agent); }

namespace {

constexpr size_t kCacheLine = 64;

// Every line of the agent object that a step reads (it is 64-byte aligned).
void PrefetchObject(const Agent* agent) {
  const char* p = reinterpret_cast<const char*>(agent);
  for (size_t offset = 0; offset < sizeof(Agent); offset += kCacheLine) __builtin_prefetch(p + offset, 1);
}

// The first `bytes` of a list's storage, about to be rewritten.
void PrefetchBytes(const void* data, size_t bytes) {
  const char* p = static_cast<const char*>(data);
  for (size_t offset = 0; offset < bytes; offset += kCacheLine) __builtin_prefetch(p + offset, 1);
}

// The neighbour and line lists of the agent as large as the last step left
// them (the next step mostly fills about as much again).
void PrefetchLists(const Agent* agent) {
  PrefetchBytes(std::to_address(agent->agentNeighbors_.begin()),
                static_cast<size_t>(agent->agentNeighbors_.Count()) * sizeof(Neighbor));
  PrefetchBytes(std::to_address(agent->obstacleNeighbors_.begin()),
                static_cast<size_t>(agent->obstacleNeighbors_.Count()) * sizeof(ObstacleNeighbor));
  PrefetchBytes(agent->orcaLines_.data(), agent->orcaLines_.size() * sizeof(Line));
}

// Agents a battlefield holds at once, with room to spare: made with the
// simulator, so a crowd reaching a new peak mid-match does not grow the lists.
constexpr size_t kAgentRoom = 256;
}  // namespace

Simulator::Simulator() {
  agents_.reserve(kAgentRoom);
  del_agents_.reserve(kAgentRoom);
  Clear();
}

Simulator::~Simulator() { releaseAll(); }

void Simulator::releaseAll() {
  // Removed agents are still in agents_ until the next step; each goes back once.
  for (Agent* agent : agents_) ReturnAgent(agent);
  if (defaultAgent_ != nullptr) ReturnAgent(defaultAgent_);
  agents_.clear();
  del_agents_.clear();
  defaultAgent_ = nullptr;
  obstacles_.clear();
  kdTree_.reset();
}

void Simulator::Clear() {
  releaseAll();
  kdTree_ = std::make_unique<KdTree>(this);
  globalTime_ = IntFloat::zero;
  timeStep_ = IntFloat(0.1);
}

void Simulator::setAgentDefaults(IntFloat neighborDist, int maxNeighbors, IntFloat timeHorizon,
                                 IntFloat timeHorizonObst, IntFloat radius, IntFloat radius_for_obstacle,
                                 IntFloat maxSpeed, Vector2 velocity) {
  if (defaultAgent_ == nullptr) {
    defaultAgent_ = TakeAgent();
    defaultAgent_->owner_ = this;
  }
  defaultAgent_->neighborDist_ = neighborDist;
  defaultAgent_->maxNeighbors_ = maxNeighbors;
  defaultAgent_->timeHorizon_ = timeHorizon;
  defaultAgent_->timeHorizonObst_ = timeHorizonObst;
  defaultAgent_->radius_ = radius;
  defaultAgent_->radius_for_obstacle_ = radius_for_obstacle;
  defaultAgent_->maxSpeed_ = maxSpeed;
  defaultAgent_->velocity_ = velocity;
}

Agent* Simulator::addAgent(Vector2 position) {
  if (defaultAgent_ == nullptr) return nullptr;
  Agent* agent = TakeAgent();
  agent->owner_ = this;
  agent->maxNeighbors_ = defaultAgent_->maxNeighbors_;
  agent->maxSpeed_ = defaultAgent_->maxSpeed_;
  agent->neighborDist_ = defaultAgent_->neighborDist_;
  agent->radius_ = defaultAgent_->radius_;
  agent->radius_for_obstacle_ = defaultAgent_->radius_for_obstacle_;
  agent->timeHorizon_ = defaultAgent_->timeHorizon_;
  agent->timeHorizonObst_ = defaultAgent_->timeHorizonObst_;
  agent->velocity_ = defaultAgent_->velocity_;
  agent->position_ = position;
  agent->agentNeighbors_.SetMaxCount(agent->maxNeighbors_);
  agent->ReserveFor(obstacles_.size());
  agents_.push_back(agent);
  // Every agent may be removed before one step.
  if (del_agents_.capacity() < agents_.capacity()) del_agents_.reserve(agents_.capacity());
  return agent;
}

Agent* Simulator::addAgent(IntFloat x, IntFloat y) { return addAgent(Vector2(x, y)); }

void Simulator::removeAgent(Agent* agent) { del_agents_.push_back(agent); }

int Simulator::addObstacle(const std::vector<Vector2>& vertices, int layer_mask) {
  const size_t n = vertices.size();
  if (n < 2) return -1;
  const size_t first = obstacles_.size();
  for (size_t i = 0; i < n; ++i) {
    Obstacle* o = kdTree_->createObstacle();
    o->layer_mask = layer_mask;
    o->point_ = vertices[i];
    if (i > 0) {
      o->previous_ = obstacles_.back();
      o->previous_->next_ = o;
    }
    if (i == n - 1) {
      o->next_ = obstacles_[first];
      o->next_->previous_ = o;
    }
    o->direction_ = RVOMath::normalize(vertices[(i + 1) % n] - vertices[i]);
    o->convex_ = n == 2 || RVOMath::leftOf(vertices[(i + n - 1) % n], vertices[i], vertices[(i + 1) % n]) >=
                               IntFloat::zero;
    obstacles_.push_back(o);
  }
  return static_cast<int>(first);
}

void Simulator::ClearObstacles() {
  obstacles_.clear();
  kdTree_->clearObstacles();
}

void Simulator::processObstacles() {
  kdTree_->buildObstacleTree();
  // The split pieces are in obstacles_ now: that is the bound of what one
  // agent can see in a step.
  for (Agent* agent : agents_) agent->ReserveFor(obstacles_.size());
  // Idle agents too: one taken from the pool in a later frame must not grow
  // its lists then, having sat out the rebuilds since its last crowd. Room
  // only; a taken agent is set up anew.
  agent_cache().ForEachFree([this](Agent* agent) { agent->ReserveFor(obstacles_.size()); });
  // The room may have moved line lists that the last build's records of
  // published lines point into: none of them may be read from here on.
  ++kdTree_->build_serial_;
}

IntFloat Simulator::doStep() {
  for (Agent* removed : del_agents_) {
    auto it = std::find(agents_.begin(), agents_.end(), removed);
    // Only an agent of this crowd goes back, and only once: a repeated or
    // foreign removal must not put one object into the pool twice, where two
    // owners would later share it.
    if (it == agents_.end()) continue;
    agents_.erase(it);
    ReturnAgent(removed);
  }
  del_agents_.clear();

  kdTree_->buildAgentTree();
  // Every agent chooses from the old positions and velocities of all: the
  // choice reads the others only through the tree's copies of them, made
  // at the build (a mirrored line is the line the other agent would build,
  // exactly), so the order of the turns changes no result. They go in the
  // tree's order: an agent's neighbours mostly had the turns just before,
  // so their copies and lines are still in the cache, and agents of one
  // leaf follow each other, which the walk's kept path serves.
  const std::vector<Agent*>& order = kdTree_->agents_;
  const size_t n = agents_.size();
  for (size_t k = 0; k < n; ++k) {
    // A crowd of thousands leaves the cache between steps, and an agent's
    // object and lists lie apart on the heap where no hardware prefetcher
    // finds them: fetch the agent after next and the lists of the next one
    // (whose object the last turn fetched) while this one computes.
    if (k + 2 < n) PrefetchObject(order[k + 2]);
    if (k + 1 < n) PrefetchLists(order[k + 1]);
    Agent* agent = order[k];
    // Its index in agents_, from which the tree was built; written only
    // when it moved, which keeps the line clean otherwise.
    const int index = kdTree_->listIndexAt(static_cast<int>(k));
    if (agent->tree_slot_ != index) agent->tree_slot_ = index;
    agent->computeNeighbors();
    agent->computeNewVelocity();
    // Each agent moves as soon as it has chosen, while its object is in the
    // cache: Agent::update with this simulator's step (every agent here is
    // owned by it).
    agent->velocity_ = agent->newVelocity_;
    agent->position_ += agent->velocity_ * timeStep_;
  }

  globalTime_ = globalTime_ + timeStep_;
  return globalTime_;
}

}  // namespace RVO
