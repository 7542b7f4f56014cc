#pragma once
// A member's base building: a defense tower that guards itself, carries out
// the member's tier upgrades (a timed Upgrade command without attacks),
// burns during sudden death, and reports its fall to the match. A fallen
// hall stays on the battlefield in the Dead state until the destruction
// sequence after the match removes it.

#include <optional>

#include "actors/buildings/DefenseTower.h"

class Effect_TownHallBurning;
class Effect_UnitDelay_Building;

class TownHall : public DefenseTower {
 public:
  static constexpr IntFloat outline_offset = IntFloat(10);
  static constexpr int kMaxTier = 3;

  TownHall() = default;
  TownHall(const TownHall& other) : DefenseTower(other) {}

  // The hall of the first member of that team that has one; none without a match.
  static TownHall* getTeamMainTownHall(int team_type);

  // --- Upgrade ---
  bool is_upgrading() const { return _upgrade_remain_frame > 0; }
  int upgrade_remain_frame() const { return _upgrade_remain_frame; }
  int upgrade_tier() const { return _upgrade_tier; }
  float upgrade_ratio() const;
  // Starts the upgrade to `upgrade_tier` over that many frames. The values
  // come from a player's event, so only the owner's next tier (at most 3)
  // over a positive number of frames is taken; false (nothing changes) else.
  bool StartCommand_Upgrade(int upgrade_time_frame, int upgrade_tier);
  // The Upgrade command's handler, once per simulation frame.
  virtual void UpdateCommand_Upgrade();
  void SetTierForce(int tier);
  void UpdateTownHallImage(int tier) { _target_image_tier = tier; }
  void SetUpgradeTime(float seconds);
  int current_image_tier() const { return _current_image_tier; }

  // --- Sudden death ---
  virtual void StartSuddenDeathMode();
  bool sudden_death_mode() const { return _sudden_death_mode; }
  IntFloat sudden_death_mode_damage() const { return _sudden_death_mode_damage; }

  // --- Mode settings kept on the hall for the match (the reference rows stay as read) ---
  void SetCastleSightRange(IntFloat range) { _castle_sight_range = range; }
  IntFloat guard_sight_range() const override;

  // --- Presentation of upgrades (never read by the simulation) ---
  // Who shows an upgrade's start, and when: another member's hall (or any
  // on a team-style map) at once, the local player's after the card deck's
  // animation.
  void ShowUpgradeStart(int tier);
  // The upgrade's start effect and sound, once per upgrade.
  void SpawnUpgradeEffect();
  // The tier's completion effect at the hall (visible halls only).
  void ShowUpgraeEffect(int tier);
  bool upgrade_effect_shown() const { return _upgrade_effect_shown; }
  // Hit-point fractions at which its fire steps up.
  const float (&check_burning_value() const)[3] { return _check_burning_value; }
  Effect_TownHallBurning* burning_effect() const { return _burning_effect; }
  Effect_UnitDelay_Building* gauge_effect() const { return _gauge_effect; }
  // A sub town hall's gauge runs on through its capture.
  bool gauge_outlives_death() const override { return IsSubHall(); }
  bool is_at_work() const override { return is_upgrading(); }
  void ClearGaugeEffect() override { _gauge_effect = nullptr; }
  void spawnOccupyGauge(int occupy_frame) override;

  // --- Destruction sequence (after the match has ended) ---
  // Presentation first; then the hall leaves the field, its removal taking
  // effect at once.
  float ShowDestroyReadyEffect();
  // The crash: the screen's blur and shake, with the drawing slowed to
  // `time_scale` (1: not slowed). It returns how long the slow motion lasts
  // in game time; EndDestroyEffect then restores the speed and takes the
  // hall off the field. The match has ended, so no lockstep frame runs
  // meanwhile; a new match or its clearing restores the speed too.
  float ShowDestroyEffect(float camera_shake_time = 0.0f, float time_scale = 1.0f, bool motion_blur_shake = false);
  void EndDestroyEffect();

  // --- Overrides ---
  IntFloat domination_range() const override;
  IntFloat unit_spawn_range() const override;
  void Init() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  using DefenseTower::Spawn;
  void Despawn() override;
  void doStep() override;
  bool AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) override;
  bool CanAttack(BaseActor* target) override;
  bool CanAttackCustom(BaseActor* target) { return DefenseTower::CanAttack(target); }
  RVO::Vector2 GetClosestOutline(RVO::Vector2 source, bool steppable_only) const override;
  using DefenseTower::GetClosestOutline;
  Vector2f GetClosestOutlineHit(RVO::Vector2 source) const override;
  void OnTownHallUpgraded() override;
  void Heal(IntFloat amount) override;
  void updateForRevealData_Activated() override;
  void updateFogRevealData() override;
  void Start_Dead(BaseActor* attacker) override;
  void Start_Disappear() override;
  void Process_Disappear() override {}

 protected:
  // In a 3v3 match only the main halls burn (TownHall_3v3_Main says so).
  virtual bool burns_in_team_match() const { return false; }
  void ApplySuddenDeathModeDamage();
  // The team match's sub and ownerless halls, by their rows.
  bool IsSubHall() const;
  void ReturnBurningEffect();
  bool IsModeEnemyCastleMatch() const;

  int _upgrade_remain_frame = 0;
  int _upgrade_time_frame = 1;
  int _upgrade_tier = 0;
  int _current_image_tier = 1;
  int _target_image_tier = 1;
  bool _sudden_death_mode = false;
  int _remain_sudden_death_mode_damage_frame = 0;
  IntFloat _sudden_death_mode_damage;
  std::optional<IntFloat> _castle_sight_range;
  float _check_burning_value[3] = {0.3f, 0.6f, 0.8f};
  bool _upgrade_effect_shown = false;
  // Presentation: the fire and the upgrade's gauge while shown.
  Effect_TownHallBurning* _burning_effect = nullptr;
  Effect_UnitDelay_Building* _gauge_effect = nullptr;
};
