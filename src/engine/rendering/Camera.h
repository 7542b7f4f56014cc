#pragma once
// A camera looking along +z at the x-y plane with an orthographic
// projection (the game is drawn in 2-D). It maps points between three
// spaces:
//   world    - the scene's space;
//   viewport - 0..1 across the screen, (0, 0) bottom left, z unchanged
//              (the distance in front of the camera);
//   screen   - pixels of the engine's `Screen`, (0, 0) bottom left.
// The view is the camera's own space: its transform places, turns (about z)
// and scales it. `orthographicSize` is half the height of the view in the
// camera's units; the width follows the screen's aspect.
//
// A camera given a target texture renders into it rather than onto the
// screen: its pixels are the texture's, and it sees only the objects below
// it (the stand-in has no culling layers; a preview camera holds its model).
//
// One camera may be marked as the main camera; `Camera::main()` finds the
// first active, enabled one of the current engine's scene in pre-order.
// The cameras marked main are kept in a list, so the look-up (every actor's
// sound asks for it) walks those, not the scene.

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

class Engine;
class RenderTexture;

class Camera : public Component {
 public:
  // In the current engine's scene; nullptr without an engine.
  static Camera* main();
  static Camera* main(const Engine& engine);

  Camera() = default;
  Camera(const Camera& other);
  ~Camera() override;
  Camera& operator=(const Camera&) = delete;

  bool isMain() const { return is_main_; }
  void set_main(bool is_main);
  // A clone of a main camera is marked once it is in a scene.
  void Awake() override;

  const std::shared_ptr<RenderTexture>& targetTexture() const { return target_texture_; }
  void set_targetTexture(std::shared_ptr<RenderTexture> texture) { target_texture_ = std::move(texture); }

  float orthographicSize() const { return orthographic_size_; }
  void set_orthographicSize(float size) { orthographic_size_ = size; }
  // Screen width ÷ height; 0 for a screen without height.
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  // Whether the projection can be inverted: a non-zero view and screen.
  bool CanMapScreen() const;

  Vector3f WorldToViewportPoint(Vector3f world) const;
  Vector3f ViewportToWorldPoint(Vector3f viewport) const;
  Vector3f ViewportToScreenPoint(Vector3f viewport) const;
  // 0 on an axis the screen has no pixels on.
  Vector3f ScreenToViewportPoint(Vector3f screen) const;
  Vector3f WorldToScreenPoint(Vector3f world) const;
  Vector3f ScreenToWorldPoint(Vector3f screen) const;

 private:
  // The view's width and height in world units.
  Vector2f ViewSize() const;

  void Mark();
  void Unmark();

  bool is_main_ = false;
  Engine* marked_in_ = nullptr;  // while listed as marked main: its engine
  float orthographic_size_ = 5.0f;
  std::shared_ptr<RenderTexture> target_texture_;
};

}  // namespace engine
