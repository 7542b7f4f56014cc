#pragma once
// Pins an interface element (a tooltip, a bubble) to another element and
// pushes it back inside the screen, less a padding, where it would stick out.
// The right and the top edge win when an element is wider or taller than the
// padded screen, so its start stays readable from the same side every time.

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class RectTransform;
}

class InScreenRectTrAnchor : public engine::Component {
 public:
  // Margins in screen pixels; also used for the padded screen's edges.
  struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    // Meaningful when the record holds edge coordinates.
    Vector2f Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    Vector2f Size() const { return {right - left, top - bottom}; }
  };

  engine::RectTransform* tr = nullptr;
  Padding padding;
  engine::RectTransform* anchorTarget = nullptr;
  Vector2f anchorOffset{};

  void Awake() override;

  float Width() const;
  float Height() const;
  Vector2f ScreenPos() const;
  Vector2f ScreenSize() const;

  // The shift in screen pixels that brings the element inside the padded
  // screen; (0, 0) when it is inside.
  Vector2f IsInsideScreenOffset() const;
  // Places the element at the anchor target's point plus `anchorOffset`.
  void AjustPosition();
  void CheckAndRefreshInsidePosition(Vector2f& ajustOffset);

 private:
  Padding ScreenBounds() const;
};
