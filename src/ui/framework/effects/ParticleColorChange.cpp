/*
 * Start gathers the particle systems, and Show_N_Change then starts a tween whose updates write an
 * interpolated colour into each of them. The state field makes a repeated show or hide do nothing;
 * it returns to None when a hide has run to its end and the object is switched off.
 */
#include "ui/framework/effects/ParticleColorChange.h"

#include "engine/scene/GameObject.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace {

engine::Color Lerp(engine::Color a, engine::Color b, float t) {
  // t is not clamped; alpha from 0.2 to 1.0 at t = 0.5 gives 0.6.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ParticleColorChange::Start() {
  _list_apply_color.clear();
  if (apply_child) {
    gameObject()->GetComponentsInChildren(_list_apply_color, true);
  } else if (auto* own = GetComponent<engine::ParticleSystem>()) {
    _list_apply_color.push_back(own);
  }
  for (engine::ParticleSystem* ps : _list_apply_color) ps->set_startColor(_base_color);
}

void ParticleColorChange::Show_N_Change(bool b) {
  if (b) {
    if (_cur_state == ColorChangeState::Activate) return;
    // A hide still fading would switch the shown effect off when it ends.
    engine::Tweens::cancel(_hide_tween);
    _hide_tween = 0;
    gameObject()->SetActive(true);
    Fade(start_color, end_color, start_color_duration, false);
    _cur_state = ColorChangeState::Activate;
    return;
  }
  // None passes this test, so a hide without an earlier show still starts its fade.
  if (_cur_state == ColorChangeState::Deactivate) return;
  Fade(end_color, start_color, end_color_duration, true);
  _cur_state = ColorChangeState::Deactivate;
}

// Only a hide stores its tween id, because only its completion switches the object off and must be
// cancellable by a later show.
void ParticleColorChange::Fade(engine::Color from, engine::Color to, float seconds, bool hide) {
  engine::TweenDescr& tween = engine::Tweens::value(*gameObject(), 0.0f, 1.0f, seconds);
  tween.setOnUpdate([this, from, to](float t) { ApplyColor(Lerp(from, to, t)); });
  if (!hide) return;
  _hide_tween = tween.id();
  tween.setOnComplete([this] {
    _hide_tween = 0;
    gameObject()->SetActive(false);
    _cur_state = ColorChangeState::None;
  });
}

void ParticleColorChange::ApplyColor(engine::Color color) const {
  for (engine::ParticleSystem* ps : _list_apply_color) ps->colorOverLifetime().color = color;
}
