#pragma once
// The wardrobe: one screen over a blurred snapshot of the lobby with three
// tabs (hero skins, castle skins, emoticons), each a screen of its own that
// it shows and hides; and the one way skins and emoticons are bought and
// equipped (`BuySkin`, `SkinEquip`, `EmoticonEquip`).
//
// A purchase's callback belongs to the offer it was asked for: a store
// completion for another product, a failed or declined purchase clear it
// without running it. The store pre-check gives up after 30 s: the lock
// drops and the error shows; its reply, when it comes later, is ignored.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"
#include "ui/screens/collection/wardrobe/SkinBuyInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MsgPackMessage;
class SkinInfo;
class UIBlurredBackground;

class UIWardrobe : public UISingleton<UIWardrobe> {
 public:
  static constexpr int kHeroTab = 0;
  static constexpr int kCastleTab = 1;
  static constexpr int kEmoticonTab = 2;
  static constexpr int kTabCount = 3;
  static constexpr float kPreCheckTimeout = 30.0f;
  using Action = std::function<void()>;

  UIBlurredBackground* background = nullptr;
  std::array<UISingletonBase*, kTabCount> arr_ui_base{};
  std::vector<engine::Image*> arr_img_tap;
  std::vector<engine::Text*> arr_txt_tap;
  std::vector<engine::GameObject*> tr_new_noti;
  // The labels of the tabs not selected.
  engine::Color clr_tap_txt{0.6f, 0.6f, 0.6f, 1};

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override { Show(kHeroTab); }
  void Show(int index);
  void Setup(int index);
  void OnTap(int index);
  void OnBtnClose();
  void HideNLockAni() override;
  void set_close_call_back(Action action) { _close_call_back = std::move(action); }
  void RefreshNoti();
  void RefreshNoti(int index);
  void RefreshCurrentTap();
  int current_index() const { return _current_index; }

  void BuySkin(const SkinBuyInfo& skin_buy, Action call_back);
  // `ack` is the shop reply, or null when the store flow applied it; then
  // `purchase_id` names the store product that completed.
  void SkinBuy_Complete(const MsgPackMessage* ack, int32_t purchase_id = 0);
  void SkinEquip(const SkinInfo& skin_info, Action call_back);
  void EmoticonEquip(Action call_back);
  void LoadFailed_Skin_Equip_Basic(int32_t actor_id);
  bool buy_pending() const { return static_cast<bool>(_buy_call_back); }
  int32_t buy_purchase_id() const { return _buy_purchase_id; }

 private:
  void RedrawTabs();
  void CloseTabs();
  void BuyInGame(const SkinBuyInfo& offer);
  void SendShopBuy(const SkinBuyInfo& offer);
  void BuyInStore(const SkinBuyInfo& offer);
  void OnPreCheck(const SkinBuyInfo& offer, const MsgPackMessage& reply);
  void ClearPurchase();
  static void Busy(bool shown);

  int _current_index = -1;
  Action _buy_call_back;
  // The store product the stored callback waits for; 0 for in-game buys.
  int32_t _buy_purchase_id = 0;
  Action _close_call_back;
  // The pre-check in flight (0 none); a reply or the time-out for another
  // number is stale.
  int32_t _pre_check = 0;
  int32_t _pre_check_serial = 0;
  engine::RoutineHandle _pre_check_timeout{};
};
