#pragma once
// The touch lock's catching surface, over the whole screen (beside its
// ray-cast target): it takes every
// touch the lock refuses (all of them under the full-screen blocker, those
// outside the highlights otherwise), so the screens under it see none of
// them, and lets the others through to the highlighted target. While a drag
// switched the lock's surfaces off it catches nothing.

#include "engine/ui/RaycastFilter.h"

class TutorialLockBlocker : public engine::RaycastFilter {
 public:
  bool IsRaycastLocationValid(Vector2f screen_pos) const override;
};
