/*
 * Animates a text that rises and fades: Play records the starting place and restarts the clock,
 * and Update derives height and opacity from the elapsed time until kLife is reached.
 */
#include "ui/battle/status/UIMineEffect.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/popup/PartLink.h"

void UIMineEffect::Awake() { txt_amount = PartLink::Own(txt_amount, *gameObject()); }

void UIMineEffect::Play(std::string_view state) {
  state_ = std::string(state);
  start_ = transform().localPosition();
  elapsed_ = 0.0f;
  if (txt_amount != nullptr) {
    engine::Color colour = txt_amount->color();
    // An earlier run may have left the text transparent.
    colour.a = 1.0f;
    txt_amount->set_color(colour);
  }
}

float UIMineEffect::risen() const { return transform().localPosition().y - start_.y; }

void UIMineEffect::Update() {
  if (state_.empty() || elapsed_ >= kLife) return;
  elapsed_ = std::min(kLife, elapsed_ + engine().time().deltaTime());
  // Halfway, at 1 s, t is 0.5 and the rise is 90 * 0.75 = 67.5.
  const float t = elapsed_ / kLife;
  // Quick at first, then slowing: an ease-out rise.
  const float rise = kRise * (1.0f - (1.0f - t) * (1.0f - t));
  transform().SetLocalPosition({start_.x, start_.y + rise, start_.z});
  if (txt_amount != nullptr && elapsed_ > kFadeFrom) {
    engine::Color colour = txt_amount->color();
    // At 1.7 s this gives 1 - 0.3 / 0.6 = 0.5.
    colour.a = std::max(0.0f, 1.0f - (elapsed_ - kFadeFrom) / (kLife - kFadeFrom));
    txt_amount->set_color(colour);
  }
}
