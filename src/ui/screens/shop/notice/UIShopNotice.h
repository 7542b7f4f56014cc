#pragma once
// The shop notice: a popup that advertises the packages the player can buy
// now, with the shop's own package slots. In login mode every offer found
// is a page of a carousel with page dots, arrows and a "not again today"
// check, opened once the store has prices; in shop mode the first new
// offer, in a fixed priority, shows alone, each offer once per login.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "foundation/util/Util.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class PagedScroller;
class UICard;
class UIBlurredBackground;
class UICashShop_Item;
class UICashShop_SpecialPackageSlot;
class UICashshop_MultiPackageSlot;
struct UserCircularShop;
struct UserScheduledPackageGroup;

// One page dot; pressing it turns the carousel to its page.
class ShopNoticePoint : public engine::Component {
 public:
  engine::Image* icon_point = nullptr;
  int index = -1;
  // A pooled copy takes its own image.
  void Awake() override;
  void Setup(int item_index) { index = item_index; }
  void UpdateState(int select_index);
  bool selected() const { return _selected; }

 private:
  bool _selected = false;
};

class UIShopNotice : public UISingleton<UIShopNotice> {
 public:
  static constexpr float kPriceWaitSeconds = 20.0f;

  // ---- set in the scene ----
  UIBlurredBackground* background = nullptr;
  engine::Transform* tr_content_root = nullptr;
  UICashShop_SpecialPackageSlot* special_package_slot_source = nullptr;
  UICashshop_MultiPackageSlot* multi_package_slot_source = nullptr;
  UICashShop_SpecialPackageSlot* special_package_one_item_source = nullptr;
  PagedScroller* scrollsnap_item = nullptr;
  engine::GameObject* tr_point_icon_root = nullptr;
  engine::GameObject* tr_btns_root = nullptr;
  engine::GameObject* tr_check_root = nullptr;
  ShopNoticePoint* point_item_source = nullptr;
  engine::GameObject* tr_check = nullptr;
  // The strip of cards newly on discount (UIShopNotice.NewCards.cpp).
  engine::GameObject* tr_new_card_root = nullptr;
  UICard* card_source = nullptr;
  engine::Transform* tr_vertical_source = nullptr;
  engine::Text* txt_new_card_remain_time = nullptr;
  engine::Text* txt_discount_rate = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;

  void Check_N_Show(bool login, bool force);
  void Refresh() { Check_N_Show(_is_login_state, false); }
  // The login's carousel built again as after a new login, the offers it
  // made since forgotten (the developer's --show).
  void CheckAsAtLogin() {
    _confirm_product_id.clear();
    Check_N_Show(true, false);
  }
  void OnBtnClose();
  void OnBtnNoLook();
  void OnBtnArrow(int index);
  void OnBtnSelectPoint(ShopNoticePoint& point);
  // True when the login-mode popup may open now.
  bool CheckShow() const;
  void SetupNewCard();
  void RemoveUnlockDiscoutItem();
  // The strip's button: the shop page instead of the notice.
  void OnBtnNewCard();
  // The next calendar day at 00:00 local time.
  static Util::DateTime NextLocalMidnight(Util::DateTime now);

  bool is_login_state() const { return _is_login_state; }
  bool find_new_item() const { return _find_new_item; }
  // ---- read by tests ----
  const std::vector<UICashShop_SpecialPackageSlot*>& slots() const { return _list_slot; }
  const std::vector<UICashshop_MultiPackageSlot*>& multi_slots() const { return _list_multi_package; }
  const std::vector<ShopNoticePoint*>& points() const { return _list_point; }
  const std::vector<int32_t>& confirm_product_id() const { return _confirm_product_id; }
  const std::string& check_purchase_key() const { return _check_purchase_key; }
  int page_count() const { return _count; }
  const std::vector<UICard*>& list_new_card() const { return _list_new_card; }

 private:
  void RemoveItemList();
  void BuildLogin();
  void BuildShop(bool force);
  void SetLocal();
  void RefreshPoint();
  bool Recorded(int32_t key) const;
  void Record(int32_t key);
  // A pooled slot of `source` under the content, hidden until its set-up shows it.
  UICashShop_SpecialPackageSlot* Make(UICashShop_SpecialPackageSlot* source);
  UICashshop_MultiPackageSlot* MakeMulti();
  // The beginner package on sale with its type-8 shop row: its slot, else none.
  UICashShop_SpecialPackageSlot* MakeBeginner();
  UICashShop_SpecialPackageSlot* MakeCrown(bool& found);
  // The slot by product count: the single-product slot (plus signs hidden)
  // for one product, the multi-product slot for more.
  UICashShop_Item* MakeSeason(int32_t group_id);
  UICashShop_Item* MakeScheduled(const UserScheduledPackageGroup& group, int products);
  UICashShop_Item* MakeCircular(const UserCircularShop& circular);
  void StartShowing();
  void ScrollNewCardsToStart();
  engine::Routine _ShowItem(int generation);

  std::vector<ShopNoticePoint*> _list_point;
  std::vector<UICashShop_SpecialPackageSlot*> _list_slot;
  std::vector<UICashshop_MultiPackageSlot*> _list_multi_package;
  std::vector<int32_t> _confirm_product_id;
  std::vector<UICard*> _list_new_card;
  std::vector<int> _list_show_card_id;  // cards the strip announced; emptied at login and when prices arrive
  std::vector<int32_t> _pass_keys;  // keys the current build recorded
  bool _is_login_state = false;
  bool _find_new_item = false;
  bool _complete_purchase = false;
  int _current_index = 0;
  int _count = 0;
  int _generation = 0;
  std::string _check_purchase_key;
};
