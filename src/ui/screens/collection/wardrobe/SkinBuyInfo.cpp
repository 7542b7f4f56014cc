/*
 * Builds the same kind of offer from a skin or an emoticon, so that the buying code can handle
 * both through one struct. Exactly one of skin_info and emoticon_info is set, and is_emoticon
 * tells which.
 */
#include "ui/screens/collection/wardrobe/SkinBuyInfo.h"

#include <cmath>

#include "userdata/managers/cosmetics/EmoticonInfo.h"
#include "userdata/managers/cosmetics/SkinInfo.h"

namespace {

// The in-game price is whole; the store price travels with its product row.
int32_t WholePrice(float amount, bool in_store) { return in_store ? 0 : static_cast<int32_t>(std::lround(amount)); }

}  // namespace

SkinBuyInfo SkinBuyInfo::Of(const SkinInfo& skin) {
  SkinBuyInfo offer;
  offer.product_type = skin.product_type();
  offer.item_id = skin.skin_id();
  offer.payment_type = skin.payment_type();
  // Rounds to nearest, so 4.6 becomes 5 where a plain cast would give 4; a store sale gives 0.
  offer.payment_amount = WholePrice(skin.payment_amout(), skin.inapp_payment());
  offer.ref_purchaseinfo = skin.ref_purchaseinfo();
  // Points at the catalogue entry without copying it, so the entry must outlive the offer.
  offer.skin_info = &skin;
  offer.buy_possible = skin.ref_promotion() != nullptr;
  offer.is_free = skin.is_free();
  return offer;
}

SkinBuyInfo SkinBuyInfo::Of(const EmoticonInfo& emoticon) {
  SkinBuyInfo offer;
  offer.product_type = emoticon.product_type();
  offer.item_id = emoticon.emoticon_id();
  offer.payment_type = emoticon.payment_type();
  offer.payment_amount = WholePrice(emoticon.payment_amout(), emoticon.inapp_payment());
  offer.ref_purchaseinfo = emoticon.ref_purchase();
  offer.emoticon_info = &emoticon;
  offer.buy_possible = emoticon.ref_promotion() != nullptr;
  offer.is_free = emoticon.is_free();
  offer.is_emoticon = true;
  return offer;
}
