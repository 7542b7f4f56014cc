#pragma once
// Marks a rectangle as a clipping window for the interface drawn under it:
// children outside the rectangle of its object are not shown. Marquee texts
// and anchors read it to learn the visible width of a text.

#include "engine/scene/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
