#include "engine/rendering/Camera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/rendering/RenderTexture.h"

namespace engine {
namespace {

float DivideOrZero(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

Camera* Camera::main() {
  Engine* engine = Engine::Current();
  return engine != nullptr ? main(*engine) : nullptr;
}

Camera* Camera::main(const Engine& engine) {
  for (Camera* camera : engine.FindComponents<Camera>(false)) {
    if (camera->is_main_ && camera->enabled()) return camera;
  }
  return nullptr;
}

int Camera::pixelWidth() const { return target_texture_ ? target_texture_->width() : engine().screen().width; }

int Camera::pixelHeight() const { return target_texture_ ? target_texture_->height() : engine().screen().height; }

float Camera::aspect() const {
  return DivideOrZero(static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight()));
}

Vector2f Camera::ViewSize() const {
  float height = 2.0f * orthographic_size_;
  return {height * aspect(), height};
}

bool Camera::CanMapScreen() const {
  Vector2f view = ViewSize();
  return view.x != 0.0f && view.y != 0.0f && pixelWidth() > 0 && pixelHeight() > 0;
}

Vector3f Camera::WorldToViewportPoint(Vector3f world) const {
  Vector3f local = transform().InverseTransformPoint(world);
  Vector2f view = ViewSize();
  return {DivideOrZero(local.x, view.x) + 0.5f, DivideOrZero(local.y, view.y) + 0.5f, local.z};
}

Vector3f Camera::ViewportToWorldPoint(Vector3f viewport) const {
  Vector2f view = ViewSize();
  Vector3f local{(viewport.x - 0.5f) * view.x, (viewport.y - 0.5f) * view.y, viewport.z};
  return transform().TransformPoint(local);
}

Vector3f Camera::ViewportToScreenPoint(Vector3f viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
          viewport.z};
}

Vector3f Camera::ScreenToViewportPoint(Vector3f screen) const {
  return {DivideOrZero(screen.x, static_cast<float>(pixelWidth())),
          DivideOrZero(screen.y, static_cast<float>(pixelHeight())), screen.z};
}

Vector3f Camera::WorldToScreenPoint(Vector3f world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3f Camera::ScreenToWorldPoint(Vector3f screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine
