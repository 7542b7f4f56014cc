#pragma once
// The base of every actor that stands on the grid: barracks, camps, mines,
// walls, towers and town halls. It adds an activation countdown after
// placement (hit points grow from a start-up share to full, then the owner's
// rules hear of it), the request for a builder, self-destruction of
// buildings with a lifetime, the navigation obstacle of the footprint and
// the reveal data the fog of war is built from.
//
// All of that is simulation state. What the local player has seen of enemy
// buildings (materials without fog, relics left where one fell unseen) is
// presentation and never reaches the simulation.

#include <memory>
#include <vector>

#include "actors/BaseActor.h"
#include "foundation/rvo/Vector2.h"
#include "match/fog/MatchFog_Reveal.h"

class DominationCell;

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

class Building : public BaseActor {
 public:
  Building() = default;
  Building(const Building& other) : BaseActor(other) {}

  // --- Read by other parts ---
  bool is_activating() const { return _remain_activate_frame > 0; }
  int remain_activate_frame() const { return _remain_activate_frame; }
  bool is_revealed() const { return _is_revealed; }
  bool is_single_mode() const { return _single_mode; }
  int self_destruction_next_frame() const { return _self_destruction_next_frame; }
  IntFloat self_destruction_damage() const { return _self_destruction_damage; }
  IntFloat hp_activate_frame() const { return _hp_activate_frame; }
  IntFloat col_size_x() const { return _col_size_x; }
  IntFloat col_size_y() const { return _col_size_y; }
  const std::vector<DominationCell*>& stepable_cell_list() const { return _stepable_cell_list; }
  // The reveal record, rebuilt first when it is marked (fog reveal: the
  // fog reads it through the actor base, into the base's record).
  const MatchFog_Reveal& fog_reveal_data() override;
  bool need_update_fog_reveal_data() const { return _need_update_fog_reveal_data; }
  void MarkFogRevealDataChanged() { _need_update_fog_reveal_data = true; }

  // --- Actor base ---
  IntFloat attack_power() const override;
  void Init() override;
  void doStep() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  using BaseActor::Spawn;
  bool AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) override;
  void Show_HitEffect_Color(BaseActor* attacker) override;
  void Start_Dead(BaseActor* attacker) override;
  std::unique_ptr<NavMesh2D_Obstacle> CreateObstacle() override;
  void SetupRelics(BaseActor* source) override;
  virtual void updateFogRevealData();

  // --- Building ---
  virtual void changeSpriteMaterial(bool is_fog);
  virtual void buildSpriteRenderers_For_Building();
  virtual void SpawnBuilder();
  // A spot beside the building for its builder (left, below near the left
  // corner, or right), from the presentation random source: the builder is
  // a picture and its spot differs between clients.
  RVO::Vector2 GenerateBuilderPosition() const;
  virtual void StartActivate();
  virtual void spawnConstructEffect_n_Gauge();
  virtual void doStep_Activate();
  virtual void doStep_SelfDestruction();
  virtual void RemoveArtifactEffect();
  // Runs once when the activation ends; subclasses call it first.
  virtual void OnBuildingActivated();
  virtual void OnBuildingRevealed();
  virtual void updateForRevealData_InActivating();
  virtual void updateForRevealData_Activated();
  virtual void SpawnRelicsEffect();
  virtual void spawnOccupyGauge(int occupy_frame) { (void)occupy_frame; }

  // --- What its gauges and construction site read (presentation) ---
  // Whether the work its construction site shows goes on.
  virtual bool is_at_work() const { return is_activating(); }
  // Whether its progress gauge runs on to its end frame after it fell.
  virtual bool gauge_outlives_death() const { return false; }
  // A progress gauge of this building ended: a building that keeps its
  // gauge forgets it.
  virtual void ClearGaugeEffect() {}

  void SpawnNoBuilder(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position);
  void SetCompleteActivateFrame();
  void SetSingleMode();
  void SetExtraEffect(engine::Transform* effect) { _extra_effect = effect; }
  engine::Transform* extra_effect() const { return _extra_effect; }
  void ClearExtraEffect();
  // Finishes the activation at once (pre-placed buildings).
  void CompleteBuild();

 protected:
  void SpawnBuildingCommon(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position, bool builder);
  // The activation's end: the match and the building hear of it, and a
  // building with a lifetime starts wearing down.
  void FinishActivation(bool check_single_mode);
  void SetupSelfDestruction(bool check_single_mode);
  bool IsLocalSide() const;
  bool RevealedForLocalPlayer() const;
  // Puts an effect of this building under the local player's fog view.
  static void ApplyFog(engine::Transform& effect);

  int _remain_activate_frame = 0;
  IntFloat _hp_activate_frame;
  bool _is_revealed = false;
  int _fog_revision = -1;
  IntFloat _col_size_x;
  IntFloat _col_size_y;
  const engine::AudioClip* activate_sound = nullptr;
  int _self_destruction_next_frame = 0;
  IntFloat _self_destruction_damage;
  std::vector<DominationCell*> _stepable_cell_list;
  bool _need_update_fog_reveal_data = true;
  bool _single_mode = false;
  IntFloat _single_mode_attack_power;
  engine::Transform* _extra_effect = nullptr;
  std::vector<engine::SpriteRenderer*> _sprite_renderers_team_shader;
  std::vector<engine::SpriteRenderer*> _sprite_renderers_normal_shader;
  bool _sprite_renderers_sorted = false;
  IntFloat _challenge_domination_range;
  IntFloat _challenge_unit_spawn_range;
};
