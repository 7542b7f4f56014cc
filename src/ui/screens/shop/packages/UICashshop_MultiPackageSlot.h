#pragma once
// One offer of several packages or products in a row of product cells: a
// scheduled package group (a cell per package), a rotating-shop offer (a
// cell per item) or a season package (a cell per product), with the title,
// a description line, the league icons of a group and a line of the time
// left or the buy limit. Once a second it checks whether the offer is still
// on sale; when it is over, the slot hides itself or has the shop rebuilt.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/screens/shop/packages/SeasonPackage.h"
#include "ui/screens/shop/page/UICashShop_Item.h"
#include "ui/screens/shop/page/areas/RemainTimeText.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
class RefPurchaseInfo;
class RefScheduledPackage;
class RefScheduledPackageGroup;
class UICashShop_SpecialProduct;
struct UserCircularShop;
struct UserScheduledPackageGroup;

class UICashshop_MultiPackageSlot : public UICashShop_Item {
 public:
  engine::Text* txt_title = nullptr;
  engine::Text* txt_sell_end_time = nullptr;
  engine::Text* txt_popup_desc = nullptr;    // optional
  engine::Text* txt_package_desc = nullptr;  // optional
  engine::Transform* contents_root = nullptr;
  engine::Image* icon_league = nullptr;
  engine::Image* icon_league_sub = nullptr;
  UICashShop_SpecialProduct* product_source1 = nullptr;

  void Awake() override;
  void Update() override;

  void Setup(const UserScheduledPackageGroup& user_scheduled_package);
  void Setup(const UserCircularShop& common_shop_info);
  void Setup(const SeasonPackage* season_package, bool is_dummy);
  bool RefreshSellEndTime();
  void RemoveAllProduct();

  const SeasonPackage* season_package() const { return _season_package.get(); }
  const RefPurchaseInfo* RefDataPurchaseInfo() const { return _ref_purchase_info.get(); }
  int32_t package_key() const;
  std::string purchase_key() const;

  // ---- read by tests ----
  std::vector<UICashShop_SpecialProduct*> ProductCells() const;
  float next_refresh_time() const { return _next_refresh_time; }
  int sell_end_checks() const { return _sell_end_checks; }
  int shop_rebuilds() const { return _shop_rebuilds; }

 private:
  void DescriptionLine(const char* key);
  bool HoldOff();

  // Held: a match reloads the tables under a live shop.
  std::shared_ptr<const RefScheduledPackageGroup> _ref_package_group;
  float _next_refresh_time = 0.0f;
  std::shared_ptr<const UserScheduledPackageGroup> _user_scheduled_package;
  std::shared_ptr<const UserCircularShop> _arr_common_package;
  std::shared_ptr<const RefPurchaseInfo> _ref_purchase_info;
  std::shared_ptr<const SeasonPackage> _season_package;
  std::vector<const RefScheduledPackage*> _list_product;
  std::vector<engine::Transform*> _list_product_item;
  RemainTimeText _sell_end_text;
  int _sell_end_checks = 0;
  int _shop_rebuilds = 0;
  // The shop was rebuilt for this set-up's end of sale; once is enough.
  bool _rebuild_asked = false;
};
