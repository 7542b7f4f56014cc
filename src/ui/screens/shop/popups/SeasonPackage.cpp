/*
 * Gathers a season group's products from the player data and answers limit questions about them.
 * Setup does not touch the purchase totals, so RefreshPurchaseCount has to follow it, and again
 * after a purchase. A limit of 0 means unlimited in the active check.
 */
#include "ui/screens/shop/popups/SeasonPackage.h"

#include "userdata/UserDataManager.h"
#include "userdata/shop/PremiumShopData.h"

void SeasonPackage::Setup(const std::shared_ptr<UserShopSeasonPackageGroup>& group) {
  if (group == nullptr) return;
  list_package_product.clear();
  package_group = group;
  const auto& by_group = UserDataManager::instance().premium_shop_manager().ShopSeasonPackageProduct_by_group();
  // A group without product records leaves the list empty and the count 0.
  if (auto it = by_group.find(group->group_id); it != by_group.end()) {
    for (const auto& [key, product] : it->second) {
      if (product != nullptr) list_package_product.push_back(product);
    }
  }
  product_count = static_cast<int>(list_package_product.size());
}

void SeasonPackage::RefreshPurchaseCount() {
  max_purchase_count = 0;
  current_purchase_count = 0;
  if (package_group == nullptr) return;
  if (package_group->max_purchase_count != 0) {
    max_purchase_count = package_group->max_purchase_count;
    current_purchase_count = package_group->purchase_count;
    return;
  }
  // Without a group limit the products are added up: 1 of 2 and 0 of 3 give 1 of 5.
  for (const auto& product : list_package_product) {
    max_purchase_count += product->max_purchase_count;
    current_purchase_count += product->purchase_count;
  }
}

int SeasonPackage::CheckGroupCount(int32_t product_id) const {
  for (const auto& product : list_package_product) {
    // The answer is the size of the whole group, or 0 for a product outside it.
    if (product->product_id == product_id) return product_count;
  }
  return 0;
}

bool SeasonPackage::IsActivePackage_Season() const {
  if (package_group != nullptr && package_group->max_purchase_count != 0 &&
      package_group->purchase_count >= package_group->max_purchase_count) {
    return false;
  }
  if (list_package_product.empty()) return true;
  const auto& first = list_package_product.front();
  return first->max_purchase_count == 0 || first->purchase_count < first->max_purchase_count;
}
