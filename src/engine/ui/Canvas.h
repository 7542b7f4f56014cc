#pragma once
// The root of a user interface drawn together. An overlay canvas lays its
// rectangles out in screen pixels ((0, 0) bottom left, one unit per pixel)
// and is drawn over everything; any other canvas, and a rectangle under no
// canvas at all, is seen through the main camera, as world objects are.
// Touches find rectangles the way they are drawn (UIRaycaster, ScreenToRect).

#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Camera;
class GameObject;

enum class RenderMode {
  ScreenSpaceOverlay,
  WorldSpace,
};

class Canvas : public Component {
 public:
  RenderMode renderMode() const { return render_mode_; }
  void set_renderMode(RenderMode mode) { render_mode_ = mode; }

  // The nearest canvas at or above the object; nullptr under none.
  static const Canvas* Of(const GameObject& object);
  // Whether the object's rectangle is in screen pixels: under an enabled
  // overlay canvas.
  static bool IsOverlay(const GameObject& object);
  // The camera that shows the object's rectangle: nullptr on an overlay
  // (screen pixels), else `main_camera` (the engine's main camera, looked up
  // once by the caller; nullptr makes the screen the world).
  static const Camera* CameraFor(const GameObject& object, const Camera* main_camera) {
    return IsOverlay(object) ? nullptr : main_camera;
  }

  // Drawn in its own sorting layer and order instead of its parent's while
  // the override is on (the drawing keeps them; nothing sorts by them yet).
  bool overrideSorting() const { return override_sorting_; }
  void set_overrideSorting(bool on) { override_sorting_ = on; }
  const std::string& sortingLayerName() const { return sorting_layer_name_; }
  void set_sortingLayerName(std::string name) { sorting_layer_name_ = std::move(name); }
  int sortingOrder() const { return sorting_order_; }
  void set_sortingOrder(int order) { sorting_order_ = order; }

 private:
  RenderMode render_mode_ = RenderMode::ScreenSpaceOverlay;
  bool override_sorting_ = false;
  std::string sorting_layer_name_ = "Default";
  int sorting_order_ = 0;
};

}  // namespace engine
