#include "ui/framework/widgets/anchor/RectScreenPoints.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"

namespace anchor_points {

Vector2f ScreenPointOf(const engine::RectTransform& rect) {
  const Vector3f world = rect.transform().position();
  const engine::Camera* camera = engine::Canvas::CameraFor(*rect.gameObject(), engine::Camera::main());
  if (camera == nullptr) return {world.x, world.y};
  const Vector3f screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

std::optional<Vector2f> LocalPointInParent(const engine::RectTransform& rect, Vector2f screen) {
  const engine::RectTransform* parent = rect.parentRect();
  if (parent == nullptr) return std::nullopt;
  const engine::Camera* camera = engine::Canvas::CameraFor(*parent->gameObject(), engine::Camera::main());
  return engine::ScreenPointToLocalPoint(*parent, screen, camera);
}

}  // namespace anchor_points
