#pragma once
// The package detail popup: one package (a scheduled package, an item of
// the rotating common shop, or a season package) with its products joined
// by plus signs, its title, store price, sell end time, buy limit and
// description. It checks the player's level and league requirements,
// buys through the store (or claims a free season product), and after the
// purchase flies every product to its counter.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/screens/shop/packages/cells/UICashShop_SpecialProduct.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
class UICard;
class QButton;
class RefPurchaseInfo;
class RefScheduledPackage;
class RefScheduledPackageProduct;
class RefShop;
class UIBlurredBackground;
class UICashShop_Item;
class UIPopup;
class UISaleItem;
struct CommonShopItemInfo;
struct RewardDataSetForClient;
struct UserCircularShop;
struct UserScheduledPackageGroup;
struct UserShopSeasonPackageProduct;

class UICashShopMultipackBuy : public UISingleton<UICashShopMultipackBuy> {
 public:
  // ---- set in the scene ----
  UIBlurredBackground* background = nullptr;
  UICashShop_Item* shop_item = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_price = nullptr;
  engine::Text* txt_sell_end_time = nullptr;
  engine::Text* txt_sell_info_desc = nullptr;
  engine::Text* txt_package_desc = nullptr;
  UICashShop_SpecialProduct* product_source1 = nullptr;
  UICashShop_SpecialProduct* product_source2 = nullptr;
  UICashShop_SpecialProduct* product_source3 = nullptr;
  engine::Transform* tr_plus = nullptr;
  engine::Transform* contents_root = nullptr;
  UICard* reward_card = nullptr;  // the face a card reward flies as
  QButton* btn_buy = nullptr;
  QButton* btn_close = nullptr;
  UISaleItem* sale_badge = nullptr;

  // ---- life cycle ----
  void InitSingleton() override;
  void Update() override;

  using UIBase::Show;
  void Show(const RefScheduledPackage& package);
  void Show(const std::shared_ptr<UserCircularShop>& shop, const std::shared_ptr<CommonShopItemInfo>& item);
  void Show(const std::shared_ptr<UserShopSeasonPackageProduct>& product);
  void OnBtnBuy();
  void OnBtnClose();
  void CancelPurchase() { EnableButtons(true); }
  // True when the player lacks the store product's castle level or league.
  bool CheckBuyLimit(bool show_msg);
  void SetBonusRate(const std::string& bonus_rate);

  // ---- after a purchase ----
  engine::Routine ShowPackageItemObtainEffect(UIPopup* ui_popup, std::shared_ptr<RewardDataSetForClient> reward_info);
  void ShowProduct(UIPopup* ui_popup, std::shared_ptr<RewardDataSetForClient> reward_info);
  // The icon flight of one cell.
  engine::Routine ShowObtainEffect(UICashShop_SpecialProduct* ui_product);
  void EndEvent();
  // Icons a flight of reward type `type` and value `value` sends (0: none).
  static int FlightIconCount(int32_t type, int32_t value);
  // Seconds the effect waits after a cell of reward type `type`.
  static float WaitAfter(int32_t type);

  // ---- read by tests ----
  const std::vector<engine::Transform*>& list_product_item() const { return _list_product_item; }
  const std::vector<UICashShop_SpecialProduct*>& cells() const { return _cells; }
  const RefPurchaseInfo* ref_purchase() const { return _ref_purchase; }
  UICashShop_SpecialProduct* cell_source() const { return _cell_source; }
  bool buttons_enabled() const;
  const std::vector<std::pair<int32_t, int>>& flights() const { return _flights; }
  const std::shared_ptr<RewardDataSetForClient>& reward_info() const { return _reward_info; }

 private:
  void Open();
  void Setup();
  void SetupScheduledPack();
  void SetupCommonShopInfo();
  void SetupSeasonPackage();
  void RemoveAllProduct();
  void RefreshSellEndTime();
  void SetPurchase(const RefPurchaseInfo* info);
  UICashShop_SpecialProduct* AddCell(UICashShop_SpecialProduct* source, bool plus_before);
  void SetLimitLine(int limit, int count);
  void EnableButtons(bool on);
  const RefShop& CarrierRow(int32_t id, int32_t ref_id);
  // The buy, after the requirement check (UICashShopMultipackBuy.Buy.cpp).
  void StartStorePurchase();
  void PreCheck(const RefPurchaseInfo& info);
  void HandOffToStore(const RefPurchaseInfo& info);
  engine::Routine _EndEvent(bool season);
  // The flight's template, destination and receiver by the reward's type;
  // false when the type flies nothing.
  bool AimFlight(UICashShop_SpecialProduct& cell, const UICashShop_SpecialProduct::UICashShop_Buy_Result& result,
                 UIMoveToObj::MovetoParam& param, int n);
  static engine::Image* RewardEntryImage(UICashShop_SpecialProduct& cell, int32_t type);
  void PlaceRewardCard(int32_t card_id);
  static void DressCopy(UIMoveToObj& copy, const UIMoveToObj::MovetoParam& param,
                        const UICashShop_SpecialProduct::UICashShop_Buy_Result& result);

  const RefScheduledPackage* _ref_scheduled_pack = nullptr;
  std::shared_ptr<UserCircularShop> _user_circular_shop;
  std::shared_ptr<CommonShopItemInfo> _selected_iteminfo;
  std::shared_ptr<UserShopSeasonPackageProduct> _user_season_package;
  std::shared_ptr<UserScheduledPackageGroup> _user_scheduled_package;
  std::vector<const RefScheduledPackageProduct*> _list_product;
  std::vector<engine::Transform*> _list_product_item;
  std::vector<UICashShop_SpecialProduct*> _cells;
  UICashShop_SpecialProduct* _cell_source = nullptr;
  const RefPurchaseInfo* _ref_purchase = nullptr;
  float _next_refresh_time = 0.0f;
  // Carrier rows made for the packages shown, kept for purchases still in
  // the store while the popup shows another package.
  std::map<std::pair<int32_t, int32_t>, std::shared_ptr<RefShop>> _carrier_rows;
  std::vector<std::pair<int32_t, int>> _flights;
  std::shared_ptr<RewardDataSetForClient> _reward_info;
};
