#include "engine/rendering/Renderer.h"

namespace engine {

std::string Renderer::sortingLayerName() const {
  for (const SortingLayer& layer : RenderIds::SortingLayers()) {
    if (layer.id == sorting_layer_id_) return layer.name;
  }
  return {};
}

void Renderer::set_sortingLayerName(std::string_view name) {
  for (const SortingLayer& layer : RenderIds::SortingLayers()) {
    if (layer.name == name) {
      sorting_layer_id_ = layer.id;
      return;
    }
  }
  sorting_layer_id_ = 0;
}

}  // namespace engine
