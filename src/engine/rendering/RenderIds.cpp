/*
 * Holds the current list of sorting layers, filled with the project's own on first use, and a
 * revision that both ways of replacing it raise. Callers compare revisions to learn when looked-up
 * ids are stale.
 */
#include "engine/rendering/RenderIds.h"

#include <utility>

namespace engine {
namespace {

std::vector<SortingLayer> ProjectLayers() {
  std::vector<SortingLayer> layers;
  for (std::string_view name : {"Default", "Shadow", "Shadow_Effect", "Actor", "Actor_Attachment",
                                "Actor_Attachment_2", "Effect", "UI"}) {
    // "Default" is the exception to the name hash and takes id 0.
    layers.push_back({std::string(name), name == "Default" ? 0 : NameHash(name)});
  }
  return layers;
}

std::vector<SortingLayer>& Layers() {
  static std::vector<SortingLayer> layers = ProjectLayers();
  return layers;
}

uint32_t layers_revision = 0;

}  // namespace

const std::vector<SortingLayer>& RenderIds::SortingLayers() { return Layers(); }

void RenderIds::SetSortingLayers(std::vector<SortingLayer> layers) {
  Layers() = std::move(layers);
  // Raised even when the new list equals the old one.
  ++layers_revision;
}

void RenderIds::ResetSortingLayers() {
  Layers() = ProjectLayers();
  ++layers_revision;
}

uint32_t RenderIds::SortingLayersRevision() { return layers_revision; }

std::shared_ptr<Material> RenderIds::CreateMaterial(std::string_view shader_name) {
  return std::make_shared<Material>(std::string(shader_name));
}

}  // namespace engine
