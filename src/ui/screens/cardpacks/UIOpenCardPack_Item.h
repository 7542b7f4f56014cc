#pragma once
// One row of a pack's contents given as a range: gold or cards of one
// rarity, from a minimum to a maximum (the lucky-pack board, the pack
// tooltip).

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIOpenCardPack_Item : public engine::Component {
 public:
  engine::Text* txt_title = nullptr;
  engine::Text* txt_reward_count = nullptr;
  engine::Text* txt_reward_count_second = nullptr;  // optional
  engine::Image* icon_reward = nullptr;
  // The scene's units per unit of the amount boxes below (1 in the
  // original layout's units).
  float box_scale = 1.0f;

  // A copy takes its own texts and icon, not its template's.
  void Awake() override;
  void Setup(int32_t reward_type, int32_t rarity, int min, int max);
};
