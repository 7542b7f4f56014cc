#pragma once
// Drawings over the world that no renderer holds: health bars, the fog,
// debug marks. A painter is a component; each frame that is drawn, every
// active, enabled painter of the scene (in scene order) is given a target
// to paint rectangles, lines and texts on, after the world's renderers and
// before the interface. There are none unless something adds one, and the
// headless build calls none.
//
// Painters only read: they run once per drawn frame, and a frame drawn or
// not must leave the same state behind.

#include <string_view>

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

// World: the scene's space, through the main camera (the screen itself
// without one). Screen: pixels of the engine's `Screen`, (0, 0) bottom left.
enum class PaintSpace { World, Screen };

class PaintTarget {
 public:
  virtual ~PaintTarget() = default;
  virtual void FillRect(PaintSpace space, const Rect& rect, Color color) = 0;
  virtual void Line(PaintSpace space, Vector2f from, Vector2f to, Color color) = 0;
  // The text's first baseline starts at `at`; `size` in screen pixels.
  virtual void DrawText(PaintSpace space, Vector2f at, std::string_view text, int size, Color color) = 0;
};

class OverlayPainter : public Component {
 public:
  virtual void Paint(PaintTarget& target) const = 0;
};

}  // namespace engine
