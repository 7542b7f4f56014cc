#pragma once
// One player's row on the match intro: name, player icon, hero with its
// edge frame, guild (name, symbol, flag) and the operator grade badge,
// filled from the match start record. An opponent who chose a random hero
// shows the random icon and edge; the player's own choice is shown.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"

struct MatchStartMember;
class MatchLog_Player;
class UICardHeroEdge;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIMatchStart_UserItem : public engine::Component {
 public:
  UICardHeroEdge* hero_edge = nullptr;
  engine::Image* img_hero_icon = nullptr;
  engine::Image* img_player_icon = nullptr;
  engine::Image* img_guild_icon = nullptr;
  engine::Image* img_guild_flag = nullptr;
  engine::Image* img_user_grade = nullptr;
  engine::Text* txt_user_name = nullptr;
  engine::Text* txt_guild_name = nullptr;
  engine::GameObject* tr_grade_root = nullptr;
  engine::Text* txt_user_grade = nullptr;

  void UpdateUserItem(const MatchStartMember& member, bool is_opponent);
  // The same from a stored match: the member's description and its log
  // (the hero from the log's deck; the edge always the description's).
  void UpdateUserItem_Replay(const nlohmann::json& member, const MatchLog_Player* log, bool is_opponent);
  void SetupGuild(int32_t guild_id, const std::string& guild_name, int32_t guild_icon, int32_t guild_background);
  void SetupGrade(int32_t user_grade);
  // The hero's icon: a hero's skin icon when it has one, "icon_card_hero_random" for none.
  static std::string GetHeroIcon(int32_t hero_ref_id, int32_t skin_id);
  // The player icon's sprite, or "icon_profile_01" without a row.
  static std::string PlayerIconOf(int32_t player_icon);
};
