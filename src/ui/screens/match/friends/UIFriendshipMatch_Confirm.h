#pragma once
// A friend's proposal of a friendly match, as the invited player sees it:
// the friend's hero, message and map, the own hero to take; accept enters
// the friend's room, refuse tells the server, close leaves it pending.

#include <memory>
#include <vector>

#include "match/online/MatchStarterListener.h"
#include "ui/framework/UISingleton.h"
#include "ui/screens/match/rooms/RoomHeroChoice.h"

class UIBlurredBackground;
struct UserFriendshipMatch;
class UICardHeroEdge;
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIFriendshipMatch_Confirm : public UISingleton<UIFriendshipMatch_Confirm>, public MatchStarterListener {
 public:
  static constexpr int32_t kFriendship = 5;

  engine::Image* opponent_hero_icon = nullptr;
  engine::Text* request_title = nullptr;
  engine::Text* request_msg = nullptr;
  engine::Image* img_map = nullptr;
  engine::Image* img_map_info = nullptr;
  engine::Text* txt_map_name = nullptr;
  engine::GameObject* tr_map_tooltip = nullptr;
  engine::Image* my_hero_icon = nullptr;
  UICardHeroEdge* my_hero_edge = nullptr;
  UICardHeroEdge* opponent_hero_edge = nullptr;
  engine::Text* my_hero_name = nullptr;
  engine::GameObject* icon_map_info = nullptr;
  // Every control of the screen, live or not together.
  std::vector<engine::Button*> controls;
  UIBlurredBackground* background = nullptr;

  std::shared_ptr<UserFriendshipMatch> _user_friendship_match;
  RoomHeroChoice hero{RoomHeroChoice::Screen::kFriendConfirm};

  // The proposer's hero icon: random for hero 0 or an unknown hero, the
  // skin's when the skin is known.
  static std::string OpponentIcon(int32_t hero, int32_t skin);

  void InitSingleton() override;
  void Show() override;
  void OnBtnLeft();
  void OnBtnRight();
  void OnBtnPointerDown();
  void OnBtnPointerUp();
  void OnBtnConfirm();
  void OnBtnDeny();
  void OnBtnClose();

  void RequestMatchAck() override {}
  void OnConnectedToBattleServer() override {}
  void OnChangeStep(int32_t) override {}
  void MatchStarterCallback(int32_t result) override;
  void MatchCancelable(bool) override {}

 private:
  void UpdateRequest();
  void SetControls(bool live);
  void ResetRecord();
};
