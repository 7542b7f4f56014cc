#pragma once
// The game-mode page's challenge card: the season hero, the player's best
// time this season and rank.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class UICardHeroEdge;
struct UserChallengeModeScore;

class UIChellenge_Item : public engine::Component {
 public:
  engine::Image* icon_hero = nullptr;
  engine::Text* txt_best_time = nullptr;
  engine::Text* txt_current_rank = nullptr;
  UICardHeroEdge* ui_hero_edge = nullptr;  // may be absent
  int champions_font_size = 13;

  // `rank` -1 (unknown) keeps the rank text as it is.
  void Setup(const UserChallengeModeScore* score, int32_t hero_id, int32_t rank);
  void OnEdgeAni();
};
