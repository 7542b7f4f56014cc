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
  // Asset and sprite names (see the accessors below). Text, so that a
  // number in these columns still reads as its digits rather than as 0.
  std::string param1;
  std::string param2;
  std::string param3;
  std::string param4;
  std::string json_param;

  static const RecordType& Type();
  int32_t GetKey() const override { return skin_id; }

  // Hero skins: the behaviour data, the portrait template and the icon
  // sprite of the skin.
  const std::string& actor_data() const { return param1; }
  const std::string& portrait() const { return param2; }
  const std::string& icon() const { return param3; }
  // Castle skins: the castle name the castle sprites are named after.
  const std::string& castle_name() const { return param1; }
};
