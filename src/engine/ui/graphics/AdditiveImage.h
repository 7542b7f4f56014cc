#pragma once
// An effect image whose light is added to what lies under it (glows,
// shines, edge lights). Its shader does not take part in the clipping of the
// masks above it, so an effect inside a scrolled list would spill over the
// list's edges: the list hands it its mask instead (`SetMask`), and only
// that rectangle clips it. Without a mask it is drawn unclipped.
// The mask is held, not owned: whoever sets it clears it before the mask's
// object goes away.

#include "engine/ui/graphics/Image.h"

namespace engine {

class RectMask2D;

class AdditiveImage : public Image {
 public:
  const RectMask2D* mask() const { return mask_; }
  void SetMask(const RectMask2D* mask) { mask_ = mask; }

 private:
  const RectMask2D* mask_ = nullptr;
};

}  // namespace engine
