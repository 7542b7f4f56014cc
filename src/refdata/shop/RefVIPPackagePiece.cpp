/*
 * Describes the columns of a delivery row and attaches its contents once the tables are loaded.
 */
#include "refdata/shop/RefVIPPackagePiece.h"

#include "refdata/shop/RefVIPPackagePieceItem.h"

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

// Assigns the list rather than appending to it, so linking the same row again does not double its
// items.
void RefVIPPackagePiece::PostLink() { items_ = RefVIPPackagePieceItem::getItems(id); }
