#pragma once
// A row other screens lay out in lists: a member of the player's 3v3 team
// on the search screen (name, hero icon, player icon), from a waiting room's
// slot or from a rematch list. The quest row is the battle panels' own
// (ui/battle/panels/UISearchOpponent_QuestItem.h).

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIWaitingRoom_Slot;
struct MatchStartMember;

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
