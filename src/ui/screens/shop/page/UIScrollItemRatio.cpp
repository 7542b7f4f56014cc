#include "ui/screens/shop/page/UIScrollItemRatio.h"

#include "engine/scene/GameObject.h"
#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"

void UIScrollItemRatio::ResetProductID() {
  if (const auto* slot = gameObject()->GetComponent<UICashShop_SpecialPackageSlot>()) product_id = slot->purchase_key();
}

void UIScrollItemRatio::Start() { item_sibling_index = transform().GetSiblingIndex(); }
