#pragma once
// The shop level: the popup (level, experience gauge, current and next
// discount, the list of benefits) and, for the whole run, the client's
// discount service. Its tables are filled at login and re-read after every
// reply that may change the player's shop record; other screens ask it for
// price factors whether or not the popup was ever opened.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"
#include "ui/screens/shop/level/ShopDiscounts.h"

namespace engine {
class Image;
class LayoutElement;
class Text;
class Transform;
}  // namespace engine
class UIBlurredBackground;
class UIShopLevel_Discount_Item;

class UIShopLevel : public UISingleton<UIShopLevel> {
 public:
  // The benefits area never grows past this height.
  static constexpr float kMaxBenefitsHeight = 250.0f;

  // ---- set in the scene ----
  UIBlurredBackground* background = nullptr;
  engine::Text* txt_level = nullptr;
  engine::Text* txt_sale = nullptr;
  engine::Text* txt_sale_gauge = nullptr;
  engine::Text* txt_exp = nullptr;
  engine::Image* img_exp_guage = nullptr;
  UIShopLevel_Discount_Item* info_item_source = nullptr;
  engine::Transform* info_content_root = nullptr;
  engine::LayoutElement* benefits_le = nullptr;

  // ---- life cycle ----
  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Setup();
  void OnBtnClose();

  // Re-reads the player's shop record when it changed since the last read.
  void CheckUpdateUserShop() { Refresh(true); }

  // ---- the discount service ----
  const ShopDiscounts& discounts() const { return _discounts; }
  float GetDiscountRateOriGinalValue(int32_t id, int32_t payment_type) const {
    return _discounts.GetDiscountRateOriGinalValue(id, payment_type);
  }
  float GetDiscountRate(int32_t id, int32_t payment_type) const { return _discounts.GetDiscountRate(id, payment_type); }
  int GetDiscountRateForUI(int32_t id, int32_t payment_type) const {
    return _discounts.GetDiscountRateForUI(id, payment_type);
  }
  float GetUnlockCard_Discount_Rate(int32_t actor_id, int32_t payment_type) const {
    return _discounts.GetUnlockCard_Discount_Rate(actor_id, payment_type);
  }

  // ---- read by tests ----
  float current_discount_rate() const { return _current_discount_rate; }
  float next_discount_rate() const { return _next_discount_rate; }
  const std::vector<UIShopLevel_Discount_Item*>& benefit_lines() const { return _list_discount_info; }
  void RefreshInfoSize();

 private:
  // `announce_level`: a risen shop level starts the level-up popup (never
  // at login, where the level-up popup learns the level itself).
  void Refresh(bool announce_level);
  void SetDiscountRate(const UserShop* shop);
  void SetPrivateValue(const UserShop* shop);
  void SetupDiscountInfo();
  void AddLine(int32_t type, int32_t card_pack_id);
  void SetupGauge(const UserShop& shop);
  void RefreshDiscountInfo();

  ShopDiscounts _discounts;
  float _current_discount_rate = 0.0f;  // ruby rate of the shop level's own discount, in percent
  float _next_discount_rate = 0.0f;     // the same at the next level
  int32_t _revision = -1;
  std::weak_ptr<const UserShop> _applied;  // the record last read (a new login may replace it)
  std::vector<UIShopLevel_Discount_Item*> _list_discount_info;
};
