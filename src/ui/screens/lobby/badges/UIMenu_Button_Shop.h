#pragma once
// The shop tab's companion: once a second it shows the free-spin badge while
// a free lucky spin waits, else the event-shop marker while a treasure event
// runs (until the event board has been looked at in this run); the
// new-package badge announces new products once a day unless forced; the
// event ribbon shows while a card-pack buff runs, and a buff window that
// begins or ends while the shop tab is up rebuilds the shop.

#include <memory>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UserBuffInfo;

class UIMenu_Button_Shop : public UISingleton<UIMenu_Button_Shop> {
 public:
  static constexpr float kFirstTickSeconds = 5.0f;

  engine::GameObject* noti_icon = nullptr;
  engine::GameObject* tr_event_shop = nullptr;
  engine::GameObject* btn_package_noti = nullptr;
  engine::GameObject* tr_lucky_noti = nullptr;
  engine::GameObject* tr_event_ribbon = nullptr;
  engine::GameObject* tr_eff_new_package = nullptr;
  engine::Image* img_event_icon = nullptr;
  engine::Image* img_effect_event_icon = nullptr;
  engine::Text* txt_event_ribbon = nullptr;

  float _next_update_time = 0.0f;
  bool _event_shop_confirm = false;
  bool _package_noti_active = true;
  bool _noti_active_compulsion = false;
  // The card-pack buff running, else the next one waiting, or null.
  std::shared_ptr<UserBuffInfo> user_buff_info;

  void InitSingleton() override;
  void InitUserData() override;
  void Update() override;
  using UISingleton<UIMenu_Button_Shop>::Show;
  void Show(bool b);
  void set_package_noti_active(bool active) { _package_noti_active = active; }
  void set_noti_active_compulsion(bool compulsion) { _noti_active_compulsion = compulsion; }
  void OnBtnNewPackageProduct();
  void ActivePackageNoti(bool active);
  void ConfirmEventShop();
  void ShowEffect(bool show);
  void CheckActiveEventRibbon(bool active);
  void UpdateState();
  void RefreshUserBuff();
  // Moves the buff on when its window has begun or ended (once a second).
  void CheckUserBuff();

 private:
  void RebuildShopIfShown();
};
