#pragma once
// The behaviour graphs of one computer player and the values of its AI
// configuration. The brain loads both when its game starts (all within
// that call, whatever fails, so that the member's rules start in the same
// frame live and in a replay, which loads nothing); the match steps the
// graphs once per simulation frame, before the members step.
//
// A configuration whose files do not all load (missing, damaged, not a
// graph the walk can follow, a starting index outside its list) is dropped
// whole with one error line: the brain then plays its build order.
//
// Brains are pooled, so every load and `Reset` starts from nothing: no
// graph, value or tactic of the last match survives.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ai/brain/MatchBrain_AI.h"

class AINodeLogic;
class AITactic;
struct BattleAIDataFile;
struct StorageConfigData;

class AIManager {
 public:
  AIManager();
  virtual ~AIManager();
  AIManager(const AIManager&) = delete;
  AIManager& operator=(const AIManager&) = delete;

  // Forgets the last match: graphs, configuration, spare tactics and the
  // member's configuration.
  virtual void Reset();
  // The AI configuration of the member's start record, as given (also
  // without graphs: its configuration files still give their values).
  void SetMemberConfig(const BattleAIConfig& config);
  // Loads the graphs and the starting configuration the brain's set-up
  // names. False when a configuration was named but dropped (the brain
  // then plays its build order); the load is complete either way.
  virtual bool LoadAILogicData(MatchBrain_AI& brain);
  // Steps every graph once, in list order.
  virtual void ProcessAINode();

  bool is_complete_data_load() const { return _is_complete_data_load; }
  const std::filesystem::path& default_config_path() const { return _default_config_path; }

  // Development form: the file at the path, named after the file.
  bool LoadAIConfig(const std::filesystem::path& filePath);
  // Data-file form: the decoded JSON under the file's name.
  bool LoadAIConfig(std::string c_name, std::string_view json_data);
  // Refreshes the named values from the configuration (0 for a key it
  // lacks).
  void UpdateAIConfig();
  // A graph's ChangeConfig: loads configuration `number`. False when the
  // development list has no such entry (the graph then stays where it is).
  bool ChangeConfig(MatchBrain_AI& brain, int32_t number);

  // Appends a loaded graph (the loads, and tests).
  void AddNodeLogic(std::unique_ptr<AINodeLogic> node_logic);
  void RemoveNodeLogic(AINodeLogic* node_logic);
  void RemoveAllAIdata();
  // The value under the key's hash; 0 when absent.
  float GetConfigValue(std::string_view key) const;
  // A tactic of that kind for a graph, when the shared one is taken: a
  // spare one of this manager not waiting anywhere in the brain, else a
  // new one. Initialised for the brain.
  AITactic* FreshTactic(MatchBrain_AI& brain, MatchBrain_AI::AITacticType type);

  const std::vector<std::unique_ptr<AINodeLogic>>& logic_list() const { return _list_ai_logic; }
  const std::string& config_name() const { return _config_name; }
  // Tactic instances made for graphs beyond the shared ones.
  size_t fresh_tactic_count() const { return _fresh_tactics.size(); }

  // Configuration values the card deck asks for.
  float config_hero_population(int32_t tier) const;
  float config_mana_capacity_ratio() const { return ai_mana_capacity_ratio; }
  float config_can_deploy_hero_hp_ratio() const { return ai_can_deploy_hero_hp_ratio; }

  // How much each kind of troop the enemy fields weighs: the enemy's cards
  // of deck slots 0-5, ground or air, each adding its tier weight shared out
  // by its hit-point grade (low grades count as weenies). A card without a
  // pick row adds nothing. The enemy is the computer's own (its
  // enemy_brain), never this client's player: every client of a match
  // computes the same computer.
  float CalcPlayerGroundWeenieWeightSum(const MatchBrain* enemy) const;
  float CalcPlayerGroundNotWeenieWeightSum(const MatchBrain* enemy) const;
  float CalcPlayerAirWeenieWeightSum(const MatchBrain* enemy) const;
  float CalcPlayerAirNotWeenieWeightSum(const MatchBrain* enemy) const;

  // Hero population per town-hall tier 1-3, the weak-troops return values
  // per tier (without and with the hero), the hero-deploy HP ratio and the
  // population counted per point of mana.
  std::array<float, 3> ai_config_ref_hero_population{};
  std::array<float, 3> ai_config_weak_troops_tier{};
  std::array<float, 3> ai_config_weak_troops_hero_tier{};
  float ai_can_deploy_hero_hp_ratio = 0.0f;
  float ai_mana_capacity_ratio = 0.0f;
  // The squads' mana spending: base and multiplier of the attack per tier,
  // of the defence.
  std::array<float, 3> mana_spend_for_attack_tier{};
  std::array<float, 3> mana_spend_for_attack_multiplier_tier{};
  float mana_spend_for_defence = 0.0f;
  float mana_spend_for_defence_multiplier = 0.0f;

 protected:
  float WeightSum(const MatchBrain* enemy, bool air, bool weenie) const;

 private:
  // Each throws AIDataError with the reason the configuration is dropped.
  void LoadDevelopmentData(MatchBrain_AI& brain);
  void LoadDataFiles(MatchBrain_AI& brain, const BattleAIConfig& config);
  void ApplyConfig(std::string name, const StorageConfigData& data, int error_number);
  void ClearConfig();
  // Reset without forgetting the member's configuration.
  void ClearLoad();

  std::vector<std::unique_ptr<AINodeLogic>> _list_ai_logic;
  // Dropped graphs stay alive to the end of the match: a tactic they handed
  // over may still report to them.
  std::vector<std::unique_ptr<AINodeLogic>> _dropped_ai_logic;
  std::map<int32_t, float> _dic_ai_config;
  std::filesystem::path _default_path;
  std::filesystem::path _default_config_path;
  bool _is_complete_data_load = false;
  std::string _config_name;
  std::vector<std::pair<MatchBrain_AI::AITacticType, std::unique_ptr<AITactic>>> _fresh_tactics;
  std::optional<BattleAIConfig> _member_config;
};
