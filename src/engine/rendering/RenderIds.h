#pragma once
// Rendering ids the game resolves once at start-up: shader property ids,
// sorting-layer ids and materials made from named shaders. Nothing is drawn
// here; the client runs headless, so a material is only the name of its
// shader and a property id is only the id of its name. A renderer placed
// under the same calls later keeps the ids and names as they are.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/NameHash.h"
#include "engine/rendering/Material.h"

namespace engine {

struct SortingLayer {
  std::string name;
  int32_t id = 0;
};

class RenderIds {
 public:
  // The id of a shader property name ("_MainTex", "_Color", ...): the
  // engine's name hash, so it is the same on every run.
  static constexpr int32_t PropertyToID(std::string_view name) { return NameHash(name); }

  // The sorting layers of the project, in drawing order. The built-in
  // "Default" layer has id 0; every other layer's id is the name hash of its
  // name. The host (or a test) may replace the list.
  static const std::vector<SortingLayer>& SortingLayers();
  static void SetSortingLayers(std::vector<SortingLayer> layers);
  static void ResetSortingLayers();
  // Changes whenever the list is replaced, so a caller may keep ids it
  // looked up by name until then.
  static uint32_t SortingLayersRevision();

  static std::shared_ptr<Material> CreateMaterial(std::string_view shader_name);
};

}  // namespace engine
