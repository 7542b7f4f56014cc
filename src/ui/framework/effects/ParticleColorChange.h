#pragma once
// Fades a particle effect's colour in when it is shown and out when it is
// hidden, switching the effect off at the end of the hide. The aura a card
// skill puts on each building it reaches is driven through it.
//
// The fades set the colour-over-lifetime colour of the listed systems; that
// module is enabled on the effect templates, not here. A show cancels a hide
// still fading, so the hide's end cannot switch off an effect shown again.

#include <vector>

#include "engine/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

class ParticleColorChange : public engine::Component {
 public:
  enum class ColorChangeState { None = 0, Activate = 1, Deactivate = 2 };

  engine::Color start_color{};
  float start_color_duration = 1.0f;
  engine::Color end_color{};
  float end_color_duration = 1.0f;
  // Every particle system of the object and its children, else its own.
  bool apply_child = false;

  void Start() override;
  void Show_N_Change(bool b);

  ColorChangeState cur_state() const { return _cur_state; }
  const std::vector<engine::ParticleSystem*>& list_apply_color() const { return _list_apply_color; }

 private:
  void Fade(engine::Color from, engine::Color to, float seconds, bool hide);
  void ApplyColor(engine::Color color) const;

  std::vector<engine::ParticleSystem*> _list_apply_color;
  engine::Color _base_color{1, 1, 1, 1};
  ColorChangeState _cur_state = ColorChangeState::None;
  int _hide_tween = 0;
};
