#pragma once
// Loads and steps the computer's behaviour graphs and holds the values of
// its configuration files. The graph interpreter and the data files fill
// this in; for now it only completes the load of a match without an AI
// configuration (the build-order mode), and every configuration value
// reads 0. It also weighs the human's cards for the graphs' card choice.

#include <array>
#include <cstdint>

class MatchBrain_AI;

class AIManager {
 public:
  virtual ~AIManager() = default;

  // Forgets the last match's load.
  virtual void Reset();
  // Starts loading what the brain's configuration names. Without a
  // configuration there is nothing to load: done at once.
  virtual void LoadAILogicData(MatchBrain_AI& brain);
  // Steps the graphs once per rendered frame.
  virtual void ProcessAINode() {}

  bool is_complete_data_load() const { return _is_complete_data_load; }

  // Configuration values; 0 until the data files are read.
  float config_hero_population(int32_t tier) const { return (void)tier, 0.0f; }
  float config_mana_capacity_ratio() const { return ai_mana_capacity_ratio; }
  float config_can_deploy_hero_hp_ratio() const { return 0.0f; }

  // How much each kind of troop the human fields weighs: the human's cards
  // of deck slots 0-5, ground or air, each adding its tier weight shared out
  // by its hit-point grade (low grades count as weenies). A card without a
  // pick row adds nothing.
  float CalcPlayerGroundWeenieWeightSum() const;
  float CalcPlayerGroundNotWeenieWeightSum() const;
  float CalcPlayerAirWeenieWeightSum() const;
  float CalcPlayerAirNotWeenieWeightSum() const;

  // Population counted per point of mana in a deck's latent population, and
  // the squads' mana spending (base and multiplier of the attack per tier,
  // of the defence).
  float ai_mana_capacity_ratio = 0.0f;
  std::array<float, 3> mana_spend_for_attack_tier{};
  std::array<float, 3> mana_spend_for_attack_multiplier_tier{};
  float mana_spend_for_defence = 0.0f;
  float mana_spend_for_defence_multiplier = 0.0f;

 protected:
  float WeightSum(bool air, bool weenie) const;

  bool _is_complete_data_load = false;
};
