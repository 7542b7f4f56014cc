#pragma once
// What a drawn frame leaves out of the world: a renderer that any active,
// enabled veil of the scene hides is not drawn that frame (the fog of a
// battle hides what the watching side does not see). Asked once per
// renderer per drawn frame, after the frame has run; the headless build
// asks none.
//
// Veils only read: a frame drawn or not must leave the same state behind.

#include "engine/scene/Component.h"

namespace engine {

class Renderer;

class DrawVeil : public Component {
 public:
  virtual bool Hides(const Renderer& renderer) const = 0;
};

}  // namespace engine
