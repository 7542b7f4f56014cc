/*
 * Holds four float values per test setting, together with the ids of the settings known by name.
 * Those ids are hashes computed at compile time and can be passed to GetConfig.
 */
#pragma once
// A setting of the unit-test match.

#include <cstdint>

#include "foundation/RecordType.h"
#include "foundation/util/Util.h"
#include "refdata/RefDataItem.h"

class RefUnitTest_Config : public RefDataItem {
 public:
  int32_t id = 0;
  float value1 = 0.0f;
  float value2 = 0.0f;
  float value3 = 0.0f;
  float value4 = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // The id column of the data must hold the same hash, so changing a text here without changing
  // the data makes the lookup miss.
  static constexpr int32_t id_droparea = Util::MakeHashCode("drop_area");
  static constexpr int32_t id_goal_line = Util::MakeHashCode("goal_line");
  static constexpr int32_t id_townhall_position = Util::MakeHashCode("townhall_position");
  static constexpr int32_t id_training = Util::MakeHashCode("training");
  static constexpr int32_t id_building_hp = Util::MakeHashCode("building_hp");

  // The row, or none (no log).
  static RefUnitTest_Config* GetConfig(int32_t id);
};
