#pragma once
// One row of the pack tooltip (and the reveal's bonus-card rows): a count or
// chance text, the rarity's label and its icon.

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UICardPackInfo_Item : public engine::Component {
 public:
  engine::Text* text_card_count = nullptr;
  engine::Text* text_card_rarity = nullptr;
  engine::Image* icon_card = nullptr;

  // A copy takes its own texts and icon, not its template's.
  void Awake() override;
  void Setup(const std::string& card_count, const std::string& card_rarity, const std::string& card_icon);
};
