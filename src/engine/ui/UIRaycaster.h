#pragma once
// Which user-interface objects lie under a screen point, as the event
// system sees them: every hit target (`RaycastTarget`) whose rectangle
// contains the point where no rect mask above it clips the point away, the
// front-most first. The interface is drawn in scene
// order (roots in order, each object before its children, children in
// sibling order), each drawing over the ones before it, so the front-most
// is the last one drawn.
//
// A rectangle under an overlay canvas is in screen pixels; any other is
// seen through the main camera when there is one, else straight on the
// screen (Canvas.h, ScreenToRect.h), as it is drawn.

#include <vector>

#include "foundation/maths/FloatVector.h"

namespace engine {

class Engine;
class GameObject;
class RaycastTarget;
class RectTransform;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  RaycastTarget* target = nullptr;
  RectTransform* rect = nullptr;
  // Position in drawing order; higher is drawn later, in front.
  int depth = 0;
};

class UIRaycaster {
 public:
  // Clears results, then fills them with the hits at screen_pos in the
  // engine's scene.
  static void RaycastAll(Engine& engine, Vector2f screen_pos, std::vector<RaycastResult>& results);
};

}  // namespace engine
