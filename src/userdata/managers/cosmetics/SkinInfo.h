#pragma once
// One skin of one actor in the skin catalogue: its row (made up for the
// basic skin 0), its promotion and store product, its sale state and
// windows, and the price questions the screens ask of it. Owned by the
// catalogue; screens hold pointers to entries but never make them.

#include <cstdint>
#include <memory>
#include <string>

#include "refdata/skins/RefSkin.h"
#include "userdata/managers/purchases/SaleWindows.h"

class RefPurchaseInfo;
class RefSkinPromotion;

class SkinInfo {
 public:
  // Sale states.
  static constexpr int32_t kInGame = 10;
  static constexpr int32_t kInGameDiscount = 11;
  static constexpr int32_t kOutGame = 12;
  static constexpr int32_t kOutGameDiscount = 13;
  static constexpr int32_t kNotOnSale = -2;
  static constexpr int32_t kBasic = -1;
  static constexpr int32_t kCastle = 1;

  // The discount test of the current season, asked at each re-evaluation.
  using DiscountTest = bool (*)(int32_t skin_id);
  SkinInfo(std::shared_ptr<const RefSkin> row, SaleWindows windows, DiscountTest discount_test);

  const RefSkin& ref_skin() const { return *row_; }
  const RefSkinPromotion* ref_promotion() const { return promotion_; }
  const RefPurchaseInfo* ref_purchaseinfo() const { return purchase_; }
  int32_t skin_id() const { return row_->skin_id; }
  int32_t actor_id() const { return row_->target_actor; }
  int32_t product_type() const { return product_type_; }
  bool activation() const { return activation_; }
  bool discount() const { return discount_; }
  int32_t promotion_type = 0;
  bool check_asset_bundle = false;
  bool load_actor_failed = false;

  const std::string& actordata() const { return row_->param1; }
  const std::string& portrait() const { return row_->param2; }
  const std::string& icon() const { return row_->param3; }
  std::string GetCastleTier(int32_t tier) const { return row_->param1 + std::to_string(tier); }
  int32_t string_key() const { return skin_id() == 0 ? actor_id() : skin_id(); }

  Util::Ticks ingame_sale_begin_remain_time() const { return SaleWindows::Remain(windows_.ingame_begin); }
  Util::Ticks ingame_sale_end_remain_time() const { return SaleWindows::Remain(windows_.ingame_end); }
  Util::Ticks outgame_sale_begin_remain_time() const { return SaleWindows::Remain(windows_.outgame_begin); }
  Util::Ticks outgame_sale_end_remain_time() const { return SaleWindows::Remain(windows_.outgame_end); }
  Util::Ticks current_sale_type_end_remain_time() const;
  Util::Ticks current_sale_type_begin_remain_time() const;

  int32_t payment_type() const;
  float payment_amout() const;
  std::string str_payment_amout() const;
  float discount_payment_amount() const;
  float discount_rate() const;
  std::string str_discount_rate() const;
  std::string discount_rate_tostring() const;
  bool is_free() const;
  bool is_preparing() const { return actor_id() != kCastle && row_->param1.empty(); }
  bool inapp_payment() const { return product_type_ == kOutGame || product_type_ == kOutGameDiscount; }
  bool usable() const { return !is_preparing() && activation_; }

  void RefreshProductType();
  void RefreshPurchaseInfo();
  void LoadAssetFailed() { activation_ = false; }
  // Activation drops when the castle skin's tier-2 picture is missing.
  void set_activation(bool active) { activation_ = active; }

 private:
  bool in_game() const { return product_type_ == kInGame || product_type_ == kInGameDiscount; }

  std::shared_ptr<const RefSkin> row_;
  const RefSkinPromotion* promotion_ = nullptr;
  const RefPurchaseInfo* purchase_ = nullptr;
  SaleWindows windows_;
  DiscountTest discount_test_;
  int32_t product_type_ = kBasic;
  bool activation_ = true;
  bool discount_ = false;
};
