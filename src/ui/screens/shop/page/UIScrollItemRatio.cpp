/*
 * Links a scroll entry to its package slot's store product and records where the entry stands
 * among its siblings.
 */
#include "ui/screens/shop/page/UIScrollItemRatio.h"

#include "engine/scene/GameObject.h"
#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/page/UICashshop_MultiPackageSlot.h"

void UIScrollItemRatio::ResetProductID() {
  // An object with neither slot kind keeps its present id.
  if (const auto* slot = gameObject()->GetComponent<UICashShop_SpecialPackageSlot>()) {
    product_id = slot->purchase_key();
  } else if (const auto* row = gameObject()->GetComponent<UICashshop_MultiPackageSlot>()) {
    product_id = row->purchase_key();
  }
}

void UIScrollItemRatio::Start() { item_sibling_index = transform().GetSiblingIndex(); }
