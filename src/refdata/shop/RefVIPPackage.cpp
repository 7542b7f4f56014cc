/*
 * Describes the columns of the two tables behind a VIP package and joins them after loading. A
 * delivery's PostLink passes its id to getItems, which scans the whole item table and returns
 * pointers to the matching rows. The lists hold plain pointers and do not own the rows.
 */
#include "refdata/shop/RefVIPPackage.h"

#include "refdata/RefRows.h"

const RecordType& RefVIPPackagePiece::Type() {
  using Self = RefVIPPackagePiece;
  static const RecordType type = RecordType::Of<Self>("RefVIPPackagePiece", {
      RECORD_FIELD(id),
      RECORD_FIELD(expand_days),
      RECORD_FIELD(mail_string_type_title),
      RECORD_FIELD(mail_string_id_title),
      RECORD_FIELD(mail_string_type_body),
      RECORD_FIELD(mail_string_id_body),
      RECORD_FIELD(icon_image),
  });
  return type;
}

void RefVIPPackagePiece::PostLink() { items_ = RefVIPPackagePieceItem::getItems(id); }

const RecordType& RefVIPPackagePieceItem::Type() {
  using Self = RefVIPPackagePieceItem;
  static const RecordType type = RecordType::Of<Self>("RefVIPPackagePieceItem", {
      RECORD_FIELD(key),
      RECORD_FIELD(id),
      RECORD_FIELD(item_id),
      RECORD_FIELD(reward_type),
      RECORD_FIELD(reward_ref_id),
      RECORD_FIELD(reward_amount),
  });
  return type;
}

std::vector<RefVIPPackagePieceItem*> RefVIPPackagePieceItem::getItems(int32_t piece_id) {
  std::vector<RefVIPPackagePieceItem*> items;
  RefRows::ForEach<RefVIPPackagePieceItem>([&](RefVIPPackagePieceItem& row) {
    // Matches on `id`, the delivery an item belongs to, not on `key`, which is the item row's own.
    if (row.id == piece_id) items.push_back(&row);
  });
  return items;
}
