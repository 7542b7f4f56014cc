#pragma once
// A piece of the VIP package, sent by mail over several days.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefVIPPackagePieceItem;

class RefVIPPackagePiece : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t expand_days = 0;
  int32_t mail_string_type_title = 0;
  int32_t mail_string_id_title = 0;
  int32_t mail_string_type_body = 0;
  int32_t mail_string_id_body = 0;
  std::string icon_image;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // Replaces the piece's items by those of the item table.
  void PostLink() override;
  const std::vector<RefVIPPackagePieceItem*>& list_piece_item() const { return items_; }

 private:
  std::vector<RefVIPPackagePieceItem*> items_;
};
