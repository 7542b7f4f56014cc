/*
 * Records each renderer it moves, so that Restore undoes exactly those changes.
 */
#include "ui/screens/collection/wardrobe/PreviewSorting.h"

#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "refdata/constants/Const.h"

void PreviewSorting::MoveToUI(engine::GameObject& actor) {
  // One actor is moved at a time: the previous one's renderers go back before new entries are
  // recorded.
  Restore();
  for (engine::Renderer* renderer : actor.GetComponentsInChildren<engine::Renderer>(true)) {
    const int32_t layer = renderer->sortingLayerID();
    // Should both layer ids be equal, the renderer counts as actor, not shadow.
    const bool shadow = layer == Const::SortingLayer_Shadow && layer != Const::SortingLayer_Actor;
    if (layer != Const::SortingLayer_Actor && !shadow) continue;
    _moved.push_back({engine::Ref<engine::Renderer>(renderer), layer, renderer->sortingOrder()});
    renderer->set_sortingLayerID(Const::SortingLayer_UI);
    renderer->set_sortingOrder(shadow ? kShadowOrder : kActorOrder);
  }
}

void PreviewSorting::Restore() {
  for (Moved& entry : _moved) {
    // An entry whose renderer is gone is skipped.
    if (engine::Renderer* renderer = entry.renderer.get()) {
      renderer->set_sortingLayerID(entry.layer);
      renderer->set_sortingOrder(entry.order);
    }
  }
  _moved.clear();
}
