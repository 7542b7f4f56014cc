#pragma once
// Ruziv: an archer hero whose skill raises a defense tower. She walks until
// the chosen cell is within the build distance and builds there when the
// cell is free, walkable and of her side or none; a charge is used only when
// the tower stands. Her tower's life steal is hers. While she walks to
// build, the local player sees a preview of the tower at the target: a
// picture only, never on the field's lists or stepped.

#include <array>
#include <memory>

#include "actors/buildings/DefenseTower.h"
#include "actors/heroes/Hero_Archer.h"
#include "actors/heroes/SkillWalkHero.h"
#include "actors/presentation/RangeCircle.h"
#include "foundation/maths/IntVector2.h"
#include "match/cards/MatchCard.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

class Hero_Ruziv : public SkillWalkHero<Hero_Archer> {
 public:
  Hero_Ruziv() = default;
  Hero_Ruziv(const Hero_Ruziv& other) : SkillWalkHero(other) {}
  ~Hero_Ruziv() override;

  bool has_skill_target_preview_actor() const override { return true; }
  const RefActor* getActiveSkillPreviewActor() const override { return _ref_tower; }
  IntFloat getActiveSkillRange() const override;
  void Init() override;
  void OnHeroSpawn(MatchCard_Hero* card, IntFloat hp) override;
  void UseActiveSkill(RVO::Vector2 position) override;
  bool CanAimActiveSkillAt(RVO::Vector2 position) const override {
    IntVector2 cell;
    return checkDominationTower(position, cell);
  }
  void Start_Dead(BaseActor* attacker) override;
  void StartCommand_Return(int remain_frame) override;
  // The circle of her build distance shows while the player aims.
  void onStart_SelectActiveSkillTarget() override { _skill_range_effect.Show(true); }
  void onEnd_SelectActiveSkillTarget() override { _skill_range_effect.Show(false); }
  const RangeCircle& skill_range_circle() const { return _skill_range_effect; }

  void StartCommand_Install(RVO::Vector2 position);
  void UpdateCommand_Install();
  void Spawn_Tower();
  // A free walkable cell of her side or of none, without a mine field.
  bool checkDominationTower(RVO::Vector2 position, IntVector2& cell) const;
  void setupInstallPreview(RVO::Vector2 position);
  void resetInstallPreview();

  BaseActor* install_preview_actor() const { return _install_preview_actor; }

 private:
  int StepCommand();

  const RefActor* _ref_tower = nullptr;
  ActorData* _active_skill_start_effect = nullptr;
  // Presentation: the build distance about her, scaled to it.
  RangeCircle _skill_range_effect;
  // Local presentation only: the preview and the card it shows.
  BaseActor* _install_preview_actor = nullptr;
  std::unique_ptr<MatchCard> _preview_card;
};

// Ruziv's tower: a defense tower raised without a builder whose hits feed
// the life steal of the Ruziv that built it, while she is on the field.
class Hero_Ruziv_Tower : public DefenseTower {
 public:
  Hero_Ruziv_Tower() = default;
  Hero_Ruziv_Tower(const Hero_Ruziv_Tower& other) : DefenseTower(other) {}

  void Init() override;
  void SpawnBuilder() override {}
  std::unique_ptr<NavMesh2D_Obstacle> CreateObstacle() override;
  void HpGain(IntFloat attack_damage) override;
  void OnTownHallUpgraded() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  // No construction site or gauge: the tower raises itself ("activate").
  void spawnConstructEffect_n_Gauge() override;

  // Held as team and id: a pooled object may serve another actor by now.
  void SetOwnerHero(const Hero& hero);
  Hero* owner_hero() const;

  // Presentation: idle effect i shows while the owner's tier is i + 1.
  void updateIdleEffect();
  const RangeCircle& range_effect(int index) const { return _range_effect[static_cast<size_t>(index)]; }
  engine::GameObject* idle_effect(int index) const { return _effect_idle[static_cast<size_t>(index)]; }
  engine::SpriteRenderer* jewel() const { return _sr_jewel; }
  engine::SpriteRenderer* ball() const { return _sr_ball; }
  engine::Animator* animator_construct() const { return _animator_construct; }

  static constexpr int32_t id_trigger_activate = engine::NameHash("activate");

 private:
  // The side's sprites, circles and tier looks (presentation).
  void SetupLooks();

  engine::SpriteRenderer* _sr_jewel = nullptr;
  engine::SpriteRenderer* _sr_ball = nullptr;
  std::array<RangeCircle, 2> _range_effect{};
  engine::Animator* _animator_construct = nullptr;
  std::array<engine::GameObject*, 3> _effect_idle{};
  int _owner_team_type = -1;
  int _owner_id = -1;
};
