#pragma once
// The town-hall upgrade button beside the hand: the next tier's cost, or
// "-" at the top tier; greyed while the hall cannot be upgraded now. A tap
// asks the player's rules for the upgrade.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UICardDeck_Upgrade : public engine::Component {
 public:
  static constexpr int32_t kTopTier = 3;

  // Set in the scene.
  engine::Image* face = nullptr;
  engine::Text* txt_cost = nullptr;

  void OnClick();
  void Update() override;
  bool available() const { return shown_available_; }

 private:
  int32_t shown_cost_ = -1;
  bool shown_available_ = true;
};
