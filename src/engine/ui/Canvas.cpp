/*
 * Looks up the canvas nearest an object; when that one is disabled the answer is false, whatever
 * canvases lie above.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"

namespace engine {

const Canvas* Canvas::Of(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

bool Canvas::IsOverlay(const GameObject& object) {
  const Canvas* canvas = Of(object);
  return canvas != nullptr && canvas->enabled() && canvas->render_mode_ == RenderMode::ScreenSpaceOverlay;
}

}  // namespace engine
