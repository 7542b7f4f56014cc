#pragma once
// One content of a VIP package piece.

#include <cstdint>
#include <vector>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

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
