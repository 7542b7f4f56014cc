#pragma once
// One timed script line of a single-mode stage.

#include <cstdint>
#include <vector>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefSingleModeScript : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t stage_id = 0;
  int32_t time = 0;
  int32_t string_id = 0;
  int32_t slot1_id = 0;
  int32_t slot2_id = 0;
  int32_t slot3_id = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // stage + league x 100000.
  static int32_t MakeListKey(int32_t league_id, int32_t stage_id);
  // Files every line under its stage of league 1 (the lines carry no
  // league), each stage's lines by time.
  void PostLink_Static() override;
  // The stage's lines by time, or none.
  static const std::vector<RefSingleModeScript*>* GetScriptList(int32_t league_id, int32_t stage_id);
};
