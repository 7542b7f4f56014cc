/*
 * Keeps one catalogue entry whose answers follow from a single stored sale state.
 * RefreshProductType sets product_type_, and in_game() and inapp_payment() sort it into the two
 * ways of paying, both being false when nothing is sold. The reference row is shared, while the
 * promotion and product are plain pointers that the entry does not own.
 */
#pragma once
// One emoticon in the emoticon catalogue: its row, promotion and store
// product, its sale state and windows, and its prices. Owned by the
// catalogue; battle code only looks entries up by id.

#include <cstdint>
#include <memory>
#include <string>

#include "refdata/skins/RefEmoticon.h"
#include "userdata/managers/purchases/SaleWindows.h"

class RefEmoticonPromotion;
class RefPurchaseInfo;

class EmoticonInfo {
 public:
  // Sale states.
  static constexpr int32_t kInGame = 14;
  // The sold states run from 14 to 17 and those of SkinInfo from 10 to 13, so a sold product type
  // alone tells an emoticon from a skin.
  static constexpr int32_t kInGameDiscount = 15;
  static constexpr int32_t kOutGame = 16;
  static constexpr int32_t kOutGameDiscount = 17;
  // SkinInfo uses -2 for this and -1 for its basic skin, so the constants of the two classes are
  // not interchangeable.
  static constexpr int32_t kNotOnSale = -1;

  using DiscountTest = bool (*)(int32_t emoticon_id);
  // The row must not be null, as the constructor and the getters dereference it unchecked. The
  // test may be null.
  EmoticonInfo(std::shared_ptr<const RefEmoticon> row, SaleWindows windows, DiscountTest discount_test);

  const RefEmoticon& ref_emoticon() const { return *row_; }
  const RefEmoticonPromotion* ref_promotion() const { return promotion_; }
  const RefPurchaseInfo* ref_purchase() const { return purchase_; }
  int32_t emoticon_id() const { return row_->emoticon_id; }
  const std::string& data_name() const { return row_->param1; }
  int32_t product_type() const { return product_type_; }
  bool activation() const { return activation_; }
  bool discount() const { return discount_; }
  // Copied from the row again at each RefreshProductType, so a value written from outside does not
  // last.
  int32_t promotion_type = 0;
  bool check_asset = false;
  bool loadasset_faile = false;

  Util::Ticks ingame_sale_begin_remain_time() const { return SaleWindows::Remain(windows_.ingame_begin); }
  Util::Ticks ingame_sale_end_remain_time() const { return SaleWindows::Remain(windows_.ingame_end); }
  Util::Ticks outgame_sale_begin_remain_time() const { return SaleWindows::Remain(windows_.outgame_begin); }
  Util::Ticks outgame_sale_end_remain_time() const { return SaleWindows::Remain(windows_.outgame_end); }
  Util::Ticks current_sale_type_end_remain_time() const;
  Util::Ticks current_sale_type_begin_remain_time() const;

  int32_t payment_type() const;
  float payment_amout() const;
  std::string str_payment_amout() const;
  float discount_rate() const;
  std::string str_discount_rate() const;
  std::string discount_rate_tostring() const;
  bool is_free() const;
  bool in_game() const { return product_type_ == kInGame || product_type_ == kInGameDiscount; }
  bool inapp_payment() const { return product_type_ == kOutGame || product_type_ == kOutGameDiscount; }

  void RefreshProductType();
  // Uses the current product_type_, so call it only once that state is up to date.
  void RefreshPurchaseInfo();
  // Nothing in this class turns activation back on, and refreshing the sale state leaves it as it
  // is.
  void LoadFailAsset() { activation_ = false; }

 private:
  std::shared_ptr<const RefEmoticon> row_;
  const RefEmoticonPromotion* promotion_ = nullptr;
  const RefPurchaseInfo* purchase_ = nullptr;
  SaleWindows windows_;
  DiscountTest discount_test_;
  int32_t product_type_ = kNotOnSale;
  bool activation_ = true;
  bool discount_ = false;
};
