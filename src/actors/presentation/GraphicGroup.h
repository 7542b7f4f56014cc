#pragma once
// Colour groups: the colour of an object's own graphic passes on to every
// graphic below it, so an animation that tints one tints the whole group.
// Targets are touched only when the source colour actually changed.
//
// The engine calls OnWillRenderObject before it draws the object (the
// headless build draws nothing, so a renderer stand-in or a test calls it).

#include <vector>

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "engine/rendering/WillRenderObject.h"

namespace engine {
class Graphic;
class SpriteRenderer;
}  // namespace engine

namespace Graphic {

// Over interface graphics.
class GraphicGroup : public engine::Component, public engine::WillRenderObject {
 public:
  void Awake() override;
  void OnWillRenderObject() override;

 private:
  engine::Color _last_color{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Graphic* _graphic = nullptr;
  std::vector<engine::Graphic*> _graphic_list;
};

}  // namespace Graphic
