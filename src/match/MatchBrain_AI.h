#pragma once
// The rules state of a member the computer plays. The computer's own
// thinking comes with the AI; here are the set-up it keeps and the figures
// the card deck asks of it.

#include <array>
#include <cstdint>

#include "match/MatchBrain.h"
#include "match/MatchStartMember.h"

class MatchBrain_AI : public MatchBrain {
 public:
  bool is_ai() const override { return true; }

  // Keeps the bot, its difficulty and its configuration for the AI.
  virtual void SetupBot(int32_t bot_id, int32_t bot_difficulty, const BattleAIConfig& ai_config);

  int32_t bot_id() const { return _bot_id; }
  int32_t bot_difficulty() const { return _bot_difficulty; }
  const BattleAIConfig& ai_config() const { return _ai_config; }

  // The AI's data files are loaded; it then thinks once per rendered frame.
  virtual bool is_complete_data_load() const { return false; }
  virtual void ProcessAINode() {}

  // Population the AI counts for a hero in the field at that tier.
  virtual float ai_hero_population(int32_t tier) const {
    return tier >= 1 && tier <= 3 ? _ai_hero_population[static_cast<size_t>(tier - 1)] : 0.0f;
  }
  virtual float ai_mana_capacity_ratio() const { return _ai_mana_capacity_ratio; }
  virtual float ai_can_deploy_hero_hp_ratio() const { return _ai_can_deploy_hero_hp_ratio; }

 protected:
  int32_t _bot_id = 0;
  int32_t _bot_difficulty = 0;
  BattleAIConfig _ai_config;
  std::array<float, 3> _ai_hero_population{};
  float _ai_mana_capacity_ratio = 0.0f;
  float _ai_can_deploy_hero_hp_ratio = 0.0f;
};
