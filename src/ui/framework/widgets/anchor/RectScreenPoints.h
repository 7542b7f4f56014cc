#pragma once
// Screen points of interface rectangles, for widgets placed beside other
// widgets. The camera is the one the rectangle is drawn with (none on an
// overlay canvas, where world units are screen pixels), so the anchors agree
// with what the player sees on either kind of canvas.

#include <optional>

#include "foundation/maths/FloatVector.h"

namespace engine {
class RectTransform;
}

namespace anchor_points {

// The screen point of the rectangle's world position (its pivot).
Vector2f ScreenPointOf(const engine::RectTransform& rect);

// The screen point as a local point of the rectangle's parent rectangle;
// nullopt without a parent rectangle or when the camera cannot map it.
std::optional<Vector2f> LocalPointInParent(const engine::RectTransform& rect, Vector2f screen);

}  // namespace anchor_points
