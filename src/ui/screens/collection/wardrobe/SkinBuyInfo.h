#pragma once
// An offer to buy a skin or an emoticon, as the wardrobe's tabs hand it to
// `UIWardrobe::BuySkin`: its sale state, the item, the in-game price or the
// store product. Built from a catalogue entry at the moment of asking.

#include <cstdint>

class EmoticonInfo;
class RefPurchaseInfo;
class SkinInfo;

struct SkinBuyInfo {
  int32_t product_type = -1;
  int32_t item_id = 0;
  int32_t payment_type = 0;
  int32_t payment_amount = 0;
  const RefPurchaseInfo* ref_purchaseinfo = nullptr;
  const SkinInfo* skin_info = nullptr;
  const EmoticonInfo* emoticon_info = nullptr;
  // A promotion row exists for the item.
  bool buy_possible = false;
  bool is_free = false;
  bool is_emoticon = false;

  static SkinBuyInfo Of(const SkinInfo& skin);
  static SkinBuyInfo Of(const EmoticonInfo& emoticon);
};
