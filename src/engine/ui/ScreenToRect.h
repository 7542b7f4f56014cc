#pragma once
// Screen points on user-interface rectangles. A camera maps the screen into
// the world (a rectangle drawn by that camera); without one the world is the
// screen itself (a rectangle drawn straight onto it, one unit per pixel).
// `Canvas::CameraFor` gives the camera a rectangle is drawn with.

#include <optional>

#include "foundation/maths/FloatVector.h"

namespace engine {

class Camera;
class RectTransform;

// The screen point in the rectangle's own space (the space of its `rect()`);
// nullopt when the camera cannot map the screen (no view or no pixels).
std::optional<Vector2f> ScreenPointToLocalPoint(const RectTransform& rect, Vector2f screen,
                                                const Camera* camera);

// The same through the camera the rectangle is drawn with (Canvas::CameraFor
// with the engine's main camera).
std::optional<Vector2f> ScreenPointToLocalPoint(const RectTransform& rect, Vector2f screen);

// Whether the screen point falls inside the rectangle.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2f screen, const Camera* camera);

}  // namespace engine
