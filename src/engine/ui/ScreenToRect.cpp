/*
 * Takes a screen point into a rectangle's space in two steps: to the world, through the camera or
 * unchanged without one, then through the inverse of the rectangle's transform. The hit test
 * compares the result with rect(), which is in that same space.
 */
#include "engine/ui/ScreenToRect.h"

#include "engine/scene/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Vector2f> ScreenPointToLocalPoint(const RectTransform& rect, Vector2f screen,
                                                const Camera* camera) {
  Vector3f world{screen.x, screen.y, 0.0f};
  if (camera != nullptr) {
    if (!camera->CanMapScreen()) return std::nullopt;
    world = camera->ScreenToWorldPoint(world);
  }
  // The view looks straight at the rectangles' plane, so the point only
  // has to be taken into the rectangle's space.
  Vector3f local = rect.transform().InverseTransformPoint(world);
  return Vector2f{local.x, local.y};
}

std::optional<Vector2f> ScreenPointToLocalPoint(const RectTransform& rect, Vector2f screen) {
  const Camera* camera = Canvas::CameraFor(*rect.gameObject(), Camera::main(rect.engine()));
  return ScreenPointToLocalPoint(rect, screen, camera);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2f screen, const Camera* camera) {
  std::optional<Vector2f> local = ScreenPointToLocalPoint(rect, screen, camera);
  // A camera that cannot map the screen counts as a miss. For width 100 and pivot 0.5, x hits from
  // -50 up to but not including 50.
  return local.has_value() && rect.rect().Contains(*local);
}

}  // namespace engine
