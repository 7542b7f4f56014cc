#pragma once
// A camp: while it stands and is active its owner's population limit is
// higher by the configured "population.camp" (the rules state counts camps
// as it hears of their activation and destruction). Around that, the camp
// shows team-coloured flags, a "+n" label over the construction and, when
// the local player loses one, a floating "-n". All of that is presentation.

#include "actors/buildings/Building.h"
#include "engine/NameHash.h"

namespace engine {
class Animator;
class GameObject;
class Renderer;
class Text;
}  // namespace engine

class Camp : public Building {
 public:
  static constexpr int32_t trigger_hide_info = engine::NameHash("hide_info");
  static constexpr int32_t trigger_activated = engine::NameHash("activated");

  void Init() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  using Building::Spawn;
  void SetupPreview() override;
  void SetupWaitSpawn() override;
  void SetupRelics(BaseActor* source) override;
  void Start_Dead(BaseActor* attacker) override;
  void OnBuildingActivated() override;

  // The flags' materials by side: blue on the local player's side.
  virtual void RefreshFlagMat();
  void UpdateInfoText();

  // --- Read by tests and the battle screen ---
  engine::Renderer* flag_renderer() const { return _flag_renderer; }
  engine::Animator* flag_animator() const { return _flag_animator; }
  engine::Text* info_text() const { return _info_text; }

 protected:
  void FindCampLinks();
  void ShowInfoPanel(bool show);
  static int PopulationPerCamp();

  engine::Renderer* _flag_renderer = nullptr;
  engine::Renderer* _flag_center_renderer = nullptr;
  engine::Animator* _flag_animator = nullptr;
  engine::Animator* _info_animator = nullptr;
  engine::Text* _info_text = nullptr;
  ActorData* _info_subtract_source = nullptr;
  bool _camp_links_found = false;
};
