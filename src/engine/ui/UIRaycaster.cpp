#include "engine/ui/UIRaycaster.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"

namespace engine {

namespace {

// Whether the rect masks above the object leave the point visible: what a
// mask clips away is not there to touch (a row scrolled out of its list).
bool Unmasked(const GameObject& object, Vector2f screen_pos, const Camera* main_camera) {
  for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) {
    const RectMask2D* mask = o->GetComponent<RectMask2D>();
    const RectTransform* window = mask != nullptr && mask->enabled() ? o->GetComponent<RectTransform>() : nullptr;
    if (window == nullptr) continue;
    if (!RectangleContainsScreenPoint(*window, screen_pos, Canvas::CameraFor(*o, main_camera))) return false;
  }
  return true;
}

}  // namespace

void UIRaycaster::RaycastAll(Engine& engine, Vector2f screen_pos, std::vector<RaycastResult>& results) {
  results.clear();
  const Camera* main_camera = Camera::main(engine);
  // Scene pre-order is drawing order.
  int depth = 0;
  // Kept from call to call: a warm frame's ray casts take nothing from the heap.
  static std::vector<RaycastTarget*> targets;
  targets.clear();
  for (int i = 0; i < engine.rootCount(); ++i) engine.GetRoot(i)->GetComponentsInChildren(targets, false);
  for (RaycastTarget* target : targets) {
    ++depth;
    if (!target->enabled() || !target->raycastTarget()) continue;
    // A group that lets the pointer through hides its objects from it.
    if (!CanvasGroup::AllowsRaycasts(*target->gameObject())) continue;
    RectTransform* rect = target->gameObject()->GetComponent<RectTransform>();
    if (rect == nullptr) continue;
    const Camera* camera = Canvas::CameraFor(*target->gameObject(), main_camera);
    if (!RectangleContainsScreenPoint(*rect, screen_pos, camera)) continue;
    if (!Unmasked(*target->gameObject(), screen_pos, main_camera)) continue;
    const RaycastFilter* filter = target->gameObject()->GetComponent<RaycastFilter>();
    if (filter != nullptr && filter->enabled() && !filter->IsRaycastLocationValid(screen_pos)) continue;
    results.push_back({target->gameObject(), target, rect, depth});
  }
  std::reverse(results.begin(), results.end());
}

}  // namespace engine
