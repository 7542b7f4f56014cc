#pragma once
// The proposer's wait: the proposal sent to the friend with a push message,
// the room entered on the match server, the friend's answer awaited. Cancel
// (once the room is entered) withdraws the proposal and drops the
// match-server connection; every failure closes with a toast and resets the
// friendship-match record.

#include <memory>
#include <string>

#include "foundation/maths/FloatVector.h"
#include "match/online/MatchStarterListener.h"
#include "ui/framework/UISingleton.h"

class GuildMessageGuildshipMatch;
class UIBlurredBackground;
struct CardItem;
struct FriendGameData;
struct FriendShardData;
class UICardHeroEdge;
namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class UIFriendshipMatch_Waiting : public UISingleton<UIFriendshipMatch_Waiting>, public MatchStarterListener {
 public:
  engine::Image* img_hero = nullptr;
  UICardHeroEdge* hero_edge = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_desc = nullptr;
  engine::Button* btn_cancel = nullptr;
  engine::RectTransform* rt_pivot = nullptr;
  UIBlurredBackground* background = nullptr;
  static constexpr float kGuildY = 224.0f;
  static constexpr float kTallGuildY = 190.0f;

  std::shared_ptr<FriendShardData> _friend_shard_data;
  std::shared_ptr<FriendGameData> _friend_game_data;
  std::string _request_msg;
  std::shared_ptr<CardItem> _hero_card;
  int32_t _map_id = 0;
  bool _guild_ship_match = false;
  int32_t _match_type_id = 0;
  bool _match_room_created = false;
  int32_t _server_id = 0;
  int64_t _match_id = 0;
  // A guild room of this side is made and waits (the chat greys its join).
  bool _create_room = false;
  // A guild mate's room joined: the guild message it was posted with.
  std::shared_ptr<GuildMessageGuildshipMatch> _guild_ship_message;
  Vector2f _ori_anchored_position;
  float _guild_ship_anchored_y = kGuildY;

  bool create_room() const { return _create_room; }
  // A guild room from the guild page: the guild flag without a friend's data.
  bool GuildRequest() const { return _guild_ship_match && _friend_shard_data == nullptr; }
  void RefreshPivotPosition();

  // The push message's data: "type" 1, the hero, the message, in that order.
  static std::string PushData(int32_t hero, const std::string& request_msg);
  // A guild join knows only "already begun" past a refusal.
  static const char* FailureKey(int32_t result, bool guild_join = false);

  void InitSingleton() override;
  using UIBase::Show;
  void Show(int32_t friend_user_id, std::shared_ptr<CardItem> hero_card, int32_t map_id, const std::string& request_msg,
            bool guild_ship_match, int32_t match_type_id);
  // Enters the guild mate's room joined from the guild chat; not shown.
  void ShowJoin_GuildShip(std::shared_ptr<CardItem> hero_card, std::shared_ptr<GuildMessageGuildshipMatch> message);
  void Hide() override;
  void OnBtnCancel();
  void OnClose();

  void RequestMatchAck() override {}
  void OnConnectedToBattleServer() override;
  void OnChangeStep(int32_t step) override;
  void MatchStarterCallback(int32_t result) override;
  void MatchCancelable(bool) override {}

 private:
  bool StartRequest();
  void GreySocial(bool grey);
  void ShowBars(bool show);
};
