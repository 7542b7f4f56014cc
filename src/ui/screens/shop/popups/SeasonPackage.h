#pragma once
// One season package group of the player with its products and purchase
// counts, as the package list, the detail popup and the carousel read it.

#include <cstdint>
#include <memory>
#include <vector>

struct UserShopSeasonPackageGroup;
struct UserShopSeasonPackageProduct;

class SeasonPackage {
 public:
  std::shared_ptr<UserShopSeasonPackageGroup> package_group;
  std::vector<std::shared_ptr<UserShopSeasonPackageProduct>> list_package_product;
  int product_count = 0;
  int max_purchase_count = 0;
  int current_purchase_count = 0;

  // Takes the group and its product records (in the player data's order).
  void Setup(const std::shared_ptr<UserShopSeasonPackageGroup>& group);
  // The group's own limit and count when it has a limit, else the sums of
  // its products'.
  void RefreshPurchaseCount();
  int CheckGroupCount(int32_t product_id) const;
  bool IsActivePackage_Season() const;
};
