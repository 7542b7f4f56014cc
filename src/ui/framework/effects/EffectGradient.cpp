/*
 * Gathers the particle systems once at start, then carries out a pending order on the next update
 * by giving them all one white gradient whose alpha runs 0 to 1 or 1 to 0.
 */
#include "ui/framework/effects/EffectGradient.h"

#include "engine/scene/GameObject.h"
#include "engine/rendering/ParticleSystem.h"

void EffectGradient::Start() {
  children.clear();
  gameObject()->GetComponentsInChildren(children, true);
}

void EffectGradient::Update() {
  if (currentStatus == status::Default) return;
  const bool fade_in = currentStatus == status::Start;
  engine::Gradient gradient;
  gradient.SetKeys({{{1, 1, 1, 1}, 0.0f}, {{1, 1, 1, 1}, 1.0f}},
                   {{fade_in ? 0.0f : 1.0f, 0.0f}, {fade_in ? 1.0f : 0.0f, 1.0f}});
  for (engine::ParticleSystem* ps : children) {
    auto& module = ps->colorOverLifetime();
    module.enabled = true;
    module.color = gradient;
    ps->set_startLifetime(fade_in ? startLifeTimeValue : endLifeTimeValue);
  }
  // Consumes the order; otherwise the gradient would be rebuilt and applied again every frame.
  currentStatus = status::Default;
}
