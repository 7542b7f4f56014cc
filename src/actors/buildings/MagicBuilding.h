#pragma once
// A building that only its own wear can bring down. It blocks a strip of
// the battlefield for walking (2 × param1 + 1 cells wide, half a cell high),
// is placed without a builder and falls param2 seconds after its
// activation; with param2 0 it stays until the match ends.

#include <cstdint>
#include <memory>
#include <string>

#include "actors/buildings/Building.h"

class Effect_Single;

namespace engine {
class Animator;
class GameObject;
class Material;
class Renderer;
}  // namespace engine

class MagicBuilding : public Building {
 public:
  // --- Read by tests and tools ---
  engine::Renderer* flag_renderer() const { return _flag_renderer; }
  engine::Renderer* flag_center_renderer() const { return _flag_center_renderer; }
  // The info panel: the parent of the info text's parent.
  engine::GameObject* info_panel() const;
  Effect_Single* range_effect() const { return _range_effect; }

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
  // A material a template links: the linked object's renderer holds it.
  struct LinkedMaterial {
    std::shared_ptr<engine::Material> material;
    std::string name;
  };
  void FindLinks();
  LinkedMaterial FindMaterial(const char* link) const;
  static void Apply(engine::Renderer* renderer, const LinkedMaterial& m);
  void ShowFlag(bool shown);
  void ShowRange();

  bool _links_found = false;
  engine::GameObject* _flag = nullptr;
  engine::Renderer* _flag_renderer = nullptr;
  engine::Renderer* _flag_center_renderer = nullptr;
  LinkedMaterial _mat_flag_blue, _mat_flag_red, _mat_flag_center_blue, _mat_flag_center_red;
  engine::GameObject* _info_text = nullptr;
  // The owner's range circle while the building stands.
  Effect_Single* _range_effect = nullptr;
  uint64_t _range_effect_serial = 0;
  engine::Animator* _flag_animator = nullptr;
  engine::Animator* _info_animator = nullptr;
};
