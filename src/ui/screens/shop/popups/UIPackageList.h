#pragma once
// The crown and season package list popup, and the season-package model
// that the shop page, the carousel and the detail popup read while the
// popup is closed: one SeasonPackage per group of the player, and whether
// season packages are offered now. It also claims free season products and
// plays the list's side of a purchase: the bought slot slides out and the
// list closes the gap, then rebuilds or closes.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"
#include "ui/screens/shop/page/areas/RemainTimeText.h"
#include "ui/screens/shop/popups/SeasonPackage.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class RefShop;
class UIBlurredBackground;
class UICashShop_Item;
class UICashShop_SpecialPackageSlot;
class UICashshop_MultiPackageSlot;
class UIPopup;
struct RewardDataSetForClient;
struct UserCrownPackage;

class UIPackageList : public UISingleton<UIPackageList> {
 public:
  enum class ShowType { Crown_Package = 0, Season_Package = 1, Default = 2 };
  using FreeClaimCallback = std::function<void(UIPopup*, std::shared_ptr<RewardDataSetForClient>)>;
  // Heights of a newly made single- and multi-product slot.
  static constexpr float kSingleSlotHeight = 270.0f;
  static constexpr float kMultiSlotHeight = 245.0f;

  // ---- set in the scene ----
  UIBlurredBackground* background = nullptr;
  engine::Text* txt_remain_time = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_package_desc = nullptr;
  engine::Image* img_shop = nullptr;          // the header picture of the list's kind
  engine::ScrollRect* sc_item_root = nullptr;  // optional
  UICashShop_SpecialPackageSlot* package_source = nullptr;
  UICashshop_MultiPackageSlot* multy_package_source = nullptr;
  engine::Transform* tr_content_root = nullptr;
  engine::RectTransform* rt_root = nullptr;   // the body
  engine::RectTransform* rt_pivot = nullptr;  // the frame
  // Screens narrower than this share of their height get a shorter popup.
  static constexpr float kNarrowAspect = 0.56f;
  static constexpr float kNarrowPivotHeight = 950.0f;
  static constexpr float kNarrowRootHeight = 810.0f;

  // ---- life cycle ----
  void InitSingleton() override;
  void InitUserData() override;
  void Update() override;
  using UIBase::Show;
  // False when there is nothing to show: the list stays closed.
  bool Show(ShowType show_type);
  void OnBtnClose();

  // ---- the season-package model ----
  void SetupUserSeasonPackage();
  void RefreshUserSeasonPackage();
  bool show_season_package() const;
  const std::map<int32_t, SeasonPackage>& dic_season_package() const { return _dic_season_package; }
  SeasonPackage* GetSeasonPackage(int32_t group_id);
  bool CheckGroupPackage(int32_t product_id) const;
  // Every season slot made so far set up again as a display-only copy.
  void SetupSeasonDummyPackage();
  // The slot of the current list selling shop row `product_id`, or none.
  UICashShop_Item* GetDummySlot(int32_t product_id);

  // ---- the crown list ----
  void SetupUserCrwonPackage();
  void SetupCrownPackage();
  void SetupSeasonPackage();

  // ---- purchases ----
  // `on_failed` runs when the claim ends without a reward to show: the
  // server refused it, or its reply lacks the reward row (the caller's
  // buttons come back).
  void CallFreeSeasonPackage(int32_t product_id, FreeClaimCallback callback, std::function<void()> on_failed = {});
  UICashShop_Item* buy_package_product() const { return _buy_package_product.get(); }
  void set_buy_package_product(UICashShop_Item* item);
  void PackageBuyMove();
  void ProductReduction();
  void OnMoveComplete();
  // Fired on the slot of the next crown step after a purchase; its event
  // rebuilds the list. How long the rebuild may wait before it runs anyway.
  static constexpr float kActivateWaitSeconds = 3.0f;

  // ---- read by tests and the lobby ----
  ShowType show_type() const { return _show_type; }
  const std::vector<UICashShop_Item*>& items(ShowType type) { return _dic_package[type]; }
  const std::vector<const RefShop*>& list_crown_package() const { return _list_crown_package; }
  UICashShop_SpecialPackageSlot* product_slot() const { return _product_slot; }
  float layout_spacing = 0.0f;  // minus the list's spacing: where a collapsing slot stops

 private:
  std::vector<UICashShop_Item*>& GetItemList() { return _dic_package[_show_type]; }
  void RemoveItem(ShowType type);
  void InActiveItem();
  UICashShop_Item* MakeSlot(UICashShop_Item* source, float height);
  void RefreshRemainTime();
  void FitNarrowScreen();
  int64_t RemainSeconds() const;
  engine::Routine _PackageBuyMove();
  engine::Routine _WaitActivate();

  ShowType _show_type = ShowType::Default;
  float _next_update_time = 0.0f;
  std::shared_ptr<UserCrownPackage> _user_crown_package;
  std::map<ShowType, std::vector<UICashShop_Item*>> _dic_package;
  UICashShop_SpecialPackageSlot* _product_slot = nullptr;
  bool _show_season_package = false;
  bool _show_season_package_active = true;
  engine::Ref<UICashShop_Item> _buy_package_product;
  std::vector<const RefShop*> _list_crown_package;
  std::map<int32_t, SeasonPackage> _dic_season_package;
  int _rebuilds = 0;
  // The once-a-second time, redrawn only when what it shows changes.
  RemainTimeText _remain_time;
};
