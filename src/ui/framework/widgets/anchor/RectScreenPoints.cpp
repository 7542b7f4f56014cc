#include "ui/framework/widgets/anchor/RectScreenPoints.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"

namespace anchor_points {
namespace {

// Interfaces on an overlay canvas, the usual case, are in screen pixels:
// the main camera is looked up (a scene search) only for the others.
const engine::Camera* CameraOf(const engine::GameObject& object) {
  return engine::Canvas::IsOverlay(object) ? nullptr : engine::Camera::main();
}

}  // namespace

Vector2f ScreenPointOf(const engine::RectTransform& rect) {
  const Vector3f world = rect.transform().position();
  const engine::Camera* camera = CameraOf(*rect.gameObject());
  if (camera == nullptr) return {world.x, world.y};
  const Vector3f screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

std::optional<Vector2f> LocalPointInParent(const engine::RectTransform& rect, Vector2f screen) {
  const engine::RectTransform* parent = rect.parentRect();
  if (parent == nullptr) return std::nullopt;
  const engine::Camera* camera = CameraOf(*parent->gameObject());
  return engine::ScreenPointToLocalPoint(*parent, screen, camera);
}

}  // namespace anchor_points
