#pragma once
// What every renderer holds: the sorting layer and the order within it that
// decide which drawing covers which. The headless build draws nothing; the
// values are kept for the code that sets and reads them (and for a renderer
// placed under the same calls later). Layers are the project's list in
// `RenderIds::SortingLayers` (RenderIds.h).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Component.h"
#include "engine/RenderIds.h"
#include "engine/rendering/MaterialPropertyBlock.h"

namespace engine {

class Renderer : public Component {
 public:
  int32_t sortingLayerID() const { return sorting_layer_id_; }
  void set_sortingLayerID(int32_t id) { sorting_layer_id_ = id; }
  // The name of the layer of that id; "" for an id that is not in the list.
  std::string sortingLayerName() const;
  // A name that is not in the list puts the renderer on the default layer
  // (id 0), as a drawing on an unknown layer is drawn with the default one.
  void set_sortingLayerName(std::string_view name);

  int sortingOrder() const { return sorting_order_; }
  void set_sortingOrder(int order) { sorting_order_ = order; }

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
  int32_t sorting_layer_id_ = 0;
  int sorting_order_ = 0;
  std::shared_ptr<Material> material_;
  std::string material_name_;
  MaterialPropertyBlock property_block_;
};

}  // namespace engine
