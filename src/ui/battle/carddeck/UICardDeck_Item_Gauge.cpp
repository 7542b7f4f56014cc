#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/graphics/Image.h"

void UICardDeck_Item_Gauge::Show() {
  if (target != nullptr) target->set_fillAmount(_cur_ratio);
}

void UICardDeck_Item_Gauge::SetGauge(float ratio, bool update_now) {
  // A NaN ratio (a zero-length cool-down) reads as empty rather than
  // poisoning every later step.
  _target_ratio = std::isnan(ratio) ? 0.0f : std::clamp(ratio, 0.0f, 1.0f);
  if (update_now) {
    _cur_ratio = _target_ratio;
    Show();
  }
  // At rest on its target the frame's pass leaves it out.
  SetUpdateIdle(_cur_ratio == _target_ratio);
}

void UICardDeck_Item_Gauge::Update() {
  if (_cur_ratio == _target_ratio) {
    SetUpdateIdle(true);
    return;
  }
  if (_target_ratio < _cur_ratio) {
    _cur_ratio = _target_ratio;
  } else {
    const float gap = _target_ratio - _cur_ratio;
    const float step = std::max(gap * kRiseRate * engine().time().deltaTime(), kMinRise);
    _cur_ratio = std::min(_cur_ratio + step, _target_ratio);
  }
  Show();
}
