/*
 * Scales a UI element by a correction factor on narrow screens, starting from the scale stored in
 * Awake.
 */
#include "ui/framework/widgets/layout/CorrectAspectRatio.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/framework/widgets/layout/NarrowScreen.h"

engine::Transform& CorrectAspectRatio::Target() const {
  return target_ui != nullptr ? *target_ui : transform();
}

void CorrectAspectRatio::Awake() { _ori_scale = Target().localScale(); }

void CorrectAspectRatio::OnEnable() {
  const bool narrow = NarrowScreen::Is(engine().screen());
  // Computed from the stored scale, so enabling twice with 0.9 gives 0.9, not 0.81.
  Target().SetLocalScale(narrow ? _ori_scale * correct_aspect_ratio : _ori_scale);
}
