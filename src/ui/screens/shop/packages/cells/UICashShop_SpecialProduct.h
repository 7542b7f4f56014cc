#pragma once
// One product of a package: one reward of a league or crown package or of a
// shop row, one product of a scheduled package, a whole scheduled package of
// a group, one item of the rotating shop, or one season product. It draws
// the main reward, lists a multi-reward product's contents as reward cells
// and over-icons, shows the sale badge and the price, greys out when a
// scheduled package is sold out, and answers presses: its detail button
// opens the package detail popup; a press on a card pack, skin or VIP piece
// opens the card-pack tooltip, the wardrobe or the monthly VIP popup.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/screens/shop/packages/cells/UIEventTrigger.h"

namespace engine {
class Animator;
class Image;
class Text;
class Transform;
}  // namespace engine
class QButton;
class RefLeaguePackageProduct;
class RefPurchaseInfo;
class RefScheduledPackage;
class RefScheduledPackageProduct;
class RefShop;
class UICard;
class UICashShop_Reward;
class UICashshop_MultiPackageSlot;
class UISaleItem;
struct CommonShopItemInfo;
struct UserShopSeasonPackageProduct;

class UICashShop_SpecialProduct : public engine::Component {
 public:
  static constexpr int parent_index_root2 = 0;
  static constexpr int parent_index_root3 = 1;

  // What buying this product grants. A skin the player owns stands for its
  // price in its currency.
  class UICashShop_Buy_Result {
   public:
    void Setup(const RefLeaguePackageProduct& product);
    void Setup(const RefShop& row);
    void Setup(const CommonShopItemInfo& item, int sub_index);
    void Setup(const RefScheduledPackageProduct& product);
    void CheckSkinPossesion();
    int32_t reward_type() const { return _reward_type; }
    int32_t reward_value() const { return _reward_value; }
    int32_t reward_ref_id() const { return _reward_ref_id; }
    bool original_skin() const { return _original_skin; }

   private:
    int32_t _reward_type = 0;
    int32_t _reward_value = 0;
    int32_t _reward_ref_id = 0;
    bool _original_skin = false;
  };

  // ---- set in the scene ----
  engine::Text* txt_league_pack_name = nullptr;
  engine::Text* txt_league_name = nullptr;
  engine::Text* txt_pack_count = nullptr;  // optional
  engine::Text* txt_reward = nullptr;      // optional
  engine::Text* txt_card_count = nullptr;
  engine::Image* icon_reward = nullptr;
  engine::Image* icon_card = nullptr;
  engine::Image* icon_product = nullptr;  // optional
  engine::Transform* root_reward = nullptr;
  UICashShop_Reward* reward_type3_card = nullptr;
  UICashShop_Reward* reward_type3_item = nullptr;
  UICashShop_Reward* reward_type3_pack = nullptr;
  std::vector<engine::Image*> reward_type3_icon;
  std::vector<engine::Transform*> tr_reward_type;
  std::vector<engine::Transform*> tr_eff;
  engine::Image* img_base = nullptr;
  QButton* btn_detail = nullptr;
  UICard* reward_card = nullptr;      // optional
  UISaleItem* sale_badge = nullptr;   // optional
  engine::Animator* animator = nullptr;  // optional
  engine::Transform* pivot_card = nullptr;  // optional: the card picture that flies

  void Awake() override;

  void Setup(const RefLeaguePackageProduct* league_package, const RefShop* ref_shop);
  void Setup(const RefScheduledPackage& package_product);
  void Setup(std::shared_ptr<const CommonShopItemInfo> package_product, int index);
  void Setup(const RefScheduledPackageProduct* package_product, const RefScheduledPackage* ref_scheduled);
  void Setup(std::shared_ptr<const UserShopSeasonPackageProduct> season_product);

  // ---- read by the owners and the obtain effects ----
  const std::vector<UICashShop_Reward*>& list_reward() const { return _list_reward; }
  const RefLeaguePackageProduct* RefLeagueProduct() const { return _ref_league_package_product.get(); }
  const RefScheduledPackage* RefScheduledPackage_() const { return _ref_scheduled_package.get(); }
  const RefScheduledPackageProduct* RefScheduledPackageProduct_() const { return _ref_scheduled_product.get(); }
  const CommonShopItemInfo* UserCommonShopProduct() const { return _common_shop_product.get(); }
  const UICashShop_Buy_Result& CashshopByResult() const { return _cashshop_buy_reward; }
  const UserShopSeasonPackageProduct* Seasonpackageproduct() const { return _season_package_product.get(); }
  const RefShop* Ref_shop() const { return _ref_shop.get(); }
  const RefPurchaseInfo* RefDataPurchaseInfo() const { return _ref_purchase.get(); }
  UICashshop_MultiPackageSlot* product_parent() const { return _product_parent; }
  void set_product_parent(UICashshop_MultiPackageSlot* parent) { _product_parent = parent; }
  UIEventTrigger* event_trigger() const { return _event_triger; }
  // The reward shown by the cell at position k of a strip (obtain effects).
  void ShownReward(int k, int32_t& type, int32_t& ref_id, int32_t& value) const;

  // ---- press handlers ----
  void OnBtnScheduledPackDetail();
  void OnBtnSkinUI();
  void OnBtnDownCardPack();
  void OnBtnDownVIPPackage();

  bool RefreshSellEndTime();
  void SellConfirmlMaterialSet();
  void RemoveMaterial();

 private:
  void DisableItem();
  void SetupEventData();
  void SetupReward(int32_t type, int32_t amount, int32_t ref_id, const std::string& icon, int32_t league_id,
                   int32_t shop_id);
  void SetupPackReward(int32_t ref_id, int32_t league_id, int32_t shop_id);
  void SetupSkinReward(int32_t ref_id);
  UICashShop_Reward* prepareRewardItem(int32_t reward_type, int parent_index);
  void Setup_OverIcon(int index, int32_t reward_type, const std::string& icon, int32_t reward_ref_id);
  void SetPurchase(int product_type, int32_t product_ref_id);
  void SetBonusRate(const std::string& bonusrate);
  void ShowPrice();
  void ClearRewards();
  void SetLayout(int root);
  void AddReward(UICashShop_Reward* cell) { if (cell != nullptr) _list_reward.push_back(cell); }

  UIEventTrigger* _event_triger = nullptr;
  std::shared_ptr<UIEventTrigger::Entry> _entry_pointer_down;
  std::vector<UICashShop_Reward*> _list_reward;
  // Held: a match reloads the tables under a live shop.
  std::shared_ptr<const RefLeaguePackageProduct> _ref_league_package_product;
  std::shared_ptr<const RefScheduledPackage> _ref_scheduled_package;
  std::shared_ptr<const RefScheduledPackageProduct> _ref_scheduled_product;
  std::shared_ptr<const CommonShopItemInfo> _common_shop_product;
  std::shared_ptr<const UserShopSeasonPackageProduct> _season_package_product;
  UICashShop_Buy_Result _cashshop_buy_reward;
  std::shared_ptr<const RefPurchaseInfo> _ref_purchase;
  std::shared_ptr<const RefShop> _ref_shop;
  UICashshop_MultiPackageSlot* _product_parent = nullptr;
};
