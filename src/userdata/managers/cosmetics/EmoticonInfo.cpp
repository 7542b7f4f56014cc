/*
 * Works out how one emoticon is being sold and answers price and time questions from the result.
 * RefreshProductType derives the sale state from the promotion row, the sale windows and the
 * discount test, and the getters branch on that stored state, so they are only as fresh as the
 * last refresh. The promotion row and the windows are taken once, at construction.
 */
#include "userdata/managers/cosmetics/EmoticonInfo.h"

#include "refdata/RefRows.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/skins/RefEmoticonPromotion.h"

EmoticonInfo::EmoticonInfo(std::shared_ptr<const RefEmoticon> row, SaleWindows windows, DiscountTest discount_test)
    : row_(std::move(row)), windows_(windows), discount_test_(discount_test) {
  // Must come before the refresh, which reads promotion_: with it still null the entry would come
  // out as not on sale.
  promotion_ = RefRows::Probe<RefEmoticonPromotion>(emoticon_id());
  RefreshProductType();
}

// As for skins: the store window first; an open window without its
// promotion row has no price to sell at.
void EmoticonInfo::RefreshProductType() {
  promotion_type = row_->promotion_type;
  // Only promotion type 0 can be discounted, and a null test means no discount.
  discount_ = promotion_type == 0 && discount_test_ != nullptr && discount_test_(emoticon_id());
  if (promotion_ != nullptr && windows_.store_open()) {
    // Set before RefreshPurchaseInfo, which looks the product up by this state.
    product_type_ = discount_ ? kOutGameDiscount : kOutGame;
    RefreshPurchaseInfo();
    return;
  }
  const bool in_game_open = promotion_ != nullptr && windows_.ingame_open();
  product_type_ = in_game_open ? (discount_ ? kInGameDiscount : kInGame) : kNotOnSale;
  // Drops the product of an earlier store sale, so ref_purchase() does not keep returning it after
  // the store window closes.
  purchase_ = nullptr;
}

void EmoticonInfo::RefreshPurchaseInfo() {
  purchase_ = promotion_ == nullptr ? nullptr
                                    : RefPurchaseInfo::GetPurchaseInfo(product_type_, promotion_->outgame_product_id,
                                                                       "google");
}

Util::Ticks EmoticonInfo::current_sale_type_end_remain_time() const {
  if (inapp_payment()) return outgame_sale_end_remain_time();
  return in_game() ? ingame_sale_end_remain_time() : Util::Ticks::zero();
}

Util::Ticks EmoticonInfo::current_sale_type_begin_remain_time() const {
  if (inapp_payment()) return outgame_sale_begin_remain_time();
  return in_game() ? ingame_sale_begin_remain_time() : Util::Ticks::zero();
}

int32_t EmoticonInfo::payment_type() const {
  // Zero covers both a store sale and no sale; SkinInfo differs by still giving the type for a
  // skin not on sale.
  return in_game() && promotion_ != nullptr ? promotion_->ingame_payment_type : 0;
}

float EmoticonInfo::payment_amout() const {
  if (inapp_payment()) return purchase_ != nullptr ? purchase_->price : 0.0f;
  if (promotion_ == nullptr || !in_game()) return 0.0f;
  const int32_t amount = promotion_->ingame_payment_amount;
  // The undiscounted amount is converted from an integer, which a float holds exactly up to
  // 16,777,216.
  return product_type_ == kInGameDiscount ? SalePrice::Discounted(amount, discount_rate()) : static_cast<float>(amount);
}

std::string EmoticonInfo::str_payment_amout() const {
  if (inapp_payment()) return SalePrice::Currency(payment_amout());
  return in_game() ? SalePrice::Grouped(payment_amout()) : std::string();
}

float EmoticonInfo::discount_rate() const { return promotion_ != nullptr ? promotion_->ingame_discount_rate : 0.0f; }
std::string EmoticonInfo::str_discount_rate() const { return SalePrice::RatePercentNumber(discount_rate()); }
std::string EmoticonInfo::discount_rate_tostring() const { return SalePrice::RatePercent(discount_rate()); }

bool EmoticonInfo::is_free() const {
  // Tests the amount before any discount, and only during an in-game sale, so a store sale is not
  // free even when its product is missing and the price reads 0.
  return in_game() && promotion_ != nullptr && promotion_->ingame_payment_amount == 0;
}
