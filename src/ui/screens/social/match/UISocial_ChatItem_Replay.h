#pragma once
// A match result in the guild chat: one shared by a member, or the end of a
// guild-ship match. Both sides' players in two columns (the log owner's
// side on the left), and the play button, which fetches the stored replay
// once and keeps it in the log, so a second press starts at once. The
// players' names and guild names come from the server and show as text; a
// member description missing a key shows that key's default.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Base.h"

namespace engine {
class Button;
}

class UICardHeroEdge;
struct UserMatchLog4;
class UserMatchLogReplay;

// One player's place: name, pictures, and the league points (1v1) or the
// guild (3v3).
class UISocial_ChatItem_Replay_Player : public engine::Component {
 public:
  engine::Text* txt_player_name = nullptr;
  engine::Text* txt_league_point = nullptr;
  engine::Text* txt_guild_name = nullptr;
  engine::Image* icon_honor = nullptr;
  engine::Image* icon_hero = nullptr;
  engine::Image* icon_winpoint = nullptr;
  engine::Image* icon_guild = nullptr;
  engine::Image* icon_guild_back = nullptr;
  UICardHeroEdge* ui_edge = nullptr;
  engine::GameObject* tr_base = nullptr;
  engine::GameObject* tr_point_root = nullptr;
  engine::GameObject* tr_guild_root = nullptr;

  void Awake() override;
  // Points a copy's parts at its own (also before it was ever active).
  void Link();
  void Setup(const nlohmann::json& player, int32_t match_type);
  void SetupGuildIcon(int32_t symbol, int32_t background, const std::vector<engine::Image*>& images);
  void OnEdgeAni();
};

class UISocial_ChatItem_Replay : public UISocial_ChatItem_Base {
 public:
  static constexpr int32_t set_type_share = 0;
  static constexpr int32_t set_type_guild_ship = 1;

  engine::Text* txt_share_title = nullptr;
  engine::Text* txt_share_subtitle = nullptr;
  // Even places for the log owner's side, odd places for the other.
  std::vector<UISocial_ChatItem_Replay_Player*> arr_players;
  engine::Button* btn_play = nullptr;
  // The battle-log details of the match (optional in the layout).
  engine::Button* btn_details = nullptr;
  engine::RectTransform* rt_pivot = nullptr;
  std::vector<engine::GameObject*> tr_player_root;
  std::vector<engine::GameObject*> tr_player_base;
  engine::RectTransform* rt_vs_root = nullptr;
  float _top_root_size_y = 23.1f;
  float _middle_root_size_y = 21.9f;

  void Awake() override;
  void Setup(const std::shared_ptr<GuildMessage>& message, int32_t set_type);
  using UISocial_ChatItem_Base::Setup;
  void OnBtnPlay();
  void OnBtnBattleLogInfo();
  void SetupRtMask(engine::RectMask2D* mask) override;

  const std::shared_ptr<UserMatchLog4>& user_match_log() const { return _user_match_log; }
  int32_t league_point() const { return _league_point; }
  int32_t rank() const { return _rank; }

 private:
  void SetupMember();
  void SetSizeY(int rows);
  // Starts the replay when the data holds a match log; else refuses it for
  // this cell.
  void PlayOrRefuse(const std::shared_ptr<UserMatchLogReplay>& replay);

  std::shared_ptr<UserMatchLog4> _user_match_log;
  int32_t _league_point = 0;
  int32_t _rank = 0;
};
