#pragma once
// One hero of the season-end summary: its icon, its wins of the finished
// season and the frame those wins earned. The summary shows an item only
// when its hero and frame level are in the reference data.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class UICardHeroEdge;

class UIHeroItem_SeasonEnd : public engine::Component {
 public:
  engine::Image* icon_hero = nullptr;
  engine::Text* txt_win_count = nullptr;
  engine::GameObject* tr_parent = nullptr;
  UICardHeroEdge* ui_hero_edge = nullptr;

  // A copy of the template takes its own parts.
  void Awake() override;
  // False when the hero or the frame level has no reference row.
  bool SetHeroData(int32_t ref_id, int32_t edge_level, int32_t win_count);
};
