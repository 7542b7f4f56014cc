/*
 * Links shop rows into parent and sub-item lists and finds rows by type. PostLink_Static must run
 * before the rows' PostLink calls, since it drops the old lists that those calls then rebuild.
 */
#include "refdata/shop/RefShop.h"

#include <fmt/format.h>

#include "refdata/RefLinkError.h"
#include "refdata/RefRows.h"

const RecordType& RefShop::Type() {
  using Self = RefShop;
  static const RecordType type = RecordType::Of<Self>("RefShop", {
      RECORD_FIELD(id),
      RECORD_FIELD(parent_id),
      RECORD_FIELD(name),
      RECORD_FIELD(type),
      RECORD_FIELD(ref_id),
      RECORD_FIELD(amount),
      RECORD_FIELD(price_type),
      RECORD_FIELD(price),
      RECORD_FIELD(icon),
      RECORD_FIELD(str_param1),
      RECORD_FIELD(str_param2),
      RECORD_FIELD(param1),
      RECORD_FIELD(param2),
  });
  return type;
}

void RefShop::PostLink_Static() {
  // Without this reset, linking a second time would append the sub-items again.
  RefRows::ForEach<RefShop>([](RefShop& row) { row.sub_item_list.reset(); });
}

void RefShop::PostLink() {
  // A parent_id of 0 marks an item that has no parent, so nothing is linked.
  if (parent_id == 0) return;
  RefShop* parent = RefRows::Get<RefShop>(parent_id);
  if (parent == nullptr) throw RefLinkError(fmt::format("shop item {0} : can't find parent {1}", id, parent_id));
  if (!parent->sub_item_list) parent->sub_item_list.emplace();
  // The list holds plain pointers and does not own the rows; its order is the order in which
  // PostLink runs.
  parent->sub_item_list->push_back(this);
}

RefShop* RefShop::GetRefShopFromType(int32_t type) {
  return RefRows::FindFirst<RefShop>([&](const RefShop& row) { return row.type == type; });
}

RefShop* RefShop::GetRefShopFromType_ID(int32_t type, int32_t id) {
  return RefRows::FindFirst<RefShop>([&](const RefShop& row) { return row.type == type && row.id == id; });
}
