#pragma once
// One member of a match as the match start names it: who plays, on which
// team, with which cards, and for a computer member which bot.

#include <cstdint>
#include <string_view>
#include <vector>

#include "net/BattleAIConfig.h"
#include "net/BattleGuildData.h"
#include "userdata/match/BattleCardItem.h"
#include "userdata/match/BattleUserData.h"

struct MatchStartMember {
  int32_t client_id = 0;
  BattleUserData user_data;
  // The first card is the hero.
  std::vector<BattleCardItem> array_deck;
  int32_t bot_id = 0;
  int32_t bot_difficulty = 0;
  int32_t user_grade = 0;
  int32_t player_icon = 0;
  int32_t hero_edge = 0;
  int32_t random_hero_edge = 0;
  BattleGuildData guild_data;
  BattleAIConfig ai_config;

  static constexpr std::string_view msgpack_name = "MatchStartMember";
  static void MsgPackFields(auto& f) {
    f("client_id", &MatchStartMember::client_id);
    f("user_data", &MatchStartMember::user_data);
    f("array_deck", &MatchStartMember::array_deck);
    f("bot_id", &MatchStartMember::bot_id);
    f("bot_difficulty", &MatchStartMember::bot_difficulty);
    f("user_grade", &MatchStartMember::user_grade);
    f("player_icon", &MatchStartMember::player_icon);
    f("hero_edge", &MatchStartMember::hero_edge);
    f("random_hero_edge", &MatchStartMember::random_hero_edge);
    f("guild_data", &MatchStartMember::guild_data);
    f("ai_config", &MatchStartMember::ai_config);
  }

  friend bool operator==(const MatchStartMember&, const MatchStartMember&) = default;
};
