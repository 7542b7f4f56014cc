#pragma once
// A stored match as a list row: victory or defeat, how long ago, the match
// type, the league-point change, the battle time, and one panel per side
// for the side's main member (hero, league, name, castle level, points and
// the cards the player unlocked, padded with empty slots to six). Its
// buttons open the statistics, the replay and the players' profiles. A row
// set up off-screen stays hidden until it scrolls into view. A record whose
// log does not decode, lacks two result entries or a deck keeps the row
// hidden (logged).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class MatchLog;
class MatchLog_Player;
class TcpMapPacket;
class UICard;
struct UserMatchLog4;

class UIMail_BattleLog_Player : public engine::Component {
 public:
  static constexpr size_t kShownCards = 6;

  engine::Image* img_hero = nullptr;
  engine::Text* txt_heroLevel = nullptr;
  engine::Image* img_league = nullptr;
  engine::Text* txt_point = nullptr;
  engine::Text* txt_name = nullptr;
  engine::Text* txt_clan_name = nullptr;
  engine::Text* txt_battle_townhall_level = nullptr;
  engine::GameObject* content_root = nullptr;
  // A card face to copy for each card, placed under `card_root`.
  UICard* card_source = nullptr;
  engine::GameObject* card_root = nullptr;
  engine::Button* btn_profile = nullptr;
  std::string empty_slot;

  void Awake() override;
  void Setup(const MatchLog_Player& player, int32_t member_id, const TcpMapPacket& packet, bool enableProfile);
  void OnBtnProfile();

  const std::vector<UICard*>& card_list() const { return _card_list; }

 private:
  void ClearCards();
  UICard* MakeCard();

  const MatchLog_Player* _matchlog_player = nullptr;
  std::vector<UICard*> _card_list;
};

class UIMail_BattleLog_Item : public engine::Component {
 public:
  static constexpr float kFirstCheck = 0.5f;
  static constexpr float kCheckEvery = 0.2f;

  engine::GameObject* root = nullptr;
  // [0] victory, [1] defeat.
  std::vector<std::string> resultBoardSprite;
  engine::Image* resurltBoard = nullptr;
  engine::Text* txt_battle_result = nullptr;
  std::vector<engine::Color> clr_battle_result;
  engine::Text* txt_time = nullptr;
  engine::Text* txt_battle_Type_with_score = nullptr;
  engine::Text* txt_result_score = nullptr;
  engine::Text* txt_battle_Type_non_score = nullptr;
  engine::Text* txt_battle_time = nullptr;
  // [0] the record owner's side, [1] the opponent.
  std::vector<UIMail_BattleLog_Player*> players;

  static void RegisterMessages();
  void Awake() override;
  void Update() override;

  // False when the record cannot be shown (the row stays hidden).
  bool Setup(std::shared_ptr<UserMatchLog4> record, bool enableProfile, bool show_now);
  const std::shared_ptr<UserMatchLog4>& UserMatchLog() const { return _user_match_log; }
  void CheckVisible();
  void OnDeleteByGameObjectCache();

  void OnBtnBattleInfo();
  void OnBtnShare();
  void OnBtnReplay();
  void OnBtnMyProfile();
  void OnBtnOpponentProfile();

  bool visibility_check_pending() const { return _next_check_visible_time > 0.0f; }

 private:
  float Now() const;
  void SetScore(const TcpMapPacket& packet);

  std::shared_ptr<UserMatchLog4> _user_match_log;
  std::shared_ptr<MatchLog> _match_log;
  float _next_check_visible_time = 0.0f;
  engine::RectTransform* _rt = nullptr;
  engine::RectTransform* _rt_viewport = nullptr;
  engine::RectTransform* _rt_content = nullptr;
};
