/*
 * Keeps the bot's set-up, with a copy of the configuration, for the accessors.
 */
#include "match/MatchBrain_AI.h"

void MatchBrain_AI::SetupBot(int32_t bot_id, int32_t bot_difficulty, const BattleAIConfig& ai_config) {
  _bot_id = bot_id;
  _bot_difficulty = bot_difficulty;
  _ai_config = ai_config;
}
