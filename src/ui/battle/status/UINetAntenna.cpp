/*
 * Passes a changed level to the animator on the next Update; level 4 gives 4 / 5 = 0.8.
 */
#include "ui/battle/status/UINetAntenna.h"

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"

namespace {
constexpr int32_t kAntenna = engine::NameHash("antenna");
}

void UINetAntenna::Update() {
  if (!_update_level) return;
  _update_level = false;
  if (ani_antenna != nullptr) ani_antenna->SetFloat(kAntenna, static_cast<float>(_target_level) / 5.0f);
}
