#pragma once
// One package offer of the shop: name, title line, sell-end or buy-limit
// line, store price, sale badge and a strip of product cells joined by plus
// signs. One class serves every package kind (league, scheduled, circular,
// beginner, crown step, season); each kind has its own set-up, which decides
// whether the offer is on sale now and fills the widget. The slot sells
// through the store (free crown steps and free season products are claimed
// instead) and afterwards flies the bought items to their counters.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/shop/packages/SeasonPackage.h"
#include "ui/screens/shop/page/UICashShop_Item.h"
#include "ui/screens/shop/page/areas/RemainTimeText.h"

namespace engine {
class Animator;
class Image;
class Text;
class Transform;
}  // namespace engine
class QButton;
class RefLeaguePackage;
class RefLeaguePackageProduct;
class RefPurchaseInfo;
class RefScheduledPackage;
class RefScheduledPackageGroup;
class RefScheduledPackageProduct;
class RefShop;
class UICashShop_SpecialProduct;
class UISaleItem;
struct UserCircularShop;
struct UserLeaguePackage;
struct UserScheduledPackageGroup;
struct UserShopBeginnerPackage;

class UICashShop_SpecialPackageSlot : public UICashShop_Item {
 public:
  // ---- set in the scene ----
  engine::Text* txt_title_desc = nullptr;    // optional
  engine::Text* txt_sell_end_time = nullptr;
  engine::Text* txt_package_desc = nullptr;  // optional
  engine::Image* icon_league = nullptr;      // optional
  engine::Image* icon_league_sub = nullptr;  // optional
  engine::Transform* contents_root = nullptr;
  engine::Transform* tr_sta_text = nullptr;  // optional
  UICashShop_SpecialProduct* product_source1 = nullptr;  // large cell, up to 3 products
  UICashShop_SpecialProduct* product_source2 = nullptr;  // compact cell, 4 or more
  engine::Transform* tr_plus = nullptr;
  engine::Transform* tr_eff_sale = nullptr;  // optional
  std::vector<engine::Transform*> tr_effect;
  engine::Image* img_buy_btn = nullptr;      // optional
  QButton* btn_crown_warring = nullptr;      // optional
  UISaleItem* sale_item = nullptr;
  engine::Image* img_shield = nullptr;       // optional
  engine::Animator* crown_buy_ani = nullptr; // optional

  // Set when a buy button is pressed; nothing decides on it.
  static inline bool is_btn_buy_down = false;

  UICashShop_SpecialPackageSlot();
  ~UICashShop_SpecialPackageSlot() override;
  void Awake() override;
  void Update() override;

  void Setup(const UserLeaguePackage& user_league_package);
  void Setup(const UserScheduledPackageGroup& user_scheduled_package);
  void Setup(const UserCircularShop& user_circular_shop);
  void Setup(const UserShopBeginnerPackage& beginner_package);
  void Setup(const SeasonPackage* season_package, bool is_dummy);
  void SetupCrownPackage(const RefShop& ref_shop_crown_package);
  // Placeholders from reference data alone, without a player record.
  void SetupDummy(int32_t ref_league_id);
  void SetupDummy_ScheduledPack(const RefScheduledPackage& ref_scheduled_pack);
  // The part a real and a placeholder scheduled package share; `remaining`
  // is the purchases left its limit line shows.
  void FillScheduledPack(const RefScheduledPackage& pack, int remaining);
  void SetupDummy_Beginner(int32_t package_id);

  void HidePlusInProduct();
  int32_t package_key() const;
  // The reference id the slot's shop row names (a purchase finds its slot by it).
  int32_t package_ref_id() const;
  std::string purchase_key() const;
  const RefPurchaseInfo* RefDataPurchaseInfo() const { return _ref_purchase.get(); }
  const SeasonPackage* season_package() const { return _season_package.get(); }

  void OnBtnBuyPackage();
  void OnBtnCrownPackageWarringMsg();
  void GetFreeCrownPackage();
  void OnAnimationProcess(int index);
  void ActiveEffect(bool active);

