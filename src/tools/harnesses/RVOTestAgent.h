#pragma once
// Developer pieces for trying the crowd avoidance alone: one agent drawn as
// an interface element, which a test scene's driver spawns into its own
// simulator, steps between PreProcess and PostProcess, selects and sends;
// and two empty placeholders an older test scene names.

#include <cstdint>

#include "engine/scene/Component.h"
#include "field/navigation/crowd/NavMesh2D_Agent.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/rvo/Vector2.h"

namespace engine {
class RectTransform;
}

namespace RVO {

class Agent;
class Simulator;

class RVOTestAgent : public engine::Component {
 public:
  static constexpr float kRestingSpeed = 10.0f;
  static constexpr float kMovingSpeed = 80.0f;

  float radius = 15.0f;
  int32_t mass = 1;
  Agent* agent = nullptr;
  engine::RectTransform* rt = nullptr;
  Vector2f cur_pos;
  Vector2f target_pos;

  void Spawn(Simulator& simulator);
  void MoveToDestination(Vector2 destination);
  // Before each simulation step: the preferred velocity toward the
  // destination at the agent's speed so far, then the speed of a moving
  // agent; at rest, no velocity and the resting speed.
  void PreProcess();
  // After each step: the position to show, and arrival within the radius.
  void PostProcess();
  void Update() override;
  void OnSelected() { _is_selected = true; }
  void OnDeselected() { _is_selected = false; }

  bool is_selected() const { return _is_selected; }
  bool is_moving() const { return _move; }

 private:
  bool _is_selected = false;
  Vector2 _destination;
  bool _move = false;
};

}  // namespace RVO

// Placeholders: an agent type adding nothing to the navigation mesh's, and an
// obstacle whose start and frames do nothing.
class RVOTest_Agent : public Pathfind::NavMesh2D_Agent {};

class RVOTest_Obstacle : public engine::Component {
 public:
  void Start() override {}
  void Update() override {}
};
