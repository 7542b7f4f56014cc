#pragma once
// The name plate of a 1v1 replay panel: league and point icons, the point
// text and the member's name as its match type shows it. Only the name is
// written; the icons and the point stay as laid out.

#include <cstdint>

#include "engine/scene/Component.h"

struct BattleUserData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class UIReplay_PlayerDeck_Info : public engine::Component {
 public:
  engine::Image* league_icon = nullptr;
  engine::Image* point_icon = nullptr;
  engine::Text* point = nullptr;
  engine::Text* player_name = nullptr;

  // The member's client id (0: the computer) and user record, as the
  // replayed log holds them.
  void Setup(int32_t client_id, const BattleUserData& user);
};
