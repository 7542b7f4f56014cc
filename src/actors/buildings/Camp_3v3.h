#pragma once
// The neutral camp of 3v3-style maps (704). It belongs to nobody at start;
// each team fills its own capture pool by damage and the first team to empty
// its pool takes the camp. An owned camp is taken again the ordinary way,
// when its hit points run out. After each capture the camp runs a new
// activation countdown as its cool-down (invisible, no ranges), and the new
// owner gains its population when that ends; the old owner loses it at the
// capture. It is never removed by damage.
//
// Pools, cool-down, team and ranges are simulation state; flags, change
// effects, sounds and the deferred team colour are presentation.

#include <array>

#include "actors/buildings/Camp.h"
#include "engine/scene/Object.h"

class Effect_UnitDelay_Building;

namespace engine {
class SpriteRenderer;
}

class Camp_3v3 : public Camp {
 public:
  static constexpr int32_t _buff_id_1 = engine::NameHash("3v3.camp.occupy.cool");

  bool is_owned() const { return _team_type == 0 || _team_type == 1; }
  bool GetShowHpGauge(int team) const;
  IntFloat GetTeamHp(int team) const;
  IntFloat GetTeamHpMax(int team) const;
  float GetHpRatio(int team) const;
  bool change_team_color() const { return _change_team_color; }

  // --- Overrides ---
  bool is_dead() const override;
  // The cool-down after a capture shows a building gauge, in place of the
  // last capture's.
  void spawnOccupyGauge(int occupy_frame) override;
  void ClearGaugeEffect() override;
  Effect_UnitDelay_Building* gauge_effect() const { return _gauge_effect.get(); }
  IntFloat domination_range() const override;
  IntFloat unit_spawn_range() const override;
  void Init() override;
  void doStep() override;
  void Despawn() override;
  // Damage from no attacker, or from one outside teams 0 and 1, is ignored:
  // the pools and the capture go by the attacker's team.
  bool AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) override;
  void decreaseHp(IntFloat damage, BaseActor* attacker) override;
  bool checkRevealForAttack(BaseActor* attacker) const override;
  void SetupTeamColor() override;
  bool IsFogRevealed() const override;
  void changeTeamType(int target_team_type) override;
  // The capture, in place of the death.
  void Start_Dead(BaseActor* attacker) override;

 private:
  IntFloat CaptureHpRatio() const;
  void CompleteChangeTeam();
  void FindChangeLinks();

  std::array<IntFloat, 2> _team_hp{};
  std::array<IntFloat, 2> _team_hp_max{};
  std::array<bool, 2> _team_show_gauge{};
  engine::GameObject* _effect_change_blue = nullptr;
  engine::GameObject* _effect_change_red = nullptr;
  engine::SpriteRenderer* _sr_flag_mid = nullptr;
  engine::Ref<Effect_UnitDelay_Building> _gauge_effect;
  bool _change_links_found = false;
  // The new colour waits until the local player sees the camp (presentation,
  // so asking whether it is seen may clear it).
  mutable bool _change_team_color = false;
};
