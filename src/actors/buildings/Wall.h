#pragma once
// A wall: a building whose obstacle is exactly its occupied cells and which
// shows a connector piece on each side where no wall of its team joins it.

#include "actors/buildings/Building.h"

namespace engine {
class GameObject;
}

class Wall : public Building {
 public:
  Wall() = default;
  Wall(const Wall& other) : Building(other) {}

  void Init() override;
  void doStep() override;
  std::unique_ptr<NavMesh2D_Obstacle> CreateObstacle() override;

 protected:
  engine::GameObject* l_connect = nullptr;
  engine::GameObject* r_connect = nullptr;
  int dominate_revision = -1;
};
