#pragma once
// Keeps out of a drawn battle what the watching side does not see
// (FieldSight.h): every renderer of another side's actor that stands in an
// unseen cell, and every other renderer under the field (shots, effects)
// whose own position is in an unseen cell. Renderers outside the field are
// left alone.

#include "engine/rendering/DrawVeil.h"

class FogVeil : public engine::DrawVeil {
 public:
  bool Hides(const engine::Renderer& renderer) const override;
};
