#pragma once
// The compact card cell: icon (a hero's equipped skin), growth level,
// training cost and tier badge. While shown it keeps the level text current
// when the card's row changes, unless locked (the level-up result popup
// locks its cell while it animates). It only reads the card.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct CardItem;

class UICardItemBase : public engine::Component {
 public:
  // The lobby's tier badges by tier (entry 0 unused).
  static inline std::array<std::string, 4> tier_images = {"", "icon_tier_1", "icon_tier_2", "icon_tier_3"};

  engine::Text* cost = nullptr;   // optional
  engine::Text* level = nullptr;  // optional
  engine::Image* icon = nullptr;  // optional
  engine::Image* image_tier = nullptr;  // optional
  int32_t revision = -1;

  void Awake() override;
  void Update() override;
  void Setup(std::shared_ptr<CardItem> card_item);
  void SetupEmpty(const std::string& empty_sprite);
  void SetLockUpdate(bool b) { _lock_update = b; }
  const std::shared_ptr<CardItem>& card_item() const { return _card_item; }

 protected:
  std::shared_ptr<CardItem> _card_item;
  bool _lock_update = false;
};
