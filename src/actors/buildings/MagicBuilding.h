#pragma once
// A building that only its own wear can bring down. It blocks a strip of
// the battlefield for walking (2 × param1 + 1 cells wide, half a cell high),
// is placed without a builder and falls param2 seconds after its
// activation; with param2 0 it stays until the match ends.

#include "actors/buildings/Building.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class MagicBuilding : public Building {
 public:
  MagicBuilding() = default;
  MagicBuilding(const MagicBuilding& other) : Building(other) {}

  void Init() override;
  void OnBuildingActivated() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  using Building::Spawn;
  void Despawn() override;
  void SetupPreview() override;
  void SetupWaitSpawn() override;
  void StartActivate() override;
  bool AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) override;
  std::unique_ptr<NavMesh2D_Obstacle> CreateObstacle() override;

 protected:
  void ShowFlag(bool shown);

  bool _links_found = false;
  engine::GameObject* _flag = nullptr;
  engine::Animator* _flag_animator = nullptr;
  engine::Animator* _info_animator = nullptr;
};
