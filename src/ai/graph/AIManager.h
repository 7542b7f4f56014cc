#pragma once
// Loads and steps the computer's behaviour graphs and holds the values of
// its configuration files. The graph interpreter and the data files fill
// this in; for now it only completes the load of a match without an AI
// configuration (the build-order mode), and every configuration value
// reads 0.

#include <cstdint>

class MatchBrain_AI;

class AIManager {
 public:
  virtual ~AIManager() = default;

  // Forgets the last match's load.
  virtual void Reset() { _is_complete_data_load = false; }
  // Starts loading what the brain's configuration names. Without a
  // configuration there is nothing to load: done at once.
  virtual void LoadAILogicData(MatchBrain_AI& brain);
  // Steps the graphs once per rendered frame.
  virtual void ProcessAINode() {}

  bool is_complete_data_load() const { return _is_complete_data_load; }

  // Configuration values; 0 until the data files are read.
  float config_hero_population(int32_t tier) const { return (void)tier, 0.0f; }
  float config_mana_capacity_ratio() const { return 0.0f; }
  float config_can_deploy_hero_hp_ratio() const { return 0.0f; }

 protected:
  bool _is_complete_data_load = false;
};
