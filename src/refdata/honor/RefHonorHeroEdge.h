/*
 * Declares a frame row that ties a level to a win count and an icon name, with the level as key.
 */
#pragma once
// A hero frame earned by wins.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefHonorHeroEdge : public RefDataItem {
 public:
  int32_t level = 0;
  int32_t win_count = 0;
  std::string icon;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
