#pragma once
// The cash shop, page 1 of the lobby: one vertically scrolling page with
// the package column (scheduled, circular, beginner and league packages,
// the crown and season entries), the shop level and the ruby and gold
// product rows. Each show rebuilds the package column; the product rows
// are built once per store initialisation (`ResetDataLoad`).
//
// The page also completes store purchases (UICashShop.Purchase.cpp): the
// receipt goes to the game server, which grants in the reply's sync data.
// A purchase's carrier row is registered under a slot number while the
// store has it, so that a row destroyed or rebuilt meanwhile is never read;
// a purchase without a live carrier is presented through the row the page
// finds for its product.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "foundation/util/Util.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/screens/shop/page/areas/RemainTimeText.h"
#include "userdata/shop/PackageSchedule.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class RefShop;
class UICashShop_Item;
class UICashShop_SpecialPackageSlot;
class UICashshop_MultiPackageSlot;
class UICashShop_CardPack_Banner;
class UICashShop_PackageSlot;
class UICashShop_Vip_Banner;
class UICashshop_EventShopSlot;
class RefPurchaseInfo;
class UISaleItem;
class UICard;
struct ShopPurchaseReply;

class UICashShop : public UISingleton<UICashShop> {
 public:
  // ---- set in the scene ----
  engine::ScrollRect* scroll = nullptr;
  engine::Transform* contents_root_package = nullptr;
  UICashShop_SpecialPackageSlot* special_package_slot_source = nullptr;
  UICashShop_SpecialPackageSlot* special_package_one_item_source = nullptr;
  UICashshop_MultiPackageSlot* multi_package_slot_source = nullptr;
  engine::Transform* tr_skin_banner = nullptr;
  engine::Transform* tr_crown_root = nullptr;
  engine::Text* txt_crown_package_remain_time = nullptr;
  engine::Transform* tr_season_package_root = nullptr;
  engine::Transform* rt_title = nullptr;
  UICashShop_Item* ruby_product_source = nullptr;
  engine::Transform* content_root = nullptr;
  UICashShop_Item* gold_product_source = nullptr;
  engine::Transform* content_root_gold = nullptr;
  std::vector<int> obtain_count;
  engine::GameObject* txt_product_ready = nullptr;
  engine::Text* txt_shop_level = nullptr;
  engine::GameObject* tr_dont_touch = nullptr;
  engine::GameObject* btn_test_open = nullptr;
  UIMoveToObj::MovetoParam move_param;

  // ---- life cycle ----
  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  void HideNLockAni() override;
  void Update() override;

  // ---- content ----
  void Setup();
  void ResetDataLoad() { _data_loaded = false; }
  void MakeRubyProduct();
  void MakeGoldProduct();
  void SetShopLevel();
  void SetupCrownPackage();
  void SetupSeasonPackage();
  // Shown from league 3 on, until every free emoticon is owned.
  void SetupSkinBanner();
  void SetScroll(float f);
  float GetScrollItemPos(int product_type, const std::string& product_id);
  engine::Routine _DelaySetScroll(int product_type, std::string product_id);
  int GetShop_RubyItemIndex(const UICashShop_Item* item) const;
  void OnBtnBackToCastle();
  // The skin banner opens the wardrobe on its emoticon tab; the package
  // button only says the packages are not ready.
  void OnBtnSkinBanner();
  void OnBtnPackage();
  // Opens the shop-level popup over the page (level/UICashShop.ShopLevel.cpp).
  void OnBtnShopLevel();
  void OnClose();

  // ---- packages (UICashShop.Packages.cpp) ----
  void RefreshSchedulePackage(int& sibling_index);
  void CheckNewPackageProduct();

  // ---- store purchases (UICashShop.Purchase.cpp) ----
  // How long a receipt may wait for the server's answer before the lock
  // comes down and the player is told (purchase/PurchaseAnswerWatch.cpp).
  static constexpr float kPurchaseAnswerSeconds = 30.0f;
  void SendShop_Purchase(const std::string& platform, const std::string& product_id, const std::string& receipt,
                         int slot, std::function<void(bool granted)> on_reply);
  UICashShop_Item* Find_N_ShowProduct(const std::string& product_id);
  // The carrier of a purchase while the store has it; 0 is never handed out.
  static int RegisterCarrier(UICashShop_Item* item);
  static void ForgetCarrier(int slot);
  // Starts a routine on the lobby's host (it outlives the page), else here.
  static void RunOnHost(engine::Routine routine);
  static std::string PackageName(int product_type, const RefShop& row);

