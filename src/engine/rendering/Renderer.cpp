/*
 * Maps a sorting layer's name to its id and back by walking the project's list from the front, so
 * the first match wins.
 */
#include "engine/rendering/Renderer.h"

namespace engine {

std::string Renderer::sortingLayerName() const {
  for (const SortingLayer& layer : RenderIds::SortingLayers()) {
    if (layer.id == sortingLayerID()) return layer.name;
  }
  return {};
}

void Renderer::set_sortingLayerName(std::string_view name) {
  for (const SortingLayer& layer : RenderIds::SortingLayers()) {
    if (layer.name == name) {
      set_sortingLayerID(layer.id);
      return;
    }
  }
  set_sortingLayerID(0);
}

}  // namespace engine