  engine::Routine ShowPackageItemObtainEffect(UIPopup* ui_popup,
                                              std::shared_ptr<RewardDataSetForClient> reward_info) override;
  engine::Routine ShowObtainEffect(UICashShop_SpecialProduct* ui_product, int index);
  void ShowProduct(UIPopup* popup, std::shared_ptr<RewardDataSetForClient> reward_info);
  void EndEvent();

  bool RefreshSellEndTime();
  bool CheckBuyLimit(bool show_msg);

  // ---- read by tests ----
  const std::vector<engine::Transform*>& list_prduct_item() const { return _list_prduct_item; }
  std::vector<UICashShop_SpecialProduct*> ProductCells() const;
  int card_reward_count() const { return _card_reward_count; }
  float next_refresh_time() const { return _next_refresh_time; }
  int sell_end_checks() const { return _sell_end_checks; }
  bool ended() const { return _ended; }
  // The flights of the last obtain effect: reward type and icons launched, per cell.
  struct Flight {
    int32_t reward_type = 0;
    int icons = 0;
  };
  const std::vector<Flight>& flights() const { return _flights; }
  // How long the end of an obtain effect waits for the card-pack screen and
  // the account bar before it releases them itself.
  static constexpr float kEndWaitSeconds = 15.0f;

 private:
  enum class Strip { Large, Compact };
  void RemoveAllProduct();
  void ClearKinds();
  void Begin();
  void SetupBonusRate(const std::string& bonus_rate);
  bool SaleShown() const;
  void SetupPurchase(int check_product_type, int32_t check_product_ref_id);
  void SetPriceFont(bool free);
  void AddProducts(size_t count, bool large, const std::function<void(UICashShop_SpecialProduct&, size_t)>& make);
  UICashShop_SpecialProduct* MakeCell(bool large);
  void AddPlus();
  void TitleRule(const char* key, bool lower_when_empty);
  void LeagueIcons(int32_t league_ref_id, bool show_sub);
  void HideLeagueIcons();
  bool RefreshLeague();
  bool RefreshScheduled();
  bool RefreshCircular();
  bool RefreshCrown();
  bool RefreshSeason();
  bool RefreshBeginner();
  bool Arm();
  bool Expire();
  bool HoldOff();
  bool IsCrown() const;
  void StartStorePurchase();
  void OnFreeCrownReply(const std::shared_ptr<class MsgPackMessage>& reply);
  engine::Routine _EndEvent();

  // Held: a match reloads the tables under a live shop.
  std::shared_ptr<const RefLeaguePackage> _league_package;
  std::shared_ptr<const RefScheduledPackage> _ref_scheduled_pack;
  std::shared_ptr<const RefScheduledPackageGroup> _schduled_package_group;
  std::vector<const RefLeaguePackageProduct*> _list_product;
  std::vector<const RefScheduledPackageProduct*> _list_scheculed_product;
  std::vector<engine::Transform*> _list_prduct_item;
  float _next_refresh_time = 0.0f;
  std::shared_ptr<const UserLeaguePackage> _user_league_package;
  std::shared_ptr<const UserScheduledPackageGroup> _user_scheduled_package;
  std::shared_ptr<const UserCircularShop> _user_circular_shop;
  std::shared_ptr<const UserShopBeginnerPackage> _user_beginner_package;
  std::shared_ptr<const RefPurchaseInfo> _ref_purchase;
  bool _not_set_ruby_obtaincount = false;
  bool _not_set_gold_obtaincount = false;
  int _card_reward_count = 0;
  std::shared_ptr<const SeasonPackage> _season_package;
  // A shop row the slot makes for its kind (league, scheduled, circular).
  // Shared, not owned alone: a pooled copy is made by copying the slot.
  std::shared_ptr<RefShop> _own_shop;
  RemainTimeText _sell_end_text;
  std::vector<Flight> _flights;
  int _sell_end_checks = 0;
  bool _ended = false;
};
