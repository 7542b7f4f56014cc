#pragma once
// Challenge mode: its waves, season rewards by rank rate, settings (keyed by
// the 31-hash of the names of GameConst::ChallengeMode::Config) and the
// rewards for accumulated play time.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefChallengeModeWave : public RefDataItem {
 public:
  int32_t wave_id = 0;
  float start_time = 0.0f;
  int32_t ai_mana = 0;
  int32_t boss = 0;
  int32_t prev_unit_count = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return wave_id; }
  // Rebuilds `list_wave`.
  void PostLink_Static() override;
  void PostLink() override {}

  // Every wave by ascending wave id.
  static inline std::vector<const RefChallengeModeWave*> list_wave;

 private:
  // Keeps the listed rows alive should a later load bring this table empty.
  static inline std::vector<std::shared_ptr<const RefChallengeModeWave>> _wave_rows;
};

class RefChallengeModeSeasonRewards : public RefDataItem {
 public:
  int32_t rate_id = 0;
  int32_t type = 0;
  float cutline = 0.0f;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_amount = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return rate_id; }
};

class RefChallengeModeConfig : public RefDataItem {
 public:
  int32_t id = 0;
  float value = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // 0 with a warning when the setting is missing.
  static float GetValue(int32_t id);
  // The value in seconds as a whole number of frames.
  static float GetFrameValueRound(int32_t id);
  static IntFloat GetValueIntFloat(int32_t id);
};

class RefChallengeModeAccTimeReward : public RefDataItem {
 public:
  int32_t key = 0;
  int32_t season_year = 0;
  int32_t season_seq = 0;
  int32_t season_acc_play_time = 0;
  int32_t reward_type_0 = 0;
  int32_t reward_ref_id_0 = 0;
  int32_t reward_amount_0 = 0;
  int32_t reward_amount_view_option_0 = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return key; }
};
