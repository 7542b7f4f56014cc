/*
 * Each update advances the enabled offsets, writes them to the material and only then wraps them.
 */
#include "ui/framework/effects/AnimateUV.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "engine/rendering/Material.h"

void AnimateUV::Update() {
  // At scrollSpeed 10 the step equals deltaTime, so the offset grows by 1 per second.
  const float step = scrollSpeed * engine().time().deltaTime() / 10.0f;
  if (enableX) offsetX += step;
  if (enableY) offsetY += step;
  offsetVector = {offsetX, offsetY};
  if (material) material->SetTextureOffset(kMainTex, offsetVector);
  if (offsetX >= 1.0f) offsetX = 0.0f;
  if (offsetY >= 1.0f) offsetY = 0.0f;
}

void AnimateUV::OnDisable() {
  if (material) material->SetTextureOffset(kMainTex, {0.0f, 0.0f});
}
