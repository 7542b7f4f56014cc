#pragma once
// One row of the battle log: result, duration, map, both sides with heroes,
// decks, points and guilds, and the match's buttons (replay, statistics,
// guild share, external share, profiles). Three layouts: a match of two
// players, a 3v3 team match (type 12) and a challenge run (type 8). Member
// texts are other players' data: names are drawn as plain text, and a key
// missing or of the wrong kind reads 0 or empty.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class LayoutElement;
class Text;
}  // namespace engine
class UICard;
class UICardHeroEdge;
struct UserMatchLog4;

// One player of a 1v1 row: hero, name, points, deck and guild.
class UIBattleLog_Item_Player : public engine::Component {
 public:
  static constexpr size_t kDeckSlots = 6;
  engine::Image* img_hero = nullptr;
  engine::Text* txt_heroLevel = nullptr;
  engine::Text* txt_point = nullptr;
  engine::Text* txt_name = nullptr;
  engine::GameObject* card_root = nullptr;
  // The card widget template; the deck's widgets are cached copies of it.
  UICard* card_source = nullptr;
  UICardHeroEdge* ui_hero_edge = nullptr;
  engine::Image* icon_star = nullptr;
  int32_t champions_font_size = 20;
  engine::Image* icon_guild_back = nullptr;
  engine::Image* icon_guild_symbol = nullptr;
  engine::Text* txt_guild_name = nullptr;
  engine::Image* icon_honor = nullptr;

  void Setup(const nlohmann::json& member, const UserMatchLog4& match_log);
  void SetupHeroFrame(int32_t edge_level);
  void SetupGuild(const nlohmann::json& member);
  // The hero frame's edge animation.
  void OnFrameAni();
  void OnBtnProfile();
  // The deck's card faces: sprite names, empty-slot sprites included.
  const std::vector<engine::Image*>& cards() const { return card_faces_; }
  const std::vector<UICard*>& card_list() const { return card_list_; }
  void Link();

 private:
  UICard* MakeCard();
  void ClearCards();

  std::shared_ptr<nlohmann::json> member_;
  std::vector<UICard*> card_list_;
  std::vector<engine::Image*> card_faces_;
};

// One player of a team row.
class UIBattleLog_Item_Player_3v3 : public engine::Component {
 public:
  UICardHeroEdge* hero_edge = nullptr;
  engine::Image* img_hero = nullptr;
  engine::Image* img_player_icon = nullptr;
  engine::Text* txt_player_name = nullptr;
  engine::Text* txt_guild_name = nullptr;
  void Setup(const nlohmann::json& member);
  void Link();
};

class UIBattleLog_Item : public engine::Component {
 public:
  using SetBattleLog = std::function<void(UIBattleLog_Item*, int)>;
  static SetBattleLog& SetLogEvent();

  engine::GameObject* root = nullptr;
  engine::Image* resurltBoard = nullptr;
  engine::Text* txt_battle_result = nullptr;
  // 0 victory and draw, 1 defeat.
  std::array<engine::Color, 2> clr_battle_result{engine::Color{1, 0.85f, 0.3f, 1}, engine::Color{0.9f, 0.35f, 0.3f, 1}};
  engine::Text* txt_time = nullptr;
  engine::Text* txt_debug_info = nullptr;
  engine::Text* txt_battle_Type_with_score = nullptr;
  engine::Text* txt_result_score = nullptr;
  engine::Text* txt_battle_Type_non_score = nullptr;
  engine::Text* txt_battle_time = nullptr;
  engine::Text* txt_map = nullptr;
  engine::Image* icon_winpoint = nullptr;
  engine::Button* btn_replay = nullptr;
  engine::Button* btn_statistics = nullptr;
  engine::Button* btn_mapinfo = nullptr;
  engine::Button* btn_guild_shared = nullptr;
  engine::GameObject* pivot_match = nullptr;
  engine::GameObject* pivot_challenge = nullptr;
  engine::GameObject* pivot_3v3_match = nullptr;
  engine::Image* icon_challenge_hero = nullptr;
  engine::Text* txt_challenge_wave = nullptr;
  engine::Text* txt_challenge_time = nullptr;
  engine::Text* txt_challenge_frame = nullptr;
  std::vector<engine::Image*> icon_challenge_unit;
  engine::Button* btn_replay_challenge = nullptr;
  UICardHeroEdge* challenge_hero_edge = nullptr;
  std::vector<UIBattleLog_Item_Player*> players;
  std::vector<UIBattleLog_Item_Player_3v3*> player_team;
  std::vector<UIBattleLog_Item_Player_3v3*> opponent_team;
  engine::Button* btn_guild_shared_3v3 = nullptr;
  engine::Button* btn_replay_3v3 = nullptr;
  engine::Button* btn_statistics_3v3 = nullptr;
  engine::Text* txt_map_name_3v3 = nullptr;
  engine::Text* txt_battle_time_3v3 = nullptr;
  engine::Text* txt_battle_result_3v3 = nullptr;

  static void RegisterMessages();
  void Awake() override;
  void ScrollCellIndex(int idx);
  // A row taken back by the scene-object cache hides its content.
  void OnDeleteByGameObjectCache();
  void Setup(const std::shared_ptr<UserMatchLog4>& match_log, bool enableProfile, bool show_now);
  const std::shared_ptr<UserMatchLog4>& UserMatchLog() const { return user_match_log_; }

  void OnBtnReplay();
  void OnBtnBattleInfo();
  void OnBtnGuildShare();
  void OnBtnShare();
  void OnBtnMyProfile();
  void OnBtnOpponentProfile();
  static void StartReplay(const std::shared_ptr<UserMatchLog4>& log);
  // The replay, guild-share and statistics buttons of the row's layout.
  void SetMatchButtons(bool interactable);

 private:
  void Link();
  void SetupNormal(const nlohmann::json& my, const nlohmann::json* opponent);
  void SetupTeam(const nlohmann::json& my);
  void SetupChallenge(const nlohmann::json& my);
  void SetupResult(engine::Text* result, engine::Text* time, engine::Text* map, const nlohmann::json& my);

  std::shared_ptr<UserMatchLog4> user_match_log_;
};
