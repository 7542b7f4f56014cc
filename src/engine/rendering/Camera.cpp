#include "engine/rendering/Camera.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/RenderTexture.h"

namespace engine {
namespace {

float DivideOrZero(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

// The cameras marked main, of every engine, in the order marked; each knows
// its engine. Main thread only, like the scenes. Never destroyed: a camera of
// an engine that outlives the statics still leaves the list at exit.
std::vector<Camera*>& MarkedCameras() {
  static auto* marked = new std::vector<Camera*>();
  return *marked;
}

}  // namespace

Camera* Camera::main() {
  Engine* engine = Engine::Current();
  return engine != nullptr ? main(*engine) : nullptr;
}

Camera::Camera(const Camera& other)
    : Component(other), is_main_(other.is_main_), orthographic_size_(other.orthographic_size_) {}

Camera::~Camera() { Unmark(); }

void Camera::set_main(bool is_main) {
  is_main_ = is_main;
  if (is_main_) {
    Mark();
  } else {
    Unmark();
  }
}

void Camera::Awake() {
  if (is_main_) Mark();
}

void Camera::Mark() {
  if (marked_in_ != nullptr || gameObject() == nullptr) return;
  marked_in_ = &engine();
  MarkedCameras().push_back(this);
}

void Camera::Unmark() {
  if (marked_in_ == nullptr) return;
  std::erase(MarkedCameras(), this);
  marked_in_ = nullptr;
}

// A marked camera the search would find is one on an object active in the
// scene (templates and pooled clones sit under inactive holders) and
// enabled. With one marked in the engine that settles it; with several, the
// first in the scene's pre-order wins, as before.
Camera* Camera::main(const Engine& engine) {
  Camera* only = nullptr;
  int marked = 0;
  for (Camera* camera : MarkedCameras()) {
    if (camera->marked_in_ != &engine) continue;
    only = camera;
    ++marked;
  }
  if (marked == 0) return nullptr;
  if (marked == 1) return only->enabled() && only->gameObject()->activeInHierarchy() ? only : nullptr;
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
