#pragma once
// Two rows other screens lay out in lists: a member of the player's 3v3
// team on the search screen (name, hero icon, player icon), from a waiting
// room's slot or from a rematch list; and one quest in progress with its
// goal and count, which redraws when its record changes.

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIWaitingRoom_Slot;
struct MatchStartMember;
struct UserQuest;

class UISearchOpponent_UserItem : public engine::Component {
 public:
  engine::Text* txt_user_name = nullptr;
  engine::Image* img_hero_icon = nullptr;
  engine::Image* img_player_icon = nullptr;

  // Hidden for no slot, an empty one or one without its member.
  void UpdateUserInfo(const UIWaitingRoom_Slot* member_slot);
  // Hidden for no member.
  void UpdateRematchUser(const MatchStartMember* member);
};

class UISearchOpponent_QuestItem : public engine::Component {
 public:
  engine::Text* txt_title = nullptr;
  engine::Text* txt_remain_count = nullptr;

  // A record without its quest id draws nothing and never redraws.
  void Setup(std::shared_ptr<UserQuest> userQuest);
  void UpdateState();
  void Update() override;

 private:
  std::shared_ptr<UserQuest> _user_quest;
  int32_t _revision = -1;
};
