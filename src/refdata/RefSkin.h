#pragma once
// A skin of a hero or a castle.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefSkin : public RefDataItem {
 public:
  int32_t skin_id = 0;
  std::string skin_name;
  int32_t target_actor = 0;
  int32_t promotion_type = 0;
  int32_t view_sequence = 0;
  bool team_color = false;
  int32_t param1 = 0;
  int32_t param2 = 0;
  int32_t param3 = 0;
  int32_t param4 = 0;
  std::string json_param;

  static const RecordType& Type();
  int32_t GetKey() const override { return skin_id; }

  // Hero skins: the actor data, portrait and icon numbers.
  int32_t actor_data() const { return param1; }
  int32_t portrait() const { return param2; }
  int32_t icon() const { return param3; }
  // Castle skins: the castle number.
  int32_t castle_name() const { return param1; }
};
