#pragma once
// A shop item or a sub-item of one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefShop : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t parent_id = 0;
  std::string name;
  int32_t type = 0;
  int32_t ref_id = 0;
  int32_t amount = 0;
  int32_t price_type = 0;
  float price = 0.0f;
  std::string icon;
  std::string str_param1;
  std::string str_param2;
  float param1 = 0.0f;
  float param2 = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // Absent until the first sub-item links to the item.
  std::optional<std::vector<RefShop*>> sub_item_list;

  // Empties every item's sub-items before the items link again.
  void PostLink_Static() override;
  // Appends a sub-item to its parent; a missing parent fails the load.
  void PostLink() override;

  // The tens digit of the id.
  int32_t crown_package_step() const { return (id % 100) / 10; }
  static RefShop* GetRefShopFromType(int32_t type);
  static RefShop* GetRefShopFromType_ID(int32_t type, int32_t id);
};
