#pragma once
// The fill gauge of a hand slot (mana, cool-down, unlock time, hero health):
// a drop shows at once; a rise closes four times its gap a second, never by
// less than 0.01 a frame, and stops exactly on its target, where it rests
// out of the frame's pass until a new target is set.

#include "engine/scene/Component.h"

namespace engine {
class Image;
}  // namespace engine

class UICardDeck_Item_Gauge : public engine::Component {
 public:
  static constexpr float kRiseRate = 4.0f;
  static constexpr float kMinRise = 0.01f;

  // Set in the scene: the image whose fill shows the gauge.
  engine::Image* target = nullptr;

  // The fill to reach, clamped to [0, 1]; `update_now` jumps there.
  void SetGauge(float ratio, bool update_now);
  float cur_ratio() const { return _cur_ratio; }
  float target_ratio() const { return _target_ratio; }

  void Update() override;

 private:
  void Show();

  float _cur_ratio = 0.0f;
  float _target_ratio = 0.0f;
};
