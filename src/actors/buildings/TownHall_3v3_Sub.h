#pragma once
// The sub halls of 3v3-style maps. A sub hall never falls: when its hit
// points run out it passes to the attacker's team, invisible, stunned and
// immune for a cool-down, and serves its new team after it. While a team
// holds it, it sends out minions for the team's main member at fixed points
// of the match clock (remaining times T0, T0 - D, T0 - 2D, ...).
//
//   TownHall_3v3_Sub         a team's sub hall (702; 705 on 1v1 maps).
//   TownHall_3v3_Sub_NoTeam  the neutral hall (703): each team fills its own
//                            capture pool by damage, and the first team to
//                            empty its pool takes it. From then on it counts
//                            as dead (its emptied pool stays), so it can no
//                            longer be targeted and stays with that team.
//
// Capture, cool-down, team change and minions are simulation state; state
// objects, flags, sounds and animation triggers are presentation.

#include <array>

#include "actors/buildings/TownHall_3v3.h"
#include "engine/NameHash.h"

namespace engine {
class GameObject;
}

class TownHall_3v3_Sub : public TownHall_3v3_Base {
 public:
  static constexpr int32_t _buff_id_1 = engine::NameHash("3v3.townhall.sub.occupy.cool_1");
  static constexpr int32_t _buff_id_2 = engine::NameHash("3v3.townhall.sub.occupy.cool_2");

  // --- Read by the rules and the battle screen ---
  bool IsChangingTeam() const { return _remain_invisible_frame > 0; }
  // Its gauge runs while it changes hands.
  bool is_at_work() const override { return IsChangingTeam(); }
  int remain_invisible_frame() const { return _remain_invisible_frame; }
  int team_change_state() const { return _team_change_state; }
  float change_team_ratio() const;
  float spawn_minion_ratio() const;
  int next_spawn_minion_frame() const { return _next_spawn_minion_frame; }
  int next_spawn_minion_ref_id() const { return _next_spawn_minion_ref_id; }
  int next_spawn_minion_count() const { return _next_spawn_minion_count; }

  // --- Overrides ---
  // No ranges while the cool-down runs.
  IntFloat domination_range() const override;
  IntFloat unit_spawn_range() const override;
  void Init() override;
  void doStep() override;
  // Ignored during the cool-down, and from an attacker outside teams 0 and
  // 1 (or none): a capture goes to the attacker's team.
  bool AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) override;
  // Never at a main castle; a sub hall shoots also while it upgrades.
  bool CanAttack(BaseActor* target) override;
  void OnTownHallUpgraded() override;
  void changeTeamType(int target_team_type) override;
  // The capture, in place of the death.
  void Start_Dead(BaseActor* attacker) override;
  // Sub halls do not burn.
  void StartSuddenDeathMode() override {}
  // A sub hall guards through its upgrade.
  void UpdateCommand_Upgrade() override;
  void OnProcessAnimation(int index) override;

  // --- Presentation ---
  void StartTeamIdleAnimation();
  // 1 shows the state flag, mark and shadow; 0 hides them and shows the
  // broken look.
  void SetStateObjects(int state);

 protected:
  void doStep_ChangeTeam();
  void doStep_SpawnMinion();
  void SpawnMinions();
  void SetNextMinions(int tier);
  void FindLinks();

  int _remain_invisible_frame = 0;
  int _invisible_frame = 1;
  uint8_t _team_change_state = 0;
  int _next_spawn_minion_frame = 0;
  int _spawn_minion_frame = 1;
  int _next_spawn_minion_ref_id = 0;
  int _next_spawn_minion_count = 0;
  std::array<engine::GameObject*, 2> occupy_complete_effect{};
  std::array<engine::GameObject*, 3> state_objects{};
  engine::GameObject* state_broken_obj = nullptr;
  ActorData* crash_effect = nullptr;
  bool _links_found = false;
};

class TownHall_3v3_Sub_NoTeam : public TownHall_3v3_Sub {
 public:
  // Either team's pool at or below the predicted damage; the hit points
  // are not looked at.
  bool is_dead() const override;
  void Init() override;
  void Despawn() override;
  // While neutral the damage comes off the attacker's team's pool.
  void decreaseHp(IntFloat damage, BaseActor* attacker) override;

  // For the battle screen's two gauges.
  IntFloat GetTeamHp(int team) const;
  IntFloat GetTeamHpMax(int team) const;
  float GetHpRatio(int team) const;

 private:
  std::array<IntFloat, 2> _team_hp{};
  std::array<IntFloat, 2> _team_hp_max{};
};
