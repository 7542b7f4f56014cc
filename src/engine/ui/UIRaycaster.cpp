#include "engine/ui/UIRaycaster.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"

namespace engine {

void UIRaycaster::RaycastAll(Engine& engine, Vector2f screen_pos, std::vector<RaycastResult>& results) {
  results.clear();
  const Camera* main_camera = Camera::main(engine);
  // Scene pre-order is drawing order.
  int depth = 0;
  for (RaycastTarget* target : engine.FindComponents<RaycastTarget>(false)) {
    ++depth;
    if (!target->enabled() || !target->raycastTarget()) continue;
    // A group that lets the pointer through hides its objects from it.
    if (!CanvasGroup::AllowsRaycasts(*target->gameObject())) continue;
    RectTransform* rect = target->gameObject()->GetComponent<RectTransform>();
    if (rect == nullptr) continue;
    const Camera* camera = Canvas::CameraFor(*target->gameObject(), main_camera);
    if (!RectangleContainsScreenPoint(*rect, screen_pos, camera)) continue;
    results.push_back({target->gameObject(), target, rect, depth});
  }
  std::reverse(results.begin(), results.end());
}

}  // namespace engine
