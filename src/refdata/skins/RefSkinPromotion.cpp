/*
 * Describes the columns of the skin sale table. Its key is the skin id alone, which is also
 * RefSkin's key, so one id looks up both the skin and its promotion.
 */
#include "refdata/skins/RefSkinPromotion.h"

const RecordType& RefSkinPromotion::Type() {
  using Self = RefSkinPromotion;
  static const RecordType type = RecordType::Of<Self>("RefSkinPromotion", {
      RECORD_FIELD(skin_id),
      RECORD_FIELD(protocol_date),
      RECORD_FIELD(outgame_promotion_begin),
      RECORD_FIELD(outgame_promotion_end),
      RECORD_FIELD(outgame_product_id),
      RECORD_FIELD(ingame_promotion_begin),
      RECORD_FIELD(ingame_promotion_end),
      RECORD_FIELD(ingame_payment_type),
      RECORD_FIELD(ingame_payment_id),
      RECORD_FIELD(ingame_payment_amount),
      RECORD_FIELD(ingame_discount_rate),
      RECORD_FIELD(json_param),
  });
  return type;
}

int32_t RefSkinPromotion::GetKey() const { return skin_id; }
