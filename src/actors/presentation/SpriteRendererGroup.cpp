/*
 * Awake gathers the sprite renderers, and the call before drawing copies a changed colour to them.
 */
#include "actors/presentation/SpriteRendererGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/rendering/SpriteRenderer.h"

namespace Graphic {

void SpriteRendererGroup::Awake() {
  _sr = GetComponent<engine::SpriteRenderer>();
  _sr_list = gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
}

void SpriteRendererGroup::OnWillRenderObject() {
  if (_sr == nullptr) return;
  const engine::Color color = _sr->color();
  if (color == _last_color) return;
  _last_color = color;
  for (engine::SpriteRenderer* sr : _sr_list) {
    // The list can hold the source itself, which is skipped because it already has the colour.
    if (sr != _sr) sr->set_color(color);
  }
}

}  // namespace Graphic
