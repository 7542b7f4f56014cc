#pragma once
// The level-up popup: the shop level climbs from the level the player had
// to the one the server now gives, one step per round of its animation,
// with the card-pack discount before and after. Started when a reply
// raises the shop level; it waits for the lobby's other presentations
// (card packs opening, rank-up, season ends) before it shows.

#include <cstdint>

#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class Text;
class Transform;
}  // namespace engine
class UIBlurredBackground;

class UIShopLevelUp : public UISingleton<UIShopLevelUp> {
 public:
  static constexpr const char* kEndState = "ShopLevelUp_End";

  // ---- set in the scene ----
  UIBlurredBackground* background = nullptr;
  engine::Text* txt_level = nullptr;
  engine::Text* txt_prev_sale = nullptr;
  engine::Text* txt_cur_sale = nullptr;
  engine::Transform* tr_btn_confirm = nullptr;
  engine::Transform* tr_sale_base = nullptr;
  engine::Animator* level_up_animator = nullptr;
  engine::Transform* tr_effect_planes = nullptr;

  static void RegisterMessages();
  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Setup();
  void OnBtnConfirm();
  void OnBtnSkip();
  // Called by the events of the level-up animation.
  void OnAnimationProcess(int index);
  // Nothing: the popup starts itself when the level rises.
  void Check_N_Show() {}
  // A shop level above the one shown last starts `_Show` on the lobby's host.
  void CheckLevelRise(int32_t shop_level);
  engine::Routine _Show();

  // Set while the level-up plays; the card-buying popup closes itself meanwhile.
  bool show() const { return _show; }
  bool is_product() const { return _is_product; }
  bool level_up_complete() const { return _level_up_complete; }
  bool skip_button_lock() const { return _skip_button_lock; }
  int32_t user_shop_level() const { return _user_shop_level; }

 private:
  void ShowLevel(int32_t level);
  void SetSaleBaseScale(float scale);
  static int32_t RecordLevel();
  static int CardPackPercent();

  int32_t _user_shop_level = 0;
  int32_t _next_user_shop_level = 0;
  int _user_shop_prev_discount_rate = 0;
  int _user_shop_next_discount_rate = 0;
  bool _show = false;
  bool _is_product = false;
  bool _level_up_complete = false;
  bool _skip_button_lock = true;
};
