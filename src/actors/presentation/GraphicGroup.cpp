/*
 * Awake collects the graphics once, so later children are not tinted; each call before drawing
 * compares the source colour with the last one passed on.
 */
#include "actors/presentation/GraphicGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Graphic.h"

namespace Graphic {

void GraphicGroup::Awake() {
  _graphic = GetComponent<engine::Graphic>();
  _graphic_list = gameObject()->GetComponentsInChildren<engine::Graphic>(true);
}

void GraphicGroup::OnWillRenderObject() {
  if (_graphic == nullptr) return;
  const engine::Color color = _graphic->color();
  // The stored colour starts as white, so a source that is white from the outset leaves the others
  // as they are.
  if (color == _last_color) return;
  _last_color = color;
  for (engine::Graphic* g : _graphic_list) {
    if (g != _graphic) g->set_color(color);
  }
}

}  // namespace Graphic
