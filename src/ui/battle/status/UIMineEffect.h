#pragma once
// One "+25" mana-gain text. It plays "MineEffect" over an actor and
// "MineEffect_02" at a hit position: the sample art has no clips for them,
// so both rise from where they were placed and fade out over the text's
// 2 s, on the screen's clock (a slowed battle slows them too).

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Text;
}  // namespace engine

class UIMineEffect : public engine::Component {
 public:
  // How far a text rises over its life, in the field's units, and the part
  // of its life it fades over at the end.
  static constexpr float kRise = 90.0f;
  static constexpr float kLife = 2.0f;
  static constexpr float kFadeFrom = 1.4f;

  engine::Text* txt_amount = nullptr;

  void Awake() override;
  // Starts the state from the text's current place.
  void Play(std::string_view state);
  void Update() override;
  // The state playing ("" before the first), and how far it has risen.
  const std::string& state() const { return state_; }
  float risen() const;

 private:
  std::string state_;
  Vector3f start_{};
  float elapsed_ = 0.0f;
};
