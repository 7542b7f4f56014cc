/*
 * Decides how a skin is being sold and derives its price, currency text and remaining times from
 * that state. The constructor looks up the promotion and runs RefreshProductType for real skins,
 * while the basic skin 0 goes without both. Later refreshes reuse the same promotion and windows,
 * and the getters read whatever state the last one left.
 */
#include "userdata/managers/cosmetics/SkinInfo.h"

#include "refdata/RefRows.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/skins/RefSkinPromotion.h"

SkinInfo::SkinInfo(std::shared_ptr<const RefSkin> row, SaleWindows windows, DiscountTest discount_test)
    : row_(std::move(row)), windows_(windows), discount_test_(discount_test) {
  promotion_type = row_->promotion_type;
  // Skin 0 keeps the initial kBasic state this way. Calling RefreshProductType on it later would
  // change that to kNotOnSale, because its promotion_ is null.
  if (skin_id() != 0) {
    promotion_ = RefRows::Probe<RefSkinPromotion>(skin_id());
    RefreshProductType();
  }
  // Only a row lacking both names is switched off; one of the two is enough to stay active.
  if (row_->param1.empty() && row_->param2.empty()) activation_ = false;
}

// The store window is asked first: a skin in both windows sells there.
void SkinInfo::RefreshProductType() {
  promotion_type = row_->promotion_type;
  // Set before the windows are looked at, so discount() can be true for a skin that is not on
  // sale.
  discount_ = promotion_type == 0 && discount_test_ != nullptr && discount_test_(skin_id());
  // An open window without its promotion row has no price to sell at.
  if (promotion_ == nullptr) {
    product_type_ = kNotOnSale;
    purchase_ = nullptr;
    return;
  }
  if (windows_.store_open()) {
    // The product lookup in RefreshPurchaseInfo uses this state, so it has to be set first.
    product_type_ = discount_ ? kOutGameDiscount : kOutGame;
    RefreshPurchaseInfo();
    return;
  }
  product_type_ = windows_.ingame_open() ? (discount_ ? kInGameDiscount : kInGame) : kNotOnSale;
  purchase_ = nullptr;
}

void SkinInfo::RefreshPurchaseInfo() {
  purchase_ = promotion_ == nullptr ? nullptr
                                    : RefPurchaseInfo::GetPurchaseInfo(product_type_, promotion_->outgame_product_id,
                                                                       "google");
}

Util::Ticks SkinInfo::current_sale_type_end_remain_time() const {
  if (inapp_payment()) return outgame_sale_end_remain_time();
  // Zero means no sale is running as well as no time left; check the state to tell them apart.
  return in_game() ? ingame_sale_end_remain_time() : Util::Ticks::zero();
}

Util::Ticks SkinInfo::current_sale_type_begin_remain_time() const {
  if (inapp_payment()) return outgame_sale_begin_remain_time();
  return in_game() ? ingame_sale_begin_remain_time() : Util::Ticks::zero();
}

int32_t SkinInfo::payment_type() const {
  // A skin with a promotion but no open window still reports its payment type, although
  // payment_amout() gives 0 for it. Store sales and the basic skin give 0.
  if (promotion_ == nullptr || !(in_game() || product_type_ == kNotOnSale)) return 0;
  return promotion_->ingame_payment_type;
}

float SkinInfo::payment_amout() const {
  if (inapp_payment()) return purchase_ != nullptr ? purchase_->price : 0.0f;
  if (promotion_ == nullptr) return 0.0f;
  if (product_type_ == kInGameDiscount) return discount_payment_amount();
  // An amount of 500 gives 500.0 in state kInGame and 0.0 in kNotOnSale.
  return product_type_ == kInGame ? static_cast<float>(promotion_->ingame_payment_amount) : 0.0f;
}

std::string SkinInfo::str_payment_amout() const {
  // Store prices are written as currency and in-game prices as grouped numbers; with no sale the
  // text is empty, not "0".
  if (inapp_payment()) return SalePrice::Currency(payment_amout());
  return in_game() ? SalePrice::Grouped(payment_amout()) : std::string();
}

float SkinInfo::discount_payment_amount() const {
  // Ignores the sale state, so it gives the reduced price even when no discount is running.
  return promotion_ != nullptr ? SalePrice::Discounted(promotion_->ingame_payment_amount, discount_rate()) : 0.0f;
}

float SkinInfo::discount_rate() const { return promotion_ != nullptr ? promotion_->ingame_discount_rate : 0.0f; }
std::string SkinInfo::str_discount_rate() const { return SalePrice::RatePercentNumber(discount_rate()); }
std::string SkinInfo::discount_rate_tostring() const { return SalePrice::RatePercent(discount_rate()); }

bool SkinInfo::is_free() const {
  // Looks at the full amount, so a price that only a discount brings to zero does not count as
  // free.
  return in_game() && promotion_ != nullptr && promotion_->ingame_payment_amount == 0;
}
