#pragma once
// What every renderer holds: the sorting layer and the order within it that
// decide which drawing covers which. The headless build draws nothing; the
// values are kept for the code that sets and reads them (and for a renderer
// placed under the same calls later). Layers are the project's list in
// `RenderIds::SortingLayers` (RenderIds.h). The two values live in the
// packed table of RendererOrderTable.h, which the battle re-sorts every frame.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/rendering/RenderIds.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/RendererOrderTable.h"

namespace engine {

class Renderer : public Component {
 public:
  int32_t sortingLayerID() const { return order_.get().layer_id; }
  void set_sortingLayerID(int32_t id) { order_.get().layer_id = id; }
  // The name of the layer of that id; "" for an id that is not in the list.
  std::string sortingLayerName() const;
  // A name that is not in the list puts the renderer on the default layer
  // (id 0), as a drawing on an unknown layer is drawn with the default one.
  void set_sortingLayerName(std::string_view name);

  int sortingOrder() const { return order_.get().order; }
  void set_sortingOrder(int order) { order_.get().order = order; }
  // The renderer's entry in the packed table, in place for its whole life:
  // code that re-sorts many renderers keeps these rather than the renderers.
  RendererOrder& orderEntry() const { return order_.get(); }

  // The renderer's own property overrides, copied out and in.
  void GetPropertyBlock(MaterialPropertyBlock& block) const { property_block_.CopyTo(block); }
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block.CopyTo(property_block_); }

  const std::shared_ptr<Material>& material() const { return material_; }
  void set_material(std::shared_ptr<Material> material) { material_ = std::move(material); }
  // The name of the material asset the renderer was authored with ("" for
  // none); templates name their materials, the renderer keeps the name.
  const std::string& materialName() const { return material_name_; }
  void set_materialName(std::string name) { material_name_ = std::move(name); }

 private:
  RendererOrderSlot order_;
  std::shared_ptr<Material> material_;
  std::string material_name_;
  MaterialPropertyBlock property_block_;
};

}  // namespace engine
