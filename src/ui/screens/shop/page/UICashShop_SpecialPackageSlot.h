#pragma once
// A package slot of the shop's package column, as far as the page needs
// it: which package it offers (its key, for scrolling and for finding the
// slot of a purchase) and a title. The slot's own look, buy and obtain
// effect come with the package offers.

#include <cstdint>

#include "ui/screens/shop/page/UICashShop_Item.h"

struct UserCircularShop;
struct UserLeaguePackage;
struct UserScheduledPackageGroup;
struct UserShopBeginnerPackage;

class UICashShop_SpecialPackageSlot : public UICashShop_Item {
 public:
  engine::Text* txt_package = nullptr;

  void Awake() override;

  void Setup(const UserLeaguePackage& package);
  void Setup(const UserScheduledPackageGroup& group);
  void Setup(const UserCircularShop& shop);
  void Setup(const UserShopBeginnerPackage& package);
  // A placeholder for a purchase of a package the page no longer offers.
  void SetupDummy(int32_t product_ref_id);

  int32_t package_key = 0;
  // The reference id a purchase's product names (RefPurchaseInfo.product_ref_id).
  int32_t package_ref_id = 0;
  // The store product of the slot's package; empty when it has none.
  std::string purchase_key;

 private:
  void Show(int product_type, int32_t key, const std::string& title);
};
