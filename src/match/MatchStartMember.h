#pragma once
// One member of a match as the match start names it: who plays, on which
// team, with which cards, and for a computer member which bot.

#include <cstdint>
#include <string>
#include <vector>

#include "match/BattleCardItem.h"

struct BattleUserData {
  int32_t member_id = 0;
  int32_t team_type = 0;
  int32_t role_type = 0;
  int32_t castle_level = 1;
  int32_t point = 0;
  int32_t rank = 0;
  std::string name;
  bool random_hero = false;
  int32_t user_grade = 0;
};

struct BattleGuildData {
  int64_t guild_id = 0;
  std::string name;
  int32_t icon = 0;
  int32_t background = 0;
};

// The computer player's settings; the AI fills in what it reads.
struct BattleAIConfig {
  std::vector<float> values;
};

struct MatchStartMember {
  int32_t client_id = 0;
  BattleUserData user_data;
  // The first card is the hero.
  std::vector<BattleCardItem> array_deck;
  int32_t bot_id = 0;
  int32_t bot_difficulty = 0;
  int32_t user_grade = 0;
  int32_t player_icon = 0;
  BattleGuildData guild_data;
  BattleAIConfig ai_config;
};
