/*
 * Holds one reward with its own id as key; league_ref_id is a plain field that several rows can
 * share.
 */
#pragma once
// One content of a league package.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefLeaguePackageProduct : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t league_ref_id = 0;
  std::string icon;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_value = 0;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
