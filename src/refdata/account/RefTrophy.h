#pragma once
// One step of an achievement.

#include <cstdint>
#include <map>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefTrophy : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t trophy_type = 0;
  int32_t trophy_ref_id = 0;
  int32_t trophy_count = 0;
  int32_t require_count = 0;
  int32_t reward_type = 0;
  int32_t reward_id = 0;
  int32_t reward_value = 0;
  std::string google_id;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // Rebuilds the index of achievement steps from the whole table.
  void PostLink_Static() override;

  // ref id + type x 10000: the key of an achievement.
  static int32_t makeKey(int32_t trophy_type, int32_t trophy_ref_id);
  // The achievement key of this step, as the player's records use it.
  int32_t GetUserdataKey() const { return makeKey(trophy_type, trophy_ref_id); }
  // The step with the largest count not above `count`; none (with a
  // warning) when the achievement is unknown or no step is reached.
  static RefTrophy* GetTrophy(int32_t trophy_type, int32_t trophy_ref_id, int32_t count);

  // Achievement key -> step count -> step.
  using TypeMap = std::map<int32_t, std::map<int32_t, RefTrophy*>>;
  static const TypeMap& type_map();
};
