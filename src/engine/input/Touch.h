#pragma once
// One finger on the screen in the current frame.

#include "foundation/maths/FloatVector.h"

namespace engine {

enum class TouchPhase {
  Began,       // put down this frame
  Moved,       // down and moved since the last frame
  Stationary,  // down and not moved
  Ended,       // lifted this frame
  Canceled,    // taken away by the system this frame
};

// Down means began, moved or stationary.
constexpr bool IsDown(TouchPhase phase) {
  return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
}

struct Touch {
  int fingerId = 0;
  Vector2f position;       // screen pixels, (0, 0) bottom left
  Vector2f deltaPosition;  // moved since the last frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
