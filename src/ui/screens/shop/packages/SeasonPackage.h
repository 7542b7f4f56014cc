#pragma once
// One season package as the package list offers it: the player's group
// record with its products, and the package's own purchase counts.

#include <cstdint>
#include <memory>
#include <vector>

#include "userdata/shop/PremiumShopData.h"

struct SeasonPackage {
  std::shared_ptr<UserShopSeasonPackageGroup> package_group;
  std::vector<std::shared_ptr<UserShopSeasonPackageProduct>> list_package_product;
  int32_t max_purchase_count = 0;
  int32_t current_purchase_count = 0;
};
