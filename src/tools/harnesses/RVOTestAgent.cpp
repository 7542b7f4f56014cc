/*
 * Steers one simulated agent toward a destination and lets an interface element follow it. Spawn
 * comes first, as the per-step methods return while there is no agent. PreProcess hands the
 * simulator a wanted velocity, PostProcess takes the resulting position as target_pos, and Update
 * moves cur_pos after it.
 */
#include "tools/harnesses/RVOTestAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "field/navigation/rvo/Agent.h"
#include "field/navigation/rvo/Simulator.h"
#include "foundation/rvo/RVOMath.h"

namespace RVO {

void RVOTestAgent::Spawn(Simulator& simulator) {
  rt = gameObject()->GetComponent<engine::RectTransform>();
  const Vector2f at = rt != nullptr ? rt->anchoredPosition() : Vector2f{};
  cur_pos = target_pos = at;
  agent = simulator.addAgent(Vector2(at));
  agent->radius_ = IntFloat(radius);
  agent->mass_ = mass;
  _move = false;
  _destination = Vector2(at);
}

void RVOTestAgent::MoveToDestination(Vector2 destination) {
  _destination = destination;
  _move = true;
}

void RVOTestAgent::PreProcess() {
  if (agent == nullptr) return;
  if (_move) {
    // Uses the speed set by the previous step: the first step after a resting one aims at 10, the
    // next at 80.
    agent->prefVelocity_ = RVOMath::normalize(_destination - agent->position_) * agent->maxSpeed_;
    agent->maxSpeed_ = IntFloat(kMovingSpeed);
  } else {
    agent->prefVelocity_ = Vector2::zero;
    agent->maxSpeed_ = IntFloat(kRestingSpeed);
  }
}

void RVOTestAgent::PostProcess() {
  if (agent == nullptr) return;
  target_pos = {static_cast<float>(agent->position_.x), static_cast<float>(agent->position_.y)};
  // Clearing the flag makes the next PreProcess set a zero velocity.
  if (RVOMath::abs(agent->position_ - _destination) < agent->radius_) _move = false;
}

// The shown place eases toward the simulated one: a tenth of the gap per
// hundredth of a second, never less than 0.01 a frame, never past it.
void RVOTestAgent::Update() {
  if (agent == nullptr || cur_pos == target_pos) return;
  const engine::Engine* e = engine::Engine::Current();
  const float dt = e != nullptr ? e->time().deltaTime() : 0.0f;
  const Vector2f gap{target_pos.x - cur_pos.x, target_pos.y - cur_pos.y};
  const float distance = std::sqrt(gap.x * gap.x + gap.y * gap.y);
  // A gap of 20 at 0.016 seconds gives a step of 3.2; the floor lets a tiny gap close.
  const float step = std::max(distance * 10.0f * dt, 0.01f);
  // Landing exactly on the target lets the equality test above end the easing, and a zero distance
  // never reaches the division.
  if (step >= distance) {
    cur_pos = target_pos;
  } else {
    cur_pos = {cur_pos.x + gap.x / distance * step, cur_pos.y + gap.y / distance * step};
  }
  if (rt != nullptr) rt->SetAnchoredPosition(cur_pos);
}

}  // namespace RVO
