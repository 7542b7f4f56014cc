#pragma once
// A computer opponent of matched games, for a range of castle levels, with
// its build order once linked.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefBotBuildOrder;

class RefBot : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t type = 0;
  int32_t castle_level_min = 0;
  int32_t castle_level_max = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
  int32_t param3 = 0;

  // The bot's steps in table order, filled when the build orders are linked.
  // The opponent sets each step's frame time, so the steps are not const.
  std::vector<std::shared_ptr<RefBotBuildOrder>> build_order;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }
};