  // ---- read by tests and the lobby ----
  bool data_loaded() const { return _data_loaded; }
  const std::vector<UICashShop_Item*>& list_cash_item_ruby() const { return _list_cash_item_ruby; }
  const std::vector<UICashShop_Item*>& list_cash_item_gold() const { return _list_cash_item_gold; }
  const std::vector<UICashShop_SpecialPackageSlot*>& list_special_package() const { return _list_special_package; }
  const std::vector<UICashshop_MultiPackageSlot*>& list_multi_package() const { return _list_multi_package; }
  const PackageSchedule::NewPackageBadge& badge() const { return _badge; }
  bool is_update_product = false;

  // ---- the page's other areas (page/areas/) ----
  // Show animations: the scene's looping animators and the package column's.
  std::vector<engine::Animator*> array_stop_animator;
  // The event and card-pack area.
  UICashshop_EventShopSlot* event_shop_slot = nullptr;
  UICashshop_EventShopSlot* event_shop_slot2 = nullptr;
  UICashShop_CardPack_Banner* cardpack_banner = nullptr;
  std::vector<UICashShop_PackageSlot*> package_slot;
  engine::GameObject* ghost_package_slot_source = nullptr;
  engine::Transform* outside_slot_root = nullptr;
  // The lucky-spin entry.
  engine::Text* txt_lucky_spin[2] = {nullptr, nullptr};
  engine::GameObject* tr_ad_icon = nullptr;
  engine::GameObject* tr_lucky_notice = nullptr;
  engine::Text* txt_roullet_remain_time = nullptr;
  engine::GameObject* tr_roullet_effect = nullptr;
  engine::GameObject* tr_roullet_noti = nullptr;
  engine::GameObject* tr_roullet_cm = nullptr;
  engine::GameObject* tr_roullet_interval = nullptr;
  engine::GameObject* tr_roullet = nullptr;
  // The monthly VIP banners' template, and the season entry's time.
  UICashShop_Vip_Banner* vip_banner_source = nullptr;
  engine::Text* txt_season_package_remain_time = nullptr;

  // The crown (0) and season (1) entries open the package list.
  void OnBtnPackgeList(int index);

  // ---- the daily card area (page/areas/UICashShop.DailyCards.cpp) ----
  // The collection's slot-row items (ShopHooks' daily portraits).
  std::vector<engine::Component*> arr_special_offers_card;
  UISaleItem* special_offers_sale = nullptr;
  engine::Text* txt_special_offers_remain_time = nullptr;
  engine::GameObject* rt_goblinshop_btn = nullptr;
  engine::Text* card_making_material = nullptr;
  // The area's column (a vertical layout) and its parts, for its height.
  engine::RectTransform* rt_goblinshop = nullptr;
  engine::RectTransform* rt_goblin_shop_basic_root = nullptr;
  engine::RectTransform* rt_goblin_shop_title_root = nullptr;
  // The block of cards newly sold at a discount (UICashShop.NewCards.cpp):
  // rows of five card faces under their title, with the discount's end.
  engine::Transform* tr_new_card_root = nullptr;
  engine::GameObject* tr_goblin_shop_new = nullptr;
  engine::Transform* tr_new_card_parent = nullptr;
  UICard* new_card_source = nullptr;
  engine::Text* txt_new_card_discount_endtime = nullptr;
  engine::Text* txt_discount_value = nullptr;
  engine::RectTransform* rt_new_card_title_root = nullptr;
  void SetupGoblinShopPortrait();
  void OnBtnSpecial(engine::Component& item);
  void OnBtnNewGoblinShop();
  void RefreshDailyCardTime();
  void show_new_card(bool show) { _show_new_card = show; }
  bool show_new_card() const { return _show_new_card; }
  void SetupUnlockCardDiscount();
  void RemoveUnlockDiscoutItem();
  void SetupNewCardSize();
  void RefreshNewCardEndTime();
  const std::vector<UICard*>& list_new_card() const { return _list_new_card; }
  const std::vector<engine::Transform*>& list_new_card_parent_root() const { return _list_new_card_parent_root; }
  // The daily cards' sale badge in percent, from rarity 1's prices.
  static float DailySaleRate(int32_t payment_type, int32_t special_amount, int32_t always_amount);

