#pragma once
// The VIP package as the reference data sends it: its deliveries, each
// mailed on one of the days the package runs, and the contents of each.
// The row class names are the bundle's table names.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

// One content of a delivery.
class RefVIPPackagePieceItem : public RefDataItem {
 public:
  int32_t key = 0;
  int32_t id = 0;
  int32_t item_id = 0;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_amount = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return key; }

  // Every item of the piece, in table order.
  static std::vector<RefVIPPackagePieceItem*> getItems(int32_t piece_id);
};

// One delivery, with its contents.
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
