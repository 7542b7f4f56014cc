/*
 * Lists the columns of an event-coin row and keys the row by its id.
 */
#include "refdata/events/RefEventCoin.h"

const RecordType& RefEventCoin::Type() {
  using Self = RefEventCoin;
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const RecordType type = RecordType::Of<Self>("RefEventCoin", {
      RECORD_FIELD(id),
      RECORD_FIELD(drop_schedule_content_type),
      RECORD_FIELD(shop_schedule_content_type),
      RECORD_FIELD(main_payment_type),
      RECORD_FIELD(main_payment_ref_id),
      RECORD_FIELD(icon),
      RECORD_FIELD(title_icon),
      RECORD_FIELD(card_icon),
  });
  return type;
}

int32_t RefEventCoin::GetKey() const { return id; }