  void PushTurnOn() override;
  void RefreshShowAniDelay();
  void LockShowAni(bool lock);
  void PlayAnimationFirstShow();
  void SetupMonthlyAmount(int index);
  void MonthlyRefreshState();
  void SetupLuckySpin();
  void SetupRoulletRemainTime();
  void SetupNoti(bool active);
  void RefreshAllCardPackInfo();
  void CheckNShowChangeEffect();
  void CreateGhostSlot(UICashShop_PackageSlot& slot);
  void SetDontTouch();
  void SetRootPosition(int item_key);
  void OnBtnLuckySpin();
  void OnBtnOpenAuto();
  const std::vector<engine::Animator*>& list_stop_animator() const { return _list_stop_animator; }
  const std::vector<UICashShop_Vip_Banner*>& list_vip_banner() const { return _list_vip_banner; }

 private:
  struct Carrier {
    engine::Ref<UICashShop_Item> item;
    const RefShop* shop_data = nullptr;
    int product_type = -1;
  };
  static std::map<int, Carrier>& carriers();
  static UICashShop_Item* TakeCarrier(int slot);

  void RemovePacakageList();
  void PlaceCircularPackages(int& index);
  void SetupBeginnerPackage(int& index);
  void PlaceLeaguePackages(int& index);
  void Place(engine::Transform* tr, int& index);
  void MakeRows(int type, UICashShop_Item* source, engine::Transform* root, std::vector<UICashShop_Item*>& list);
  void ObtainCount(UICashShop_Item& item, size_t i) const;
  // The parts of a completion: the grant applied, then its presentation.
  void ApplyGrant(const ShopPurchaseReply& reply, UICashShop_Item* slot_item);
  void Present(const ShopPurchaseReply& reply, UICashShop_Item* slot_item);
  void _PostProcess(const ShopPurchaseReply& reply, UICashShop_Item* slot_item);
  static engine::Routine WatchPurchaseAnswer(std::shared_ptr<const bool> answered);
  engine::Routine PostProcessLater(std::shared_ptr<ShopPurchaseReply> reply, engine::Ref<UICashShop_Item> slot_item);
  void OnPurchaseReply(const std::string& product_id, int slot, const std::shared_ptr<class MsgPackMessage>& reply,
                       const std::function<void(bool)>& on_reply);

  bool _data_loaded = false;
  std::vector<UICashShop_Item*> _list_cash_item_ruby;
  std::vector<UICashShop_Item*> _list_cash_item_gold;
  std::vector<UICashShop_SpecialPackageSlot*> _list_special_package;
  std::vector<UICashshop_MultiPackageSlot*> _list_multi_package;
  PackageSchedule::NewPackageBadge _badge;
  Util::DateTime _resell_start_time{};
  float _next_update_time = 0.0f;
  static inline int next_carrier_ = 1;

  // The page's other areas.
  engine::Routine _StopAnimation(engine::Ref<engine::Animator> animator, int play_count);
  engine::Routine AutoOpen(engine::Ref<UICashShop> self);
  void RefreshSeasonTime();
  std::vector<engine::Animator*> _list_stop_animator;
  std::vector<const RefPurchaseInfo*> _list_vip_purchase;
  std::vector<UICashShop_Vip_Banner*> _list_vip_banner;
  RemainTimeText _season_time;
  RemainTimeText _roullet_time;
  RemainTimeText _crown_time;
  RemainTimeText _daily_card_time;
  bool _show_new_card = false;
  // The new-card block.
  void ReadGoblinShopPadding();
  engine::Transform* NewCardRow(size_t row);
  float _goblinshop_root_padding = 0.0f;
  float _goblinshop_root_new_card_padding = 0.0f;
  std::vector<UICard*> _list_new_card;
  std::vector<engine::Transform*> _list_new_card_parent_root;
  std::vector<int> _list_show_card_id;  // never cleared: a card is announced once a run
  RemainTimeText _new_card_time;
};
