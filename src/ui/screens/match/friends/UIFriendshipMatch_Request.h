#pragma once
// A friendly match proposed to a friend: the hero and map to play and a
// message, checked for forbidden words before the waiting screen sends it.

#include <memory>
#include <string>

#include "ui/framework/UISingleton.h"
#include "ui/screens/match/rooms/RoomHeroChoice.h"
#include "ui/screens/match/rooms/RoomMapChoice.h"

class UIBlurredBackground;
struct FriendGameData;
struct FriendShardData;
class UICardHeroEdge;
namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

class UIFriendshipMatch_Request : public UISingleton<UIFriendshipMatch_Request> {
 public:
  static constexpr int32_t kFriendship = 5;
  static constexpr int32_t kGuildshipCasual = 11;

  engine::Text* txt_title = nullptr;
  engine::Text* txt_desc = nullptr;
  engine::InputField* input_msg = nullptr;
  engine::Image* img_hero = nullptr;
  UICardHeroEdge* hero_edge = nullptr;
  engine::Text* txt_hero_name = nullptr;
  UIBlurredBackground* background = nullptr;
  RoomMapChoice map;
  RoomHeroChoice hero{RoomHeroChoice::Screen::kFriendRequest};

  int32_t _friend_user_id = 0;
  std::string _friend_user_name;
  bool _guild_ship_match = false;
  std::shared_ptr<FriendGameData> _friend_game_data;
  std::shared_ptr<FriendShardData> _friend_shard_data;

  // The friend data of the next opening (a guild member chosen on a
  // profile); none clears it.
  void SetupFriendDate(std::shared_ptr<FriendGameData> game, std::shared_ptr<FriendShardData> shard);
  void InitSingleton() override;
  using UIBase::Show;
  void Show(int32_t friend_user_id, const std::string& friend_name, bool guild_ship_match);
  void OnBtnLeft();
  void OnBtnRight();
  void OnBtnRequest();
  void OnBtnClose();
  bool CheckMessage() const;
  // 5 for a friend (or a guild member chosen on a profile), 11 for a guild room.
  int32_t MatchType() const;
};
