#pragma once
// One enemy wave, or one part of a wave, of a single-mode stage level.

#include <cstdint>
#include <vector>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefSingleModeWave : public RefDataItem {
 public:
  int32_t league_id = 0;
  int32_t stage_id = 0;
  int32_t level_id = 0;
  int32_t wave = 0;
  int32_t sub_wave = 0;
  int32_t gain_mana = 0;
  int32_t time = 0;
  int32_t card1 = 0;
  int32_t count1 = 0;
  int32_t card2 = 0;
  int32_t count2 = 0;
  int32_t card3 = 0;
  int32_t count3 = 0;
  int32_t card4 = 0;
  int32_t count4 = 0;
  int32_t card5 = 0;
  int32_t count5 = 0;
  int32_t card6 = 0;
  int32_t count6 = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return MakeKey(league_id, stage_id, level_id, wave, sub_wave); }

  // Decimal digit groups league, stage, level, wave and sub-wave (two
  // digits each but the league), in wrapping 32-bit arithmetic. Keys of
  // leagues 21 and above leave the int range and wrap; they stay distinct
  // for leagues 0..41 (the unwrapped keys stay below 2^32), and a look-up
  // built here wraps the same way.
  static int32_t MakeKey(int32_t league_id, int32_t stage_id, int32_t level_id, int32_t wave, int32_t sub_wave);
  // The key of one stage level's waves: MakeKey with wave and sub-wave 0.
  static int32_t MakeWaveListKey(int32_t league_id, int32_t stage_id, int32_t level_id);

  // Files every wave under its stage level, in table order.
  void PostLink_Static() override;
  // The stage level's waves by wave and sub-wave ascending, or none. The
  // list is shared and sorted in place at every call; callers only read it.
  static const std::vector<RefSingleModeWave*>* GetWaveList(int32_t league_id, int32_t stage_id, int32_t level_id);
};
