#pragma once
// Marks an entry of the shop page's scroll content (the ruby rows' block or
// a package slot) with its share of the scroll length, so that the page can
// scroll to a product.

#include <string>

#include "engine/scene/Component.h"

class UIScrollItemRatio : public engine::Component {
 public:
  enum class ProductType { Ruby = 0, Package = 1 };

  float item_scroll_ratio = 1.0f;
  int item_sibling_index = -1;
  float item_scroll_pos = -1.0f;
  ProductType product_type = ProductType::Package;
  std::string product_id;

  // The store product of the package slot on the same object, if any.
  void ResetProductID();
  void Start() override;
};
